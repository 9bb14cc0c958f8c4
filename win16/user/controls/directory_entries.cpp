// The entries of a directory fill, in the forms the list boxes show: files in lower case,
// subdirectories in brackets ("[..]" for the parent outside a root), drives as "[-c-]".
#include <cctype>

#include "win16/dos/disk.h"
#include "win16/dos/large_blocks.h"
#include "win16/user/controls/listbox_data.h"
#include "win16/user/environment.h"

namespace win16::user {

namespace {

// ASCII only, as the names are: no locale to consult for every character of a big listing.
void append_lower(std::string& out, std::string_view text) {
    for (char c : text)
        out.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c);
}

} // namespace

std::vector<ListItem> directory_entries(std::string_view spec, UINT attributes) {
    dos::Disk& disk = Environment::current().disk();
    std::vector<ListItem> entries;
    bool exclusive = (attributes & DDL_EXCLUSIVE) != 0;
    // The kinds of entry asked for beyond the ordinary files, as the disk's attribute bits.
    auto wanted = static_cast<std::uint16_t>(
        attributes & (DDL_READONLY | DDL_HIDDEN | DDL_SYSTEM | DDL_DIRECTORY | DDL_ARCHIVE));
    bool files_or_directories = !exclusive || wanted != 0;
    if (files_or_directories) {
        disk.list_each(
            spec.empty() ? "*.*" : spec, wanted, dos::ListDetail::names_and_kinds,
            [&](const dos::DirEntry& e) {
                if (e.name == ".")
                    return;
                bool directory = (e.attributes & DDL_DIRECTORY) != 0;
                if (exclusive && (e.attributes & wanted) == 0)
                    return;
                if (directory && !(attributes & DDL_DIRECTORY))
                    return;
                std::string& entry = entries.emplace_back().text;
                if (directory)
                    entry += '[';
                append_lower(entry, e.name);
                if (directory)
                    entry += ']';
            },
            [&](std::size_t most) {
                dos::reserve_large(
                    entries,
                    most + ((attributes & DDL_DRIVES) != 0 ? disk.drive_letters().size() : 0));
            });
    }
    if (attributes & DDL_DRIVES) {
        for (char letter : disk.drive_letters()) {
            std::string entry = "[-";
            entry += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
            entry += "-]";
            entries.emplace_back().text = entry;
        }
    }
    return entries;
}

} // namespace win16::user
