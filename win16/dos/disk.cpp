/*
 * Maps DOS path text to host paths over the mapped drives and keeps a current directory for each
 * drive. Most path work goes through resolve, which walks the components folder by folder, looks
 * each DOS name up in that folder's listing, and returns the folders passed plus, when the path
 * ends in a name, a final part that need not exist yet. host_path and change_directory build on
 * that result; start_in goes the other way, from a host directory to DOS names. Current
 * directories are stored as DOS names, so a relative path looks them up afresh each time.
 */
#include "win16/dos/disk.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "win16/dos/dos_path.h"
#include "win16/dos/names83.h"
#include "win16/dos/search.h"
#include "win16/dos/stream.h"

namespace win16::dos {

namespace {

// A separator is added only where the folder lacks one: "/" and "a" give "/a", "/srv" and "a" give
// "/srv/a".
std::string join_host(const std::string& folder, std::string_view name) {
    std::string path = folder;
    if (path.empty() || path.back() != '/')
        path.push_back('/');
    path += name;
    return path;
}

// Drive 2 with GAMES and DOOM gives "C:\GAMES\DOOM"; with no components it gives "C:\", the one
// case that ends in a backslash.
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

// Empty when the host cannot tell, which start_in takes as no starting directory.
std::string process_cwd() {
    char buffer[PATH_MAX];
    if (getcwd(buffer, sizeof buffer) == nullptr)
        return {};
    return buffer;
}

// The part of path below folder, as host names, when path lies in folder.
std::optional<std::vector<std::string>> below(const std::string& folder, const std::string& path) {
    std::string_view rest = path;
    if (folder == "/") {
        // Needs a path of at least one character.
        rest.remove_prefix(1);
    } else {
        if (rest.substr(0, folder.size()) != folder)
            return std::nullopt;
        rest.remove_prefix(folder.size());
        // The match must end at a component boundary: for folder "/srv/dos", the path
        // "/srv/dosbox" leaves "box" and is refused. A path equal to the folder leaves nothing and
        // gives an empty list, which still counts as inside.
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
        names.emplace_back(rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end);
    }
    return names;
}

} // namespace

// With no final part the path is a folder already walked. A final part without an entry gives the
// path at which it would be created.
std::string ResolvedPath::host_path() const {
    if (!final)
        return folder_host();
    if (final->entry)
        return join_host(folder_host(), final->entry->host_name);
    return join_host(folder_host(), final->create_as);
}

// The final name is included even when nothing exists there, so make_directory can measure a path
// before creating it.
std::vector<std::string> ResolvedPath::dos_components() const {
    std::vector<std::string> components;
    components.reserve(steps.size() + 1);
    for (const Step& step : steps)
        components.push_back(step.dos_name);
    if (final)
        components.push_back(final->dos_name);
    return components;
}

std::string_view ResolvedPath::host_name() const {
    if (final)
        return final->entry ? std::string_view(final->entry->host_name) : std::string_view();
    return steps.empty() ? std::string_view() : std::string_view(steps.back().host_name);
}

Disk::Disk(DriveMap map) : map_(std::move(map)) {
    for (int drive = 0; drive < drive_count_max; ++drive) {
        // With the whole host tree mapped no link can lead outside the drives, so leads_outside
        // needs no system calls.
        if (map_.mapped(drive) && *map_.folder(drive) == "/")
            follows_every_link_ = true;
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

// An early return leaves the default drive current and sets no directory on any drive.
void Disk::start_in(const std::string& host_cwd) {
    current_ = map_.mapped('C' - 'A') ? 'C' - 'A' : map_.first();
    if (host_cwd.empty())
        return;
    std::string cwd = host_cwd;
    // Links and dots are resolved first because below compares plain text. Given a null buffer,
    // realpath allocates the result, which has to be freed here.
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
        // The deepest folder wins: with C: on /srv and D: on /srv/games, starting in /srv/games/x
        // selects D: and X. On equal lengths the earlier letter stays.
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
    for (const std::string& host_name : best_names) {
        Expected<FolderNames, DosError> listing = names(folder);
        if (!listing)
            return;
        const FolderEntry* entry = (*listing)->find_host(host_name);
        if (entry == nullptr)
            return;
        components.push_back(std::string(entry->dos_name));
        folder = join_host(folder, host_name);
    }
    if (dos_text(best, components).size() > max_current_directory)
        return;
    // Drive and directory are set together, only once every component has its DOS name and the
    // text fits.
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

// An unmapped drive leaves the selection as it was; the return value is the same either way.
int Disk::select_drive(int drive) {
    if (map_.mapped(drive))
        current_ = drive;
    return drive_count();
}

std::string Disk::current_directory() const { return current_directory(current_); }

std::string Disk::current_directory(int drive) const {
    return dos_text(drive, current_dirs_[drive]);
}

// The listed kind settles most cases without a system call. For a link or an unknown kind stat
// follows to the target, so a dangling link is no directory.
bool Disk::is_directory(const std::string& host_path, EntryKind kind) const {
    if (kind == EntryKind::directory)
        return true;
    if (kind != EntryKind::symlink && kind != EntryKind::unknown)
        return false;
    struct stat st;
    return ::stat(host_path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Disk::leads_outside(const std::string& host_path) const {
    if (follows_every_link_)
        return false;
    struct stat st;
    if (::lstat(host_path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return false;
    char* resolved = realpath(host_path.c_str(), nullptr);
    // A link that cannot be resolved, dangling or looping, has no target to check and counts as
    // outside.
    if (resolved == nullptr)
        return true;
    std::string target = resolved;
    std::free(resolved);
    for (int drive = 0; drive < drive_count_max; ++drive) {
        // The target may lie in the folder of any mapped drive, not just the one holding the link.
        if (map_.mapped(drive) && below(*map_.folder(drive), target))
            return false;
    }
    return true;
}

bool Disk::is_refused_link(const std::string& host_folder, const FolderEntry& entry) const {
    if (entry.kind != EntryKind::symlink && entry.kind != EntryKind::unknown)
        return false;
    return leads_outside(join_host(host_folder, entry.host_name));
}

// "C:\A\B" gives the step A and the final part B, which may be missing. "C:\A\B\" gives the steps
// A and B with no final part, so both must be directories. "C:\A\.." gives no steps and sets
// ends_in_dots.
Expected<ResolvedPath, DosError> Disk::resolve(std::string_view text) {
    std::optional<DosPathText> parsed = split_dos_path(text);
    if (!parsed)
        return failure(DosError::path_not_found);
    ResolvedPath path;
    path.drive = parsed->drive.value_or(current_);
    if (!map_.mapped(path.drive))
        return failure(DosError::invalid_drive);
    path.root = *map_.folder(path.drive);

    // A relative path walks the drive's current directory first, so it fails, as on DOS,
    // when that directory has gone.
    std::vector<std::string_view> components;
    if (!parsed->rooted) {
        for (const std::string& name : current_dirs_[path.drive])
            components.push_back(name);
    }
    std::size_t own_start = components.size();
    components.insert(components.end(), parsed->components.begin(), parsed->components.end());

    for (std::size_t i = 0; i < components.size(); ++i) {
        std::string_view component = components[i];
        bool last = i + 1 == components.size() && !parsed->trailing_separator;
        if (component == "." || component == "..") {
            if (component == "..") {
                if (path.steps.empty())
                    return failure(DosError::path_not_found); // above the drive's root
                // Going up drops the last step walked, so after a linked directory it returns to
                // the folder holding the link, not to the parent of the link's target.
                path.steps.pop_back();
            }
            path.ends_in_dots = i + 1 == components.size() && i >= own_start;
            continue;
        }
        std::optional<std::string> name = canonical_name(component);
        if (!name)
            return failure(last ? DosError::file_not_found : DosError::path_not_found);
        const std::string& folder = path.folder_host();
        Expected<FolderNames, DosError> listing = names(folder);
        // Only a failure in the drive's own folder can mean the drive is not ready; deeper down it
        // is a bad path.
        if (!listing)
            return failure(path.steps.empty() && drive_folder_gone(path.drive)
                               ? DosError::drive_not_ready
                               : DosError::path_not_found);
        const FolderEntry* entry = (*listing)->find(*name);
        // Checked before is_directory, whose stat would follow the link, and for folders along the
        // way as well as the final name.
        if (entry != nullptr && is_refused_link(folder, *entry))
            return failure(DosError::access_denied);
        if (last) {
            path.final = ResolvedPath::Final{*name, std::string(component), std::nullopt, {}};
            if (entry != nullptr) {
                // A copy, since entry points into the listing and the result outlives it.
                path.final->entry = *entry;
                cache_.remember(*entry);
            } else {
                path.final->create_as = created_host_name(component);
                // Every alias has its tilde; other names stand for nothing but themselves.
                std::optional<std::string> long_name;
                if (name->find('~') != std::string::npos)
                    long_name = cache_.long_name_of(*name);
                // A file recreated under its alias gets its long name back, so REP~xxxx.PDF can
                // become report-2024-01.pdf again. If the folder already holds that long name
                // under another DOS name, creating it would hit the existing file, so the plain
                // name stays.
                if (long_name && (*listing)->find_host(*long_name) == nullptr)
                    path.final->create_as = std::move(*long_name);
            }
            break;
        }
        if (entry == nullptr)
            return failure(DosError::path_not_found);
        std::string host = join_host(folder, entry->host_name);
        if (!is_directory(host, entry->kind))
            return failure(DosError::path_not_found);
        path.steps.push_back(ResolvedPath::Step{*name, entry->host_name, std::move(host)});
    }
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

// The length counts the drive, colon and first backslash: "C:\GAMES\DOOM" is 13.
bool Disk::fits_as_current_directory(const ResolvedPath& path) {
    return dos_text(path.drive, path.dos_components()).size() <= max_current_directory;
}

// Needs a mapped drive, as the folder is dereferenced unchecked. Any stat failure counts as gone.
bool Disk::drive_folder_gone(int drive) const {
    struct stat st;
    return ::stat(map_.folder(drive)->c_str(), &st) != 0 || !S_ISDIR(st.st_mode);
}

// Sets the directory of the path's own drive without selecting that drive. The old directory stays
// unless every check passes.
DosError Disk::change_directory(std::string_view text) {
    Expected<ResolvedPath, DosError> path = resolve(text);
    if (!path)
        return path.error() == DosError::file_not_found ? DosError::path_not_found : path.error();
    std::string host = path->host_path();
    // Without a final part the path is the root or a step that resolve already found to be a
    // directory.
    if (path->final) {
        if (!path->final->entry)
            return DosError::path_not_found;
        if (!is_directory(host, path->final->entry->kind))
            return DosError::path_not_found;
    }
    if (!fits_as_current_directory(*path))
        return DosError::path_not_found;
    // A directory the host will not list would be a dead end, without even the way back:
    // it is not entered. A drive whose folder has gone is a drive that is not ready.
    if (!names(host))
        return path->is_root() && drive_folder_gone(path->drive) ? DosError::drive_not_ready
                                                                 : DosError::path_not_found;
    // The steps hold no dots and start at the root, so the stored directory is absolute whatever
    // form the text had.
    current_dirs_[path->drive] = path->dos_components();
    return DosError::none;
}

} // namespace win16::dos
