/* A small FUSE file system for the tests: it shows a backing folder as it is, except that
   a file whose name starts with "flaky" cannot be read past its first half (EIO, as from a
   failing stick), and one whose name starts with "blocking" gives no bytes at all: its read
   waits until it is interrupted (or a minute has passed). Like most FUSE file systems it
   has no unnamed files (O_TMPFILE).

   flaky_fs BACKING MOUNTPOINT [FUSE OPTIONS] */
#define FUSE_USE_VERSION 31
#define _GNU_SOURCE

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <fuse.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

static int backing = -1;

/* The path within the backing folder: FUSE paths start with "/". */
static const char* inner(const char* path) { return path[1] == '\0' ? "." : path + 1; }

static const char* base_name(const char* path) {
    const char* slash = strrchr(path, '/');
    return slash ? slash + 1 : path;
}

static int fail(void) { return -errno; }

static void* on_init(struct fuse_conn_info* conn, struct fuse_config* cfg) {
    (void)conn;
    cfg->use_ino = 1;
    cfg->intr = 1; /* an interrupted request reaches the read that waits */
    cfg->entry_timeout = 0;
    cfg->attr_timeout = 0;
    cfg->negative_timeout = 0;
    cfg->direct_io = 1; /* every read comes here, none from a cache */
    return NULL;
}

static int on_getattr(const char* path, struct stat* st, struct fuse_file_info* fi) {
    if (fi != NULL)
        return fstat((int)fi->fh, st) == 0 ? 0 : fail();
    return fstatat(backing, inner(path), st, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : fail();
}

static int on_readdir(const char* path, void* buffer, fuse_fill_dir_t fill, off_t offset,
                      struct fuse_file_info* fi, enum fuse_readdir_flags flags) {
    (void)offset, (void)fi, (void)flags;
    int fd = openat(backing, inner(path), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return fail();
    DIR* dir = fdopendir(fd);
    if (dir == NULL) {
        close(fd);
        return fail();
    }
    struct dirent* entry;
    while ((entry = readdir(dir)) != NULL) {
        struct stat st;
        memset(&st, 0, sizeof st);
        st.st_ino = entry->d_ino;
        st.st_mode = (mode_t)DTTOIF(entry->d_type);
        if (fill(buffer, entry->d_name, &st, 0, 0))
            break;
    }
    closedir(dir);
    return 0;
}

static int on_open(const char* path, struct fuse_file_info* fi) {
    int fd = openat(backing, inner(path), fi->flags & ~O_NOFOLLOW);
    if (fd < 0)
        return fail();
    fi->fh = (uint64_t)fd;
    return 0;
}

static int on_create(const char* path, mode_t mode, struct fuse_file_info* fi) {
    int fd = openat(backing, inner(path), fi->flags | O_CREAT, mode);
    if (fd < 0)
        return fail();
    fi->fh = (uint64_t)fd;
    return 0;
}

static int on_read(const char* path, char* buffer, size_t size, off_t offset,
                   struct fuse_file_info* fi) {
    const char* name = base_name(path);
    if (strncmp(name, "blocking", 8) == 0) {
        for (int waited = 0; waited < 6000; ++waited) {
            if (fuse_interrupted())
                return -EINTR;
            usleep(10000);
        }
        return -EIO;
    }
    if (strncmp(name, "flaky", 5) == 0) {
        struct stat st;
        if (fstat((int)fi->fh, &st) != 0)
            return fail();
        if (offset + (off_t)size > st.st_size / 2)
            return -EIO;
    }
    ssize_t n = pread((int)fi->fh, buffer, size, offset);
    return n < 0 ? fail() : (int)n;
}

static int on_write(const char* path, const char* buffer, size_t size, off_t offset,
                    struct fuse_file_info* fi) {
    (void)path;
    ssize_t n = pwrite((int)fi->fh, buffer, size, offset);
    return n < 0 ? fail() : (int)n;
}

static int on_release(const char* path, struct fuse_file_info* fi) {
    (void)path;
    close((int)fi->fh);
    return 0;
}

static int on_unlink(const char* path) { return unlinkat(backing, inner(path), 0) == 0 ? 0 : fail(); }

static int on_rmdir(const char* path) {
    return unlinkat(backing, inner(path), AT_REMOVEDIR) == 0 ? 0 : fail();
}

static int on_mkdir(const char* path, mode_t mode) {
    return mkdirat(backing, inner(path), mode) == 0 ? 0 : fail();
}

static int on_rename(const char* from, const char* to, unsigned int flags) {
    return renameat2(backing, inner(from), backing, inner(to), flags) == 0 ? 0 : fail();
}

static int on_link(const char* from, const char* to) {
    return linkat(backing, inner(from), backing, inner(to), 0) == 0 ? 0 : fail();
}

static int on_chmod(const char* path, mode_t mode, struct fuse_file_info* fi) {
    if (fi != NULL)
        return fchmod((int)fi->fh, mode) == 0 ? 0 : fail();
    return fchmodat(backing, inner(path), mode, 0) == 0 ? 0 : fail();
}

static int on_chown(const char* path, uid_t uid, gid_t gid, struct fuse_file_info* fi) {
    if (fi != NULL)
        return fchown((int)fi->fh, uid, gid) == 0 ? 0 : fail();
    return fchownat(backing, inner(path), uid, gid, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : fail();
}

static int on_truncate(const char* path, off_t size, struct fuse_file_info* fi) {
    if (fi != NULL)
        return ftruncate((int)fi->fh, size) == 0 ? 0 : fail();
    int fd = openat(backing, inner(path), O_WRONLY);
    if (fd < 0)
        return fail();
    int result = ftruncate(fd, size) == 0 ? 0 : fail();
    close(fd);
    return result;
}

static int on_utimens(const char* path, const struct timespec times[2],
                      struct fuse_file_info* fi) {
    if (fi != NULL)
        return futimens((int)fi->fh, times) == 0 ? 0 : fail();
    return utimensat(backing, inner(path), times, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : fail();
}

static int on_statfs(const char* path, struct statvfs* st) {
    (void)path;
    return fstatvfs(backing, st) == 0 ? 0 : fail();
}

static int on_readlink(const char* path, char* buffer, size_t size) {
    ssize_t n = readlinkat(backing, inner(path), buffer, size - 1);
    if (n < 0)
        return fail();
    buffer[n] = '\0';
    return 0;
}

static const struct fuse_operations operations = {
    .init = on_init,
    .getattr = on_getattr,
    .readdir = on_readdir,
    .open = on_open,
    .create = on_create,
    .read = on_read,
    .write = on_write,
    .release = on_release,
    .unlink = on_unlink,
    .rmdir = on_rmdir,
    .mkdir = on_mkdir,
    .rename = on_rename,
    .link = on_link,
    .chmod = on_chmod,
    .chown = on_chown,
    .truncate = on_truncate,
    .utimens = on_utimens,
    .statfs = on_statfs,
    .readlink = on_readlink,
};

/* The library sends this signal to the thread of a request that was interrupted, so that
   a read that waits wakes; it needs a handler to do no more than that. */
static void on_interrupt(int signal) { (void)signal; }

int main(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: flaky_fs BACKING MOUNTPOINT [FUSE OPTIONS]\n");
        return 2;
    }
    backing = open(argv[1], O_RDONLY | O_DIRECTORY);
    if (backing < 0) {
        perror(argv[1]);
        return 2;
    }
    struct sigaction action;
    memset(&action, 0, sizeof action);
    action.sa_handler = on_interrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGUSR1, &action, NULL);
    /* fuse_main takes the arguments that follow the backing folder. */
    argv[1] = argv[0];
    return fuse_main(argc - 1, argv + 1, &operations, NULL);
}
