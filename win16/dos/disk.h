// The disk: drive letters over host folders, one current drive and a current directory
// per drive (the host process's own working directory is never touched), DOS paths
// resolved through each folder's 8.3 names, the disk services, listings and the open
// streams. Nothing here throws to its caller; failures come back as DOS errors.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <msdos.h>

#include "win16/dos/alias_map.h"
#include "win16/dos/dos_error.h"
#include "win16/dos/drive_map.h"
#include "win16/dos/expected.h"
#include "win16/dos/folder_cache.h"
#include "win16/dos/host_walk.h"
#include "win16/dos/new_file_names.h"
#include "win16/dos/unique_fd.h"

namespace win16::dos {

class Stream;

// The longest current directory DOS keeps, drive letter, colon and backslash included.
inline constexpr std::size_t max_current_directory = 64;
// The longest path of a directory that is made or renamed: programs fetch their current
// directory into 60 bytes, so a longer one could be made but never entered by them.
inline constexpr std::size_t max_made_directory = 59;

// One entry of a listing, as find-first gives it.
struct DirEntry {
    std::string name; // "NAME.EXT" in upper case; "." and ".." in a subdirectory
    std::uint8_t attributes = 0;
    std::uint32_t size = 0;
    std::uint16_t date = 0;
    std::uint16_t time = 0;
};

// How much a listing tells. names_and_kinds reads no more than the folder itself, and asks
// the host about an entry only where the folder's record does not say what it is (a link,
// say): the name, and the directory, hidden, system and archive bits. full also gives the
// read-only bit, the length and the time of last write, at one host query per entry.
enum class ListDetail { names_and_kinds, full };

// A DOS path resolved against the disk: the directories it walks (each exists) and, when
// it ends in a name rather than at a directory, that final name and the entry it names
// if there is one. The walk holds the folder it ended in open: every service acts
// through that descriptor, so what the walk checked is what the service changes. The
// host paths are names for the user and for the folder cache, never for the host.
struct ResolvedPath {
    struct Step {
        std::string dos_name;
        std::string host_name;
        std::string host_path;
    };
    struct Final {
        std::string dos_name; // canonical
        std::string written;  // as the caller wrote it
        std::optional<FolderEntry> entry;
        // For a name not there yet, the host name it is created under: the name as
        // written (a stream that copies a file may choose another, new_file_names.h).
        std::string create_as;
        // For an entry that is a link into a mapped folder, what it leads to.
        std::optional<LinkTarget> through;
    };

    int drive = 0;
    std::string root;        // the drive's host folder
    std::vector<Step> steps; // from the root down
    std::optional<Final> final;
    bool ends_in_dots = false; // the path ended in "." or ".."
    UniqueFd folder;           // the folder of folder_host(), as the walk opened it

    int folder_fd() const { return folder.get(); }
    const std::string& folder_host() const { return steps.empty() ? root : steps.back().host_path; }
    bool is_root() const { return !final && steps.empty(); }
    bool exists() const { return !final || final->entry.has_value(); }
    // The host path of what the path names; for a name that does not exist yet, the
    // path it is to be created at.
    std::string host_path() const;
    std::vector<std::string> dos_components() const;
    // The host name of what the path names: empty for a root or a name not there yet.
    std::string_view host_name() const;
};

class Disk {
public:
    // The drive map and the start drive and directory: the DOS form of host_cwd when it
    // lies in a mapped folder (the most specific one) and fits a current directory,
    // otherwise the root of C: or of the first drive. An empty host_cwd means the
    // process's working directory. The error is a message for the user.
    static Expected<std::unique_ptr<Disk>, std::string> create(const std::vector<DriveSpec>& drives,
                                                               std::string host_cwd = {});
    ~Disk();
    Disk(const Disk&) = delete;
    Disk& operator=(const Disk&) = delete;

    // ---- Drives ----
    int drive_count() const { return map_.count(); }
    std::string drive_letters() const;
    bool has_drive(int drive) const { return map_.mapped(drive); }
    int current_drive() const { return current_; } // 0 for A
    // Makes a drive current when it exists; returns the number of drives either way.
    int select_drive(int drive);
    const std::string& drive_folder(int drive) const { return *map_.folder(drive); }

    // ---- Current directory ----
    // "C:\DOS", "C:\" at a root, upper case.
    std::string current_directory() const;
    std::string current_directory(int drive) const;
    DosError change_directory(std::string_view path);

    // ---- Paths ----
    Expected<ResolvedPath, DosError> resolve(std::string_view path);
    // The host path of an existing file or directory, for starting programs.
    Expected<std::string, DosError> host_path(std::string_view path);

    // ---- Services ----
    DosError make_directory(std::string_view path);
    DosError remove_directory(std::string_view path);
    DosError rename(std::string_view old_path, std::string_view new_path);
    DosError remove_file(std::string_view path);
    Expected<std::uint8_t, DosError> attributes(std::string_view path);

    // ---- Listings ----
    // The entries of a folder that a find-first pattern ("C:\DIR\*.*") and attribute mask
    // select, "." and ".." first in a subdirectory, then in the byte order of the host
    // names.
    Expected<std::vector<DirEntry>, DosError> list(std::string_view pattern,
                                                   std::uint16_t attribute_mask, ListDetail detail);
    // The same, each entry handed on as it comes, for a caller that keeps only what it
    // makes of them: a big folder's listing is never held twice. `expect`, when given, is
    // told first how many entries may come at most, so that the caller makes room once.
    DosError list_each(std::string_view pattern, std::uint16_t attribute_mask, ListDetail detail,
                       const std::function<void(const DirEntry&)>& take,
                       const std::function<void(std::size_t)>& expect = {});
    DosError find_first(std::string_view pattern, std::uint16_t attribute_mask, DOSFIND& find);
    // The host name of the entry a listing shows under a path's last name, whatever that
    // entry is (a link that no service follows included); empty when there is none.
    std::string listed_host_name(std::string_view path);
    DosError find_next(DOSFIND& find);

    // ---- Streams ----
    Expected<DOSFILE*, DosError> open(std::string_view path, std::string_view mode);
    DosError close(DOSFILE* stream);
    Stream* stream(DOSFILE* stream);
    Stream* stream_of_handle(int handle);
    // Refills a stream that reads. A read that fails leaves every file being written
    // meanwhile out of place: its bytes may have come from the part that was read.
    DOSREADSPAN refill(Stream& stream);
    Expected<long, DosError> file_length(int handle);
    Expected<std::pair<std::uint16_t, std::uint16_t>, DosError> file_time(int handle);

    // Called on the slow path of every stream (each buffer refilled or written out), so a
    // display can refresh a busy mark during a long copy; it rate-limits itself. It runs
    // in the middle of a stream call and must not use the disk.
    void set_io_tick(std::function<void()> tick) { io_tick_ = std::move(tick); }
    // Gives up every file being written, leaving nothing of them, for a process that ends
    // at once; no stream may be used after.
    void abandon_writes();

private:
    struct Search;

    explicit Disk(DriveMap map);
    void start_in(const std::string& host_cwd);

    // The drive's folder as mapped at start-up, or, once that has been removed, a folder
    // that stands at its path again; an invalid descriptor while there is none.
    int root_fd(int drive);
    // A symbolic link is followed only where what it leads to lies in a mapped folder; a
    // link that leads elsewhere, or nowhere, is listed but no service goes through it.
    std::optional<LinkTarget> followed_link(int folder_fd, const std::string& host_name) const;
    bool is_refused_link(int folder_fd, const FolderEntry& entry) const;
    // Whether the final entry of a path is a directory (through a link, what it leads to).
    static bool names_directory(const ResolvedPath& path);
    // The directory a path names, opened; invalid where it names no directory.
    static UniqueFd open_directory(const ResolvedPath& path);
    bool is_current_directory_of_any_drive(const HostId& directory);
    // Whether the directory a path names is short enough to be a current directory, and
    // to be made (or renamed to).
    static bool fits_as_current_directory(const ResolvedPath& path);
    static bool fits_as_made_directory(const ResolvedPath& path);
    // Whether a drive's host folder is no longer there (removed, or a file now).
    bool drive_folder_gone(int drive);
    Expected<Search, DosError> start_search(std::string_view pattern, std::uint16_t attribute_mask);
    std::optional<DirEntry> next_match(Search& search, ListDetail detail);

    DriveMap map_;
    std::array<UniqueFd, drive_count_max> roots_;
    std::vector<HostId> root_ids_;    // of every drive's folder, for where links lead
    bool follows_every_link_ = false; // a drive maps the host's root
    std::array<std::vector<std::string>, drive_count_max> current_dirs_;
    int current_ = 0;
    FolderCache cache_;
    std::function<void()> io_tick_;

    std::map<int, std::unique_ptr<Stream>> streams_;
    // Where each stream that writes will put its file when it closes: the host folder, and
    // for a new file its host and DOS names (empty when it replaces a file).
    struct NewName {
        std::string folder;
        UniqueFd folder_fd;
        std::string host_name;
        std::string dos_name;
    };
    std::map<int, NewName> new_names_;
    // The files open for reading, in the order they were opened: what a copy takes from.
    std::vector<OpenSource> sources_;
    int next_handle_ = 5;

    std::map<unsigned, std::unique_ptr<Search>> searches_;
    unsigned next_search_ = 1;
};

} // namespace win16::dos
