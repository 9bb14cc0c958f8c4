// The C-style disk services that programs call, over the current environment's disk.
// Each catches everything: a program of this platform never sees an exception.
#include <msdos.h>

#include <algorithm>
#include <cstring>

#include "win16/dos/disk.h"
#include "win16/dos/environment.h"
#include "win16/dos/split_path.h"
#include "win16/dos/stream.h"

using win16::dos::code;
using win16::dos::Disk;
using win16::dos::DosError;

namespace {

// Asked afresh on each call, so a service follows whichever environment is current; without one
// installed, the result is null and with_disk gives its failure value.
Disk* the_disk() {
    return win16::dos::Environment::installed() ? &win16::dos::Environment::current().disk()
                                                : nullptr;
}

// Runs a service on the disk; no disk, or anything thrown, gives the failure value.
template <class Result, class Service> Result with_disk(Result failed, Service&& service) {
    // Finding the disk is inside the try as well, so a throw there also ends as the failure value.
    try {
        Disk* disk = the_disk();
        return disk == nullptr ? failed : service(*disk);
    } catch (...) {
        return failed;
    }
}

// The particular error is dropped here: callers of these services learn only that the call failed.
int zero_or_minus_one(DosError error) { return error == DosError::none ? 0 : -1; }

// Copies text into a caller's buffer of size bytes, cut to fit, always terminated.
void copy_bounded(char* buffer, std::size_t size, const std::string& text) {
    if (buffer == nullptr || size == 0)
        return;
    // One byte is held back for the terminator: with a size of 4, "ABCDE" arrives as "ABC".
    std::size_t length = std::min(text.size(), size - 1);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

} // namespace

// Unlike the services that use copy_bounded, this one never cuts: a shortened path would name
// another folder. "C:\DOS" has six characters, so max must be at least 7, and on failure the
// buffer is untouched.
int dos_getcwd(char* buffer, int max) {
    return with_disk(-1, [&](Disk& disk) {
        std::string text = disk.current_directory();
        if (buffer == nullptr || max <= 0 || text.size() + 1 > static_cast<std::size_t>(max))
            return -1;
        std::memcpy(buffer, text.c_str(), text.size() + 1);
        return 0;
    });
}

int dos_chdir(const char* path) {
    return with_disk(-1, [&](Disk& disk) {
        return path == nullptr ? -1 : zero_or_minus_one(disk.change_directory(path));
    });
}

// Callers count drives from 1 and the disk counts from 0, so 3 selects the disk's drive 2.
// dos_getdrive adds the 1 back, which leaves 0 free to mean failure.
int dos_setdrive(int drive) {
    return with_disk(0, [&](Disk& disk) { return disk.select_drive(drive - 1); });
}

int dos_getdrive(void) {
    return with_disk(0, [&](Disk& disk) { return disk.current_drive() + 1; });
}

// Returns the full number of letters even when the copy was cut. A null buffer is accepted, so a
// caller can ask for the length first and then pass a buffer one byte larger.
int dos_getdrives(char* buffer, int max) {
    return with_disk(0, [&](Disk& disk) {
        std::string letters = disk.drive_letters();
        // Tested before the cast, as a negative max would turn into a huge size.
        if (max > 0)
            copy_bounded(buffer, static_cast<std::size_t>(max), letters);
        return static_cast<int>(letters.size());
    });
}

int dos_mkdir(const char* path) {
    return with_disk(-1, [&](Disk& disk) {
        return path == nullptr ? -1 : zero_or_minus_one(disk.make_directory(path));
    });
}

int dos_rmdir(const char* path) {
    return with_disk(-1, [&](Disk& disk) {
        return path == nullptr ? -1 : zero_or_minus_one(disk.remove_directory(path));
    });
}

int dos_rename(const char* old_path, const char* new_path) {
    return with_disk(-1, [&](Disk& disk) {
        if (old_path == nullptr || new_path == nullptr)
            return -1;
        return zero_or_minus_one(disk.rename(old_path, new_path));
    });
}

int dos_unlink(const char* path) {
    return with_disk(-1, [&](Disk& disk) {
        return path == nullptr ? -1 : zero_or_minus_one(disk.remove_file(path));
    });
}

int dos_access(const char* path, int mode) {
    return with_disk(-1, [&](Disk& disk) {
        // Only the bits 2 and 4 are accepted, alone or together, and 0 for a plain test that the
        // path exists. Mode 1 is refused.
        if (path == nullptr || (mode & ~6) != 0)
            return -1;
        auto attributes = disk.attributes(path);
        if (!attributes)
            return -1;
        // Only bit 2, for writing, looks at the read-only attribute. For modes 0 and 4 it is
        // enough that the attributes could be read.
        if ((mode & 2) != 0 && (*attributes & DOS_A_RDONLY) != 0)
            return -1;
        return 0;
    });
}

// Returns 0 or a DOS error code, and writes to attributes only on success.
unsigned dos_getfileattr(const char* path, unsigned short* attributes) {
    return with_disk(code(DosError::path_not_found), [&](Disk& disk) {
        if (path == nullptr || attributes == nullptr)
            return code(DosError::path_not_found);
        auto result = disk.attributes(path);
        if (!result)
            return code(result.error());
        *attributes = *result;
        return 0u;
    });
}

// Works on the text alone, so it needs no disk and does not go through with_disk. A null path
// counts as empty, and a part whose buffer is null is skipped. The other buffers must hold the
// matching DOS_MAX_ sizes, since the caller passes no length.
void dos_splitpath(const char* path, char* drive, char* dir, char* name, char* ext) {
    try {
        win16::dos::PathParts parts = win16::dos::split_path(path == nullptr ? "" : path);
        copy_bounded(drive, DOS_MAX_DRIVE, parts.drive);
        copy_bounded(dir, DOS_MAX_DIR, parts.dir);
        copy_bounded(name, DOS_MAX_FNAME, parts.name);
        copy_bounded(ext, DOS_MAX_EXT, parts.ext);
    } catch (...) {
        // Parts already copied are emptied too, so the caller never sees half a result.
        for (char* part : {drive, dir, name, ext}) {
            if (part != nullptr)
                *part = '\0';
        }
    }
}

// The codes differ by cause: no disk or an exception gives no_more_files, a null argument gives
// path_not_found, and otherwise the search's own code is returned. The record filled in here
// carries the id that dos_findnext needs, so it must be kept between calls.
unsigned dos_findfirst(const char* pattern, unsigned attributes, DOSFIND* find) {
    return with_disk(code(DosError::no_more_files), [&](Disk& disk) {
        if (pattern == nullptr || find == nullptr)
            return code(DosError::path_not_found);
        return code(disk.find_first(pattern, static_cast<std::uint16_t>(attributes), *find));
    });
}

unsigned dos_findnext(DOSFIND* find) {
    return with_disk(code(DosError::no_more_files), [&](Disk& disk) {
        return find == nullptr ? code(DosError::no_more_files) : code(disk.find_next(*find));
    });
}

DOSFILE* dos_fopen(const char* path, const char* mode) {
    // The return type is spelled out because the branches return both nullptr and a stream
    // pointer, from which a lambda cannot deduce one type.
    return with_disk(static_cast<DOSFILE*>(nullptr), [&](Disk& disk) -> DOSFILE* {
        if (path == nullptr || mode == nullptr)
            return nullptr;
        auto stream = disk.open(path, mode);
        return stream ? *stream : nullptr;
    });
}

int dos_fclose(DOSFILE* stream) {
    return with_disk(EOF,
                     [&](Disk& disk) { return disk.close(stream) == DosError::none ? 0 : EOF; });
}

int dos_fileno(DOSFILE* stream) {
    return with_disk(-1, [&](Disk& disk) {
        // The caller's pointer is looked up through the disk, not used directly; one that the disk
        // does not know gives -1.
        win16::dos::Stream* open_stream = disk.stream(stream);
        return open_stream == nullptr ? -1 : open_stream->handle();
    });
}

long dos_filelength(int handle) {
    return with_disk(-1L, [&](Disk& disk) {
        auto length = disk.file_length(handle);
        // A length of -1 stands for every failure, so an empty file, with length 0, stays distinct
        // from an error.
        return length ? *length : -1L;
    });
}

// Either output may be null when the caller wants just the other. Neither is written on failure.
unsigned dos_getftime(int handle, unsigned short* date, unsigned short* time) {
    return with_disk(code(DosError::invalid_handle), [&](Disk& disk) {
        auto stamp = disk.file_time(handle);
        if (!stamp)
            return code(stamp.error());
        if (date != nullptr)
            *date = stamp->first;
        if (time != nullptr)
            *time = stamp->second;
        return 0u;
    });
}

// A pair of null pointers reports failure, both for a stream the disk does not know and for
// anything thrown.
DOSREADSPAN dos_refill(DOSFILE* stream) {
    return with_disk(DOSREADSPAN{nullptr, nullptr}, [&](Disk& disk) {
        win16::dos::Stream* open_stream = disk.stream(stream);
        return open_stream == nullptr ? DOSREADSPAN{nullptr, nullptr} : disk.refill(*open_stream);
    });
}

DOSWRITESPAN dos_flushbuf(DOSFILE* stream) {
    return with_disk(DOSWRITESPAN{nullptr, nullptr}, [&](Disk& disk) {
        win16::dos::Stream* open_stream = disk.stream(stream);
        return open_stream == nullptr ? DOSWRITESPAN{nullptr, nullptr}
                                      : open_stream->flush_buffer();
    });
}
