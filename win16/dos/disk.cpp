/*
 * Turns DOS path text into host folders and entries, and keeps each drive's root descriptor and
 * current directory. Nearly every public operation starts with resolve, which walks from a drive's
 * root through the cached folder listings and opens each folder from the one above it, so DOS
 * names map to host names step by step. The ResolvedPath it returns holds the containing folder
 * and, unless the path ends at a folder itself, a final name that may not exist yet. root_fd must
 * supply the root descriptor, since it reopens a removed drive folder and keeps the list of root
 * ids used for judging links in step.
 */
#include "win16/dos/disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "win16/dos/dos_path.h"
#include "win16/dos/names83.h"
#include "win16/dos/search.h"
#include "win16/dos/stream.h"

namespace win16::dos {

namespace {

// The separator is left out after a folder that already ends in one, so "/" and "a" give "/a", not
// "//a".
std::string join_host(const std::string& folder, std::string_view name) {
    std::string path = folder;
    if (path.empty() || path.back() != '/')
        path.push_back('/');
    path += name;
    return path;
}

// Drive 2 with components WORK and NEW gives C:\WORK\NEW; with no components it gives the root,
// C:\, whose backslash is part of the text and counts in every length check made on it.
std::string dos_text(int drive, const std::vector<std::string>& components) {
    std::string text;
    text.push_back(static_cast<char>('A' + drive));
    text += ":\\";
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (i > 0)
            text.push_back('\\');
        text += components[i];
    }
    return text;
}

// An empty result means the host could not tell, and start_in then stays with the default drive.
std::string process_cwd() {
    char buffer[PATH_MAX];
    if (getcwd(buffer, sizeof buffer) == nullptr)
        return {};
    return buffer;
}

// The part of path below folder, as host names, when path lies in folder.
std::optional<std::vector<std::string>> below(const std::string& folder, const std::string& path) {
    // Pre: path is not empty, because the "/" case drops its first character unasked; start_in
    // returns early on an empty one.
    std::string_view rest = path;
    if (folder == "/") {
        rest.remove_prefix(1);
    } else {
        if (rest.substr(0, folder.size()) != folder)
            return std::nullopt;
        rest.remove_prefix(folder.size());
        // A matching prefix must end at a component boundary: folder /home/al is a prefix of
        // /home/alex/x, but the rest "ex/x" does not begin with a slash, so the path is not in it.
        if (!rest.empty() && rest.front() != '/')
            return std::nullopt;
    }
    std::vector<std::string> names;
    while (!rest.empty()) {
        if (rest.front() == '/') {
            rest.remove_prefix(1);
            continue;
        }
        std::size_t end = rest.find('/');
        // When no slash is left, end is npos and substr takes the whole rest as the last name.
        names.emplace_back(rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end);
    }
    return names;
}

} // namespace

// Works for a name that does not exist yet as well: the path then ends in the name the entry would
// be created under.
std::string ResolvedPath::host_path() const {
    if (!final)
        return folder_host();
    if (final->entry)
        return join_host(folder_host(), final->entry->host_name);
    return join_host(folder_host(), final->create_as);
}

std::vector<std::string> ResolvedPath::dos_components() const {
    std::vector<std::string> components;
    components.reserve(steps.size() + 1);
    for (const Step& step : steps)
        components.push_back(step.dos_name);
    if (final)
        components.push_back(final->dos_name);
    return components;
}

// Empty in two cases: a final name with no entry behind it, and a drive's root, which has no name
// inside the drive.
std::string_view ResolvedPath::host_name() const {
    if (final)
        return final->entry ? std::string_view(final->entry->host_name) : std::string_view();
    return steps.empty() ? std::string_view() : std::string_view(steps.back().host_name);
}

Disk::Disk(DriveMap map) : map_(std::move(map)) {
    for (int drive = 0; drive < drive_count_max; ++drive) {
        if (!map_.mapped(drive))
            continue;
        // With the host's root mapped, each link target lies inside a mapped folder anyway, so the
        // check against root_ids_ can be skipped.
        if (*map_.folder(drive) == "/")
            follows_every_link_ = true;
        roots_[drive] = open_drive_folder(*map_.folder(drive));
        // One unusable folder stops the whole construction; create catches the exception and hands
        // its text back as the failure.
        if (!roots_[drive].valid())
            throw std::runtime_error("drive " + std::string(1, static_cast<char>('A' + drive)) +
                                     ": folder " + *map_.folder(drive) + ": " +
                                     std::strerror(errno));
        if (std::optional<HostId> id = host_id(roots_[drive].get()))
            root_ids_.push_back(*id);
    }
}

Disk::~Disk() = default;

Expected<std::unique_ptr<Disk>, std::string> Disk::create(const std::vector<DriveSpec>& drives,
                                                          std::string host_cwd) {
    try {
        Expected<DriveMap, std::string> map = DriveMap::make(drives);
        if (!map)
            return failure(map.error());
        std::unique_ptr<Disk> disk(new Disk(std::move(*map)));
        disk->start_in(host_cwd.empty() ? process_cwd() : host_cwd);
        return disk;
    } catch (const std::exception& e) {
        return failure(std::string("cannot set up the drives: ") + e.what());
    }
}

// Chooses the drive and directory to begin in from a host folder. The default, C if mapped or else
// the first drive, is set first, and the better choice is stored only at the very end, so each
// early return leaves the default drive at its root.
void Disk::start_in(const std::string& host_cwd) {
    current_ = map_.mapped('C' - 'A') ? 'C' - 'A' : map_.first();
    if (host_cwd.empty())
        return;
    std::string cwd = host_cwd;
    // Links are resolved first because below compares paths as text. If that fails the text is
    // used as it was given. The buffer comes from malloc, hence free.
    if (char* resolved = realpath(host_cwd.c_str(), nullptr)) {
        cwd = resolved;
        std::free(resolved);
    }
    int best = -1;
    std::vector<std::string> best_names;
    for (int drive = 0; drive < drive_count_max; ++drive) {
        if (!map_.mapped(drive))
            continue;
        const std::string& folder = *map_.folder(drive);
        // The longest folder holding the cwd wins: with /home and /home/u/dos mapped and a cwd of
        // /home/u/dos/a, the second is taken and leaves just "a" to walk. Of two drives on the
        // same folder, the lower letter wins.
        if (best >= 0 && map_.folder(best)->size() >= folder.size())
            continue;
        if (auto names = below(folder, cwd)) {
            best = drive;
            best_names = std::move(*names);
        }
    }
    if (best < 0)
        return;
    // Each host name in turn, as the DOS name its folder shows for it.
    std::vector<std::string> components;
    std::string folder = *map_.folder(best);
    // A duplicate, since the walk closes each descriptor as it moves down and the drive's own root
    // must stay open.
    UniqueFd folder_fd(::fcntl(root_fd(best), F_DUPFD_CLOEXEC, 0));
    for (const std::string& host_name : best_names) {
        if (!folder_fd.valid())
            return;
        Expected<FolderNames, DosError> listing = cache_.names(folder, folder_fd.get());
        if (!listing)
            return;
        const FolderEntry* entry = (*listing)->find_host(host_name);
        if (entry == nullptr)
            return;
        components.push_back(std::string(entry->dos_name));
        folder = join_host(folder, host_name);
        folder_fd = open_subfolder(folder_fd.get(), host_name);
    }
    if (dos_text(best, components).size() > max_current_directory)
        return;
    current_ = best;
    current_dirs_[best] = std::move(components);
}

std::string Disk::drive_letters() const {
    std::string letters;
    for (int drive = 0; drive < drive_count_max; ++drive) {
        if (map_.mapped(drive))
            letters.push_back(static_cast<char>('A' + drive));
    }
    return letters;
}

// An unmapped drive is ignored without an error; the count comes back either way, so a caller
// learns whether the switch happened from the current drive.
int Disk::select_drive(int drive) {
    if (map_.mapped(drive))
        current_ = drive;
    return drive_count();
}

std::string Disk::current_directory() const { return current_directory(current_); }

std::string Disk::current_directory(int drive) const {
    return dos_text(drive, current_dirs_[drive]);
}

// The descriptor of a mapped drive's folder, or -1 when the folder is gone. It stays owned by
// roots_, so callers must not close it, and a later call for the same drive may replace it and
// make the earlier number stale.
int Disk::root_fd(int drive) {
    UniqueFd& root = roots_[drive];
    struct stat st;
    // A removed directory that is still open passes fstat, but its link count has dropped to 0.
    if (root.valid() && ::fstat(root.get(), &st) == 0 && st.st_nlink > 0)
        return root.get();
    // The folder was removed: a folder made again at its path is the drive again, but
    // never one that a link there leads to.
    UniqueFd again = open_drive_folder(*map_.folder(drive));
    if (!again.valid())
        return -1;
    // The old id has to be read before root is overwritten, while its descriptor is still open.
    // Left in the list, it would go on admitting links to a folder that is no longer a drive.
    if (root.valid())
        if (std::optional<HostId> old_id = host_id(root.get()))
            std::erase(root_ids_, *old_id);
    if (std::optional<HostId> new_id = host_id(again.get()))
        root_ids_.push_back(*new_id);
    root = std::move(again);
    return root.get();
}

// An empty result covers both a link that cannot be followed and one that leads outside the mapped
// folders. When follows_every_link_ is set it can only be the first, which is how resolve picks
// its error.
std::optional<LinkTarget> Disk::followed_link(int folder_fd, const std::string& host_name) const {
    std::optional<LinkTarget> target = follow_link(folder_fd, host_name);
    if (!target || follows_every_link_ || lies_within(*target, root_ids_))
        return target;
    return std::nullopt;
}

// The listing's kind only rules entries out; the host is asked again before a link is called
// refused. A link that leads nowhere counts as refused too, unless every link is followed.
bool Disk::is_refused_link(int folder_fd, const FolderEntry& entry) const {
    if (follows_every_link_ ||
        (entry.kind != EntryKind::symlink && entry.kind != EntryKind::unknown))
        return false;
    struct stat st;
    if (::fstatat(folder_fd, entry.host_name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISLNK(st.st_mode))
        return false;
    return !followed_link(folder_fd, entry.host_name);
}

bool Disk::names_directory(const ResolvedPath& path) {
    if (!path.final)
        return true;
    if (!path.final->entry)
        return false;
    // The link's target is asked before the entry's kind, because the kind describes the link and
    // would make a link to a folder look like no directory.
    if (path.final->through)
        return path.final->through->is_folder();
    EntryKind kind = path.final->entry->kind;
    if (kind != EntryKind::unknown)
        return kind == EntryKind::directory;
    struct stat st;
    return ::fstatat(path.folder_fd(), path.final->entry->host_name.c_str(), &st,
                     AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISDIR(st.st_mode);
}

// The caller gets a descriptor of its own in each case, so closing it disturbs neither the path
// nor the link target. It is invalid for a name without an entry and for a link to something other
// than a folder.
UniqueFd Disk::open_directory(const ResolvedPath& path) {
    if (!path.final)
        return UniqueFd(::fcntl(path.folder_fd(), F_DUPFD_CLOEXEC, 0));
    if (!path.final->entry)
        return UniqueFd();
    if (path.final->through)
        return path.final->through->is_folder()
                   ? UniqueFd(::fcntl(path.final->through->folder.get(), F_DUPFD_CLOEXEC, 0))
                   : UniqueFd();
    return open_subfolder(path.folder_fd(), path.final->entry->host_name);
}

// Walks the components one by one. With current directory WORK\OLD, the text "..\NEW" becomes
// WORK, OLD, "..", NEW: two steps are pushed, OLD is popped, and NEW becomes the final name in
// WORK. A missing final name is no error, so that callers can create it; a missing folder on the
// way is.
Expected<ResolvedPath, DosError> Disk::resolve(std::string_view text) {
    std::optional<DosPathText> parsed = split_dos_path(text);
    if (!parsed)
        return failure(DosError::path_not_found);
    ResolvedPath path;
    path.drive = parsed->drive.value_or(current_);
    if (!map_.mapped(path.drive))
        return failure(DosError::invalid_drive);
    path.root = *map_.folder(path.drive);
    int root = root_fd(path.drive);
    if (root < 0)
        return failure(DosError::drive_not_ready);

    // A relative path walks the drive's current directory first, so it fails, as on DOS,
    // when that directory has gone.
    std::vector<std::string_view> components;
    if (!parsed->rooted) {
        for (const std::string& name : current_dirs_[path.drive])
            components.push_back(name);
    }
    // Components before this index come from the current directory, the rest from the text itself.
    std::size_t own_start = components.size();
    components.insert(components.end(), parsed->components.begin(), parsed->components.end());

    // The folders walked below the drive's folder so far, each opened from the one above
    // it; ".." goes back to the one above without asking the host.
    std::vector<UniqueFd> folders;
    for (std::size_t i = 0; i < components.size(); ++i) {
        std::string_view component = components[i];
        // After a trailing separator the last component is entered like the others, so it must be
        // a folder and the path ends without a final name.
        bool last = i + 1 == components.size() && !parsed->trailing_separator;
        if (component == "." || component == "..") {
            if (component == "..") {
                if (path.steps.empty())
                    return failure(DosError::path_not_found); // above the drive's root
                // steps and folders grow and shrink together; if one were popped alone, names
                // would be looked up in the wrong folder.
                path.steps.pop_back();
                folders.pop_back();
            }
            path.ends_in_dots = i + 1 == components.size() && i >= own_start;
            continue;
        }
        std::optional<std::string> name = canonical_name(component);
        if (!name)
            return failure(last ? DosError::file_not_found : DosError::path_not_found);
        const std::string& folder = path.folder_host();
        int folder_fd = folders.empty() ? root : folders.back().get();
        Expected<FolderNames, DosError> listing = cache_.names(folder, folder_fd);
        // A listing that fails in the drive's own folder may mean the drive is gone, which has its
        // own error. Asking may replace the root descriptor, which is harmless here as the walk
        // ends.
        if (!listing)
            return failure(path.steps.empty() && drive_folder_gone(path.drive)
                               ? DosError::drive_not_ready
                               : DosError::path_not_found);
        const FolderEntry* entry = (*listing)->find(*name);
        if (last) {
            path.final = ResolvedPath::Final{*name, std::string(component), std::nullopt, {}, {}};
            if (entry != nullptr) {
                // Other kinds are taken from the listing as they are, which saves a host call for
                // ordinary files and directories.
                if (entry->kind == EntryKind::symlink || entry->kind == EntryKind::unknown) {
                    struct stat st;
                    if (::fstatat(folder_fd, entry->host_name.c_str(), &st, AT_SYMLINK_NOFOLLOW) ==
                            0 &&
                        S_ISLNK(st.st_mode)) {
                        path.final->through = followed_link(folder_fd, entry->host_name);
                        // Without a target the link is refused, unless every link is followed:
                        // then it is a dangling link, and the path still resolves to the link's
                        // own entry.
                        if (!path.final->through && !follows_every_link_)
                            return failure(DosError::access_denied);
                    }
                }
                path.final->entry = *entry;
            } else {
                path.final->create_as = created_host_name(component);
            }
            break;
        }
        if (entry == nullptr)
            return failure(DosError::path_not_found);
        // A directory is entered only as what it is; a link there, even one that took its
        // place since the folder was read, only where it leads into a mapped folder.
        UniqueFd next = open_subfolder(folder_fd, entry->host_name);
        // Opening a link as a directory without following it can fail with either error, and a
        // plain file gives ENOTDIR too, so the host is asked which it is.
        if (!next.valid() && (errno == ELOOP || errno == ENOTDIR)) {
            struct stat st;
            if (::fstatat(folder_fd, entry->host_name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISLNK(st.st_mode)) {
                std::optional<LinkTarget> target = followed_link(folder_fd, entry->host_name);
                if (!target)
                    return failure(follows_every_link_ ? DosError::path_not_found
                                                       : DosError::access_denied);
                // A link to a file leaves next invalid and fails below like any other component
                // that is not a folder.
                if (target->is_folder())
                    next = std::move(target->folder);
            }
        }
        if (!next.valid())
            return failure(errno == EMFILE || errno == ENFILE ? DosError::too_many_open_files
                                                              : DosError::path_not_found);
        path.steps.push_back(
            ResolvedPath::Step{*name, entry->host_name, join_host(folder, entry->host_name)});
        folders.push_back(std::move(next));
    }
    // The result must own its folder: the last descriptor walked is moved in, or the root is
    // duplicated because roots_ keeps the original. The other folders close on return.
    path.folder =
        folders.empty() ? UniqueFd(::fcntl(root, F_DUPFD_CLOEXEC, 0)) : std::move(folders.back());
    if (!path.folder.valid())
        return failure(DosError::too_many_open_files);
    return path;
}

Expected<std::string, DosError> Disk::host_path(std::string_view text) {
    Expected<ResolvedPath, DosError> path = resolve(text);
    if (!path)
        return failure(path.error());
    if (!path->exists())
        return failure(DosError::file_not_found);
    return path->host_path();
}

bool Disk::fits_as_current_directory(const ResolvedPath& path) {
    return dos_text(path.drive, path.dos_components()).size() <= max_current_directory;
}

bool Disk::fits_as_made_directory(const ResolvedPath& path) {
    return dos_text(path.drive, path.dos_components()).size() <= max_made_directory;
}

// Tries to reopen the folder, so one made again at the same path counts as present.
bool Disk::drive_folder_gone(int drive) { return root_fd(drive) < 0; }

// Sets the directory of the drive the path names, without making that drive current. Nothing is
// stored until all checks have passed, so a failure leaves the old directory in place.
DosError Disk::change_directory(std::string_view text) {
    Expected<ResolvedPath, DosError> path = resolve(text);
    if (!path)
        return path.error() == DosError::file_not_found ? DosError::path_not_found : path.error();
    if (!names_directory(*path))
        return DosError::path_not_found;
    if (!fits_as_current_directory(*path))
        return DosError::path_not_found;
    // A directory the host will not list would be a dead end, without even the way back:
    // it is not entered. A drive whose folder has gone is a drive that is not ready.
    UniqueFd directory = open_directory(*path);
    if (!directory.valid() || !cache_.names(path->host_path(), directory.get()))
        return path->is_root() && drive_folder_gone(path->drive) ? DosError::drive_not_ready
                                                                 : DosError::path_not_found;
    // Stored as plain DOS names with the dots already worked out; no descriptor is kept, so
    // resolve walks them afresh for each relative path.
    current_dirs_[path->drive] = path->dos_components();
    return DosError::none;
}

} // namespace win16::dos
