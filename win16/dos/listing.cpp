// Listings of a folder: find-first and find-next, and the whole listing at once.
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <thread>

#include <msdos.h>

#include "win16/dos/disk.h"
#include "win16/dos/entry_attributes.h"
#include "win16/dos/file_time.h"
#include "win16/dos/names83.h"
#include "win16/dos/search.h"

namespace win16::dos {

namespace {

// Searches that a program started and did not run to their end stay until this many
// newer ones have begun, as DOS keeps no more than the caller's record of a search.
constexpr std::size_t max_searches = 16;

// Only these three bits can keep an entry out of a listing. Other attribute bits, such as
// read-only, never hide one, whatever the mask says.
constexpr std::uint8_t needs_mask_bit = DOS_A_HIDDEN | DOS_A_SYSTEM | DOS_A_SUBDIR;

// The DOS size field has 32 bits, so a larger length is capped instead of wrapping: a file of 5
// GiB is listed as 4294967295 bytes.
void fill_details(DirEntry& out, off_t size, std::time_t modified) {
    out.size = size > std::numeric_limits<std::uint32_t>::max()
                   ? std::numeric_limits<std::uint32_t>::max()
                   : static_cast<std::uint32_t>(size);
    PackedTime packed = pack_local_time(modified);
    out.date = packed.date;
    out.time = packed.time;
}

void fill_details(DirEntry& out, const struct stat& st) {
    fill_details(out, st.st_size, st.st_mtime);
}

// Follows a link first, so a link is described by its target. When that fails, as for a link whose
// target is gone, the second query describes the link itself. False means neither query worked,
// and st must then not be read.
bool stat_entry(int folder_fd, const std::string& host_name, struct stat& st) {
    return ::fstatat(folder_fd, host_name.c_str(), &st, 0) == 0 ||
           ::fstatat(folder_fd, host_name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0;
}

// A find-first/find-next listing gives each entry's length and time, one host query per
// entry. In a large folder those queries are most of the time a listing takes, so they
// are asked ahead, on a few threads at once; nothing else of the disk runs on them.
constexpr std::size_t ask_ahead_from = 4096;

// Fills one slot of details per entry, at the same index. Smaller folders leave details empty, and
// next_match then queries each entry as it reaches it. No lock is needed, as each thread writes
// only its own range of slots and the vector is sized before any thread starts. The jthreads join
// when the vector of threads is destroyed, so the captured references stay valid and the details
// are complete on return.
void ask_ahead(const NamePattern& pattern, int folder_fd, std::span<const FolderEntry> entries,
               std::vector<EntryDetails>& details) {
    if (entries.size() < ask_ahead_from)
        return;
    details.assign(entries.size(), {});
    // hardware_concurrency may return 0 when the count is unknown; the clamp turns that into 2,
    // which also keeps the divisions below valid.
    unsigned workers = std::clamp(std::thread::hardware_concurrency(), 2u, 8u);
    std::vector<std::jthread> threads;
    for (unsigned w = 0; w < workers; ++w) {
        // One range ends where the next begins, so no entry is missed or asked twice: 5000 entries
        // over 8 workers give 0 to 625, 625 to 1250, and so on up to 5000.
        std::size_t first = entries.size() * w / workers;
        std::size_t last = entries.size() * (w + 1) / workers;
        threads.emplace_back([&pattern, &details, folder_fd, entries, first, last] {
            struct stat st;
            for (std::size_t i = first; i < last; ++i) {
                // next_match skips the same names by the same pattern, so a query for them would
                // be wasted.
                if (!pattern.matches(entries[i].dos_name))
                    continue;
                // On failure the slot keeps known as false, and next_match asks again for itself.
                if (stat_entry(folder_fd, entries[i].host_name, st))
                    details[i] = {true, st.st_mode, st.st_size, st.st_mtime};
            }
        });
    }
}

} // namespace

// The pattern is checked before the folder, so a malformed pattern gives file_not_found even where
// the folder does not exist. Folder problems give path_not_found, except that a failed listing
// passes on its own error.
Expected<Disk::Search, DosError> Disk::start_search(std::string_view text,
                                                    std::uint16_t attribute_mask) {
    // The separator stays with the folder part: "C:\DOS\*.TXT" gives "C:\DOS\" and "*.TXT", and
    // "A:*.*" gives "A:" and "*.*". Text ending in a separator leaves an empty pattern, which
    // parse refuses.
    std::size_t cut = text.find_last_of("\\/:");
    std::string_view folder_text = cut == std::string_view::npos ? "" : text.substr(0, cut + 1);
    std::string_view pattern_text = cut == std::string_view::npos ? text : text.substr(cut + 1);
    std::optional<NamePattern> pattern = NamePattern::parse(pattern_text);
    if (!pattern)
        return failure(DosError::file_not_found);
    std::string folder_path(folder_text);
    // With no folder written, "." is resolved, and "A:" becomes "A:.", so there is always a name
    // after the drive.
    if (folder_path.empty() || folder_path.back() == ':')
        folder_path += ".";
    Expected<ResolvedPath, DosError> path = resolve(folder_path);
    if (!path)
        return failure(DosError::path_not_found);
    if (!path->exists())
        return failure(DosError::path_not_found);
    if (!names_directory(*path))
        return failure(DosError::path_not_found);
    std::string folder = path->host_path();
    Search search;
    search.folder_fd = open_directory(*path);
    if (!search.folder_fd.valid())
        return failure(DosError::path_not_found);
    Expected<FolderNames, DosError> listing = cache_.listing(folder, search.folder_fd.get());
    if (!listing)
        return failure(listing.error());
    search.folder = std::move(folder);
    search.names = std::move(*listing);
    search.pattern = *pattern;
    search.mask = attribute_mask;
    // The listing of a root has no dot entries, and elsewhere they count as directories, so the
    // mask must ask for those. The pattern applies too: "*.*" takes both, "*.TXT" neither.
    if (!path->is_root() && (attribute_mask & DOS_A_SUBDIR) != 0) {
        for (const char* dots : {".", ".."}) {
            if (search.pattern.matches(dots))
                search.dots.emplace_back(dots);
        }
    }
    return search;
}

// Each call resumes from the state in search: first the dot entries left, then the names from
// search.next on. Once both are used up, further calls keep returning nothing.
std::optional<DirEntry> Disk::next_match(Search& search, ListDetail detail) {
    // Only a mask that asks for the volume label alone asks for no files; there is no
    // label to give.
    if (search.mask == DOS_A_VOLID)
        return std::nullopt;
    if (!search.dots.empty()) {
        DirEntry out;
        out.name = search.dots.front();
        out.attributes = DOS_A_SUBDIR;
        if (detail == ListDetail::full) {
            struct stat st;
            if (::fstatat(search.folder_fd.get(), out.name.c_str(), &st, 0) == 0) {
                // The hidden bit is cleared so that a dot entry is never reported as hidden.
                out.attributes =
                    static_cast<std::uint8_t>(attributes_of(st.st_mode, {}) & ~DOS_A_HIDDEN);
                fill_details(out, st);
            }
        }
        search.dots.erase(search.dots.begin());
        return out;
    }
    std::span<const FolderEntry> entries = search.names->entries();
    while (search.next < entries.size()) {
        // The position moves on before any test, so a skipped entry is not met again. The index is
        // kept because search.details is addressed by it.
        std::size_t index = search.next++;
        const FolderEntry& entry = entries[index];
        if (!search.pattern.matches(entry.dos_name))
            continue;
        // A link that no service follows is shown as what it is, a link: a system file, with
        // nothing told of what it leads to.
        bool refused = is_refused_link(search.folder_fd.get(), entry);
        EntryKind kind = refused ? EntryKind::other : resolved_kind(search.folder_fd.get(), entry);
        std::uint8_t attributes = attributes_of_kind(kind, entry.host_name);
        // An entry is dropped if it has one of these bits and the mask lacks it. A hidden folder
        // therefore needs both: with only DOS_A_SUBDIR in the mask, the hidden bit is left over
        // and the folder is skipped.
        if ((attributes & needs_mask_bit & ~search.mask) != 0)
            continue;
        DirEntry out;
        out.name = entry.dos_name.view();
        out.attributes = attributes;
        if (detail == ListDetail::full) {
            // The refused case must come first: ask_ahead follows links, so the details held at
            // this index may describe the target, which must not be shown here.
            if (struct stat link; refused) {
                if (::fstatat(search.folder_fd.get(), entry.host_name.c_str(), &link,
                              AT_SYMLINK_NOFOLLOW) == 0) {
                    out.attributes = attributes_of(link.st_mode, entry.host_name);
                    fill_details(out, link);
                }
            } else if (index < search.details.size() && search.details[index].known) {
                const EntryDetails& known = search.details[index];
                out.attributes = attributes_of(known.mode, entry.host_name);
                fill_details(out, known.size, known.modified);
            } else if (struct stat st; stat_entry(search.folder_fd.get(), entry.host_name, st)) {
                // If this query fails too, as when the file has gone since the names were read,
                // the entry is still returned with its name and the attributes of its kind.
                out.attributes = attributes_of(st.st_mode, entry.host_name);
                fill_details(out, st);
            }
        }
        return out;
    }
    return std::nullopt;
}

// Errors come only from starting the search; a pattern that matches nothing gives an empty vector,
// not an error.
Expected<std::vector<DirEntry>, DosError>
Disk::list(std::string_view pattern, std::uint16_t attribute_mask, ListDetail detail) {
    Expected<Search, DosError> search = start_search(pattern, attribute_mask);
    if (!search)
        return failure(search.error());
    std::vector<DirEntry> entries;
    while (std::optional<DirEntry> entry = next_match(*search, detail))
        entries.push_back(std::move(*entry));
    return entries;
}

DosError Disk::list_each(std::string_view pattern, std::uint16_t attribute_mask, ListDetail detail,
                         const std::function<void(const DirEntry&)>& take,
                         const std::function<void(std::size_t)>& expect) {
    Expected<Search, DosError> search = start_search(pattern, attribute_mask);
    if (!search)
        return search.error();
    // The count is an upper bound, given before the first entry: it includes names that the
    // pattern or mask will leave out. The callback may be empty.
    if (expect)
        expect(search->dots.size() + search->names->entries().size());
    while (std::optional<DirEntry> entry = next_match(*search, detail))
        take(*entry);
    return DosError::none;
}

// Gives the host name behind a DOS path, or an empty string when the last part is not a valid
// name, the folder cannot be searched or no entry has the name. Wildcards fail in canonical_name,
// so the text names one entry at most.
std::string Disk::listed_host_name(std::string_view text) {
    std::size_t cut = text.find_last_of("\\/:");
    std::optional<std::string> name =
        canonical_name(cut == std::string_view::npos ? text : text.substr(cut + 1));
    if (!name)
        return {};
    Expected<Search, DosError> search =
        start_search(text, DOS_A_HIDDEN | DOS_A_SYSTEM | DOS_A_SUBDIR);
    if (!search)
        return {};
    // The lookup goes straight to the names, so neither pattern nor mask filters it. The result is
    // copied out, as the entry belongs to the search that ends here.
    const FolderEntry* entry = search->names->find(*name);
    return entry == nullptr ? std::string() : entry->host_name;
}

DosError Disk::find_first(std::string_view pattern, std::uint16_t attribute_mask, DOSFIND& find) {
    Expected<Search, DosError> search = start_search(pattern, attribute_mask);
    if (!search)
        return search.error();
    // Room is made before the new search goes in. A program still holding the dropped id gets
    // no_more_files from its next find_next.
    if (searches_.size() >= max_searches)
        searches_.erase(searches_.begin());
    unsigned id = next_search_++;
    // When the counter wraps around, 0 is passed over as an id.
    if (next_search_ == 0)
        next_search_ = 1;
    auto& kept = searches_.emplace(id, std::make_unique<Search>(std::move(*search))).first->second;
    // This has to come before the first next_match and use the same entries, since the details are
    // paired with names by index alone.
    ask_ahead(kept->pattern, kept->folder_fd.get(), kept->names->entries(), kept->details);
    find.search = id;
    return find_next(find);
}

// An unknown id and a finished search look the same to the caller. The search is erased at its
// end, which also closes its folder, and the caller's record is then left as it was.
DosError Disk::find_next(DOSFIND& find) {
    auto it = searches_.find(find.search);
    if (it == searches_.end())
        return DosError::no_more_files;
    std::optional<DirEntry> entry = next_match(*it->second, ListDetail::full);
    if (!entry) {
        searches_.erase(it);
        return DosError::no_more_files;
    }
    find.attrib = entry->attributes;
    find.wr_time = entry->time;
    find.wr_date = entry->date;
    find.size = entry->size;
    std::size_t length = std::min(entry->name.size(), sizeof find.name - 1);
    std::memcpy(find.name, entry->name.data(), length);
    find.name[length] = '\0';
    return DosError::none;
}

} // namespace win16::dos
