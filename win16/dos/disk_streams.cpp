// Opening and closing the environment's streams, and what their handles tell.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>

#include "win16/dos/disk.h"
#include "win16/dos/file_time.h"
#include "win16/dos/host_errors.h"
#include "win16/dos/pending_file.h"
#include "win16/dos/stream.h"

namespace win16::dos {

namespace {

constexpr std::size_t max_open_streams = 255;

bool blocking_again(int fd) {
    int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

} // namespace

Expected<DOSFILE*, DosError> Disk::open(std::string_view text, std::string_view mode_text) {
    Stream::Mode mode;
    if (mode_text == "rb")
        mode = Stream::Mode::read_binary;
    else if (mode_text == "r")
        mode = Stream::Mode::read_text;
    else if (mode_text == "wb")
        mode = Stream::Mode::write_binary;
    else
        return failure(DosError::invalid_access);
    if (streams_.size() >= max_open_streams)
        return failure(DosError::too_many_open_files);

    Expected<ResolvedPath, DosError> path = resolve(text);
    if (!path)
        return failure(path.error());
    if (!path->final || path->ends_in_dots)
        return failure(DosError::access_denied);
    bool writing = mode == Stream::Mode::write_binary;

    // What is written goes into a pending file of the target's folder, and takes the
    // target's name only when the stream closes with every byte written.
    UniqueFd fd;
    std::optional<PendingFile> target;
    auto start_pending = [&](int folder, const std::string& name, bool replace,
                             mode_t permissions) -> DosError {
        auto created = PendingFile::create(folder, name, replace, permissions);
        if (!created)
            return from_errno(created.error(), DosError::path_not_found);
        fd = std::move(created->file);
        target.emplace(std::move(created->pending));
        return DosError::none;
    };
    mode_t source_mode = 0;
    if (path->exists()) {
        // Through a link, the file the link leads to is the one read or replaced; the file
        // is opened in the folder the walk checked, and never through a link that stands
        // there now.
        int folder = path->folder_fd();
        std::string name = path->final->entry->host_name;
        if (const std::optional<LinkTarget>& through = path->final->through) {
            if (through->is_folder())
                return failure(DosError::access_denied);
            folder = through->folder.get();
            name = through->name;
        }
        // Opened without waiting, so that a pipe or device cannot hang the program; only
        // regular files make streams. A target is opened for writing only to ask the host
        // whether the user may write it; it is not touched.
        fd = UniqueFd(::openat(folder, name.c_str(),
                               (writing ? O_WRONLY : O_RDONLY) | O_CLOEXEC | O_NONBLOCK | O_NOCTTY |
                                   O_NOFOLLOW));
        if (!fd.valid())
            return failure(errno == ELOOP ? DosError::access_denied
                                          : from_errno(errno, DosError::file_not_found));
        struct stat st;
        if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode))
            return failure(DosError::access_denied);
        source_mode = st.st_mode;
        if (writing) {
            // A file that shows under an alias is no copy's to replace when the copy's
            // source has another host name and only meets it on that DOS name.
            const OpenSource* source = source_of(sources_, path->final->dos_name);
            if (source != nullptr && is_aliased(*path->final->entry) &&
                source->host_name != path->final->entry->host_name)
                return failure(DosError::access_denied);
            // A read-only file is not replaced, even for a user the host would let; nor is
            // a file that a stream has open, which is what a copy onto itself would do.
            if ((st.st_mode & S_IWUSR) == 0)
                return failure(DosError::access_denied);
            for (const auto& [handle, open_stream] : streams_) {
                if (open_stream->device() == st.st_dev && open_stream->inode() == st.st_ino)
                    return failure(DosError::access_denied);
            }
            fd = UniqueFd();
            if (DosError error = start_pending(folder, name, true, st.st_mode & 0777);
                error != DosError::none)
                return failure(error);
            // The replacement keeps the owner and group too, where the host lets the user
            // give them; where not, it is the user's, as any file the user writes.
            if (::fchown(fd.get(), st.st_uid, st.st_gid) != 0) {
            }
        } else if (!blocking_again(fd.get())) {
            return failure(DosError::access_denied);
        }
    } else {
        if (!writing)
            return failure(DosError::file_not_found);
        mode_t execute = 0;
        if (Expected<FolderNames, DosError> folder =
                cache_.names(path->folder_host(), path->folder_fd())) {
            NewFileName chosen =
                new_file_name(**folder, path->final->dos_name, path->final->written,
                              source_of(sources_, path->final->dos_name));
            path->final->create_as = std::move(chosen.host_name);
            execute = chosen.execute;
        }
        if (DosError error =
                start_pending(path->folder_fd(), path->final->create_as, false, 0666 | execute);
            error != DosError::none)
            return failure(error);
    }
    if (!writing)
        ::posix_fadvise(fd.get(), 0, 0, POSIX_FADV_SEQUENTIAL);

    int handle = next_handle_;
    while (streams_.count(handle) != 0 || handle < 5)
        handle = handle == std::numeric_limits<int>::max() ? 5 : handle + 1;
    next_handle_ = handle == std::numeric_limits<int>::max() ? 5 : handle + 1;
    auto stream =
        std::make_unique<Stream>(std::move(fd), mode, handle, &io_tick_, std::move(target));
    DOSFILE* result = stream.get();
    streams_.emplace(handle, std::move(stream));
    if (!writing)
        sources_.push_back(
            OpenSource{handle, path->final->dos_name, path->final->entry->host_name, source_mode});
    if (writing) {
        NewName name{path->folder_host(), std::move(path->folder), {}, {}};
        if (!path->exists()) {
            name.host_name = path->final->create_as;
            name.dos_name = path->final->dos_name;
        }
        new_names_.emplace(handle, std::move(name));
    }
    return result;
}

Stream* Disk::stream(DOSFILE* file) {
    for (const auto& [handle, open_stream] : streams_) {
        if (static_cast<DOSFILE*>(open_stream.get()) == file)
            return open_stream.get();
    }
    return nullptr;
}

DOSREADSPAN Disk::refill(Stream& reading) {
    bool failed_before = reading.failed();
    DOSREADSPAN span = reading.refill();
    if (reading.failed() && !failed_before) {
        for (auto& [handle, open_stream] : streams_) {
            if (open_stream->writing())
                open_stream->source_failed();
        }
    }
    return span;
}

Stream* Disk::stream_of_handle(int handle) {
    auto it = streams_.find(handle);
    return it == streams_.end() ? nullptr : it->second.get();
}

DosError Disk::close(DOSFILE* file) {
    Stream* open_stream = stream(file);
    if (open_stream == nullptr)
        return DosError::invalid_handle;
    int handle = open_stream->handle();
    bool ok = open_stream->close();
    streams_.erase(handle);
    std::erase_if(sources_, [handle](const OpenSource& source) { return source.handle == handle; });
    // A written file takes its name only now, if at all: a new one joins its folder's map
    // under the name the program gave it.
    if (auto name = new_names_.find(handle); name != new_names_.end()) {
        if (ok && !name->second.host_name.empty())
            cache_.added(name->second.folder, name->second.folder_fd.get(),
                         HostEntry{name->second.host_name, EntryKind::regular},
                         name->second.dos_name);
        else if (ok)
            cache_.touched(name->second.folder, name->second.folder_fd.get());
        new_names_.erase(name);
    }
    return ok ? DosError::none : DosError::access_denied;
}

Expected<long, DosError> Disk::file_length(int handle) {
    Stream* open_stream = stream_of_handle(handle);
    if (open_stream == nullptr)
        return failure(DosError::invalid_handle);
    struct stat st;
    if (::fstat(open_stream->fd(), &st) != 0)
        return failure(DosError::access_denied);
    // The length travels in 32 bits; a longer file has no length that would not mislead.
    if (st.st_size < 0 ||
        static_cast<unsigned long long>(st.st_size) > std::numeric_limits<std::uint32_t>::max())
        return failure(DosError::access_denied);
    return static_cast<long>(st.st_size);
}

Expected<std::pair<std::uint16_t, std::uint16_t>, DosError> Disk::file_time(int handle) {
    Stream* open_stream = stream_of_handle(handle);
    if (open_stream == nullptr)
        return failure(DosError::invalid_handle);
    struct stat st;
    if (::fstat(open_stream->fd(), &st) != 0)
        return failure(DosError::access_denied);
    PackedTime packed = pack_local_time(st.st_mtime);
    return std::pair<std::uint16_t, std::uint16_t>(packed.date, packed.time);
}

void Disk::abandon_writes() {
    for (auto& [handle, stream] : streams_)
        stream->abandon();
}

} // namespace win16::dos
