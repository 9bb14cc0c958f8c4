// The entries of a directory fill, in the forms the list boxes show: files in lower case,
// subdirectories in brackets ("[..]" for the parent outside a root), drives as "[-c-]".
#include <cctype>

#include "win16/dos/disk.h"
#include "win16/user/controls/listbox_data.h"
#include "win16/user/environment.h"

namespace win16::user {

namespace {

// ASCII only, as the names are: no locale to consult for every character of a big listing.
std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + ('a' - 'A'));
    }
    return out;
}

} // namespace

std::vector<std::string> directory_entries(std::string_view spec, UINT attributes) {
    dos::Disk& disk = Environment::current().disk();
    std::vector<std::string> entries;
    bool exclusive = (attributes & DDL_EXCLUSIVE) != 0;
    // The kinds of entry asked for beyond the ordinary files, as the disk's attribute bits.
    auto wanted = static_cast<std::uint16_t>(
        attributes & (DDL_READONLY | DDL_HIDDEN | DDL_SYSTEM | DDL_DIRECTORY | DDL_ARCHIVE));
    bool files_or_directories = !exclusive || wanted != 0;
    if (files_or_directories) {
        auto listing =
            disk.list(spec.empty() ? "*.*" : spec, wanted, dos::ListDetail::names_and_kinds);
        if (listing) {
            for (const dos::DirEntry& e : *listing) {
                if (e.name == ".")
                    continue;
                bool directory = (e.attributes & DDL_DIRECTORY) != 0;
                if (exclusive && (e.attributes & wanted) == 0)
                    continue;
                if (directory && !(attributes & DDL_DIRECTORY))
                    continue;
                std::string entry;
                if (directory)
                    entry += '[';
                entry.append(lower(e.name));
                if (directory)
                    entry += ']';
                entries.push_back(std::move(entry));
            }
        }
    }
    if (attributes & DDL_DRIVES) {
        for (char letter : disk.drive_letters()) {
            std::string entry = "[-";
            entry += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
            entry += "-]";
            entries.push_back(entry);
        }
    }
    return entries;
}

} // namespace win16::user
