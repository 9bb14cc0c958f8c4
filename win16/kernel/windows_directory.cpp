/*
 * Turns DOS path text into one canonical spelling, so that other code can compare paths as plain
 * strings. The text is split into components, which are walked onto a stack of names that starts
 * empty or holds the drive's current directory, and the stack is then joined behind the drive
 * letter. Checking a chosen Windows directory goes through the same steps, while the default is
 * built from the drive letters alone.
 */
#include "win16/kernel/windows_directory.h"

#include <cstring>
#include <vector>

#include <windows.h>

#include "win16/dos/disk.h"
#include "win16/dos/dos_path.h"
#include "win16/dos/names83.h"
#include "win16/kernel/environment.h"
#include "win16/kernel/kernel.h"

namespace win16::kernel {

namespace {

// Walks components onto a stack of canonical names; false on a bad name or a climb above
// the root.
bool walk(std::vector<std::string>& names, const std::vector<std::string_view>& components) {
    for (std::string_view component : components) {
        if (component == ".")
            continue;
        if (component == "..") {
            // An empty stack is the root, so one more ".." has nothing to remove and the whole
            // path is refused.
            if (names.empty())
                return false;
            names.pop_back();
            continue;
        }
        std::optional<std::string> name = dos::canonical_name(component);
        if (!name)
            return false;
        names.push_back(std::move(*name));
    }
    return true;
}

} // namespace

std::optional<std::string> absolute_dos_path(const dos::Disk& disk, std::string_view text) {
    std::optional<dos::DosPathText> parsed = dos::split_dos_path(text);
    if (!parsed)
        return std::nullopt;
    int drive = parsed->drive.value_or(disk.current_drive());
    if (!disk.has_drive(drive))
        return std::nullopt;
    std::vector<std::string> names;
    // The current directory goes onto the same stack first, so a leading ".." can remove its
    // names: with C:\WINDOWS current, "..\TEMP" leaves only TEMP and gives "C:\TEMP".
    if (!parsed->rooted) {
        std::string current_text = disk.current_directory(drive);
        std::optional<dos::DosPathText> current = dos::split_dos_path(current_text);
        if (!current || !walk(names, current->components))
            return std::nullopt;
    }
    if (!walk(names, parsed->components))
        return std::nullopt;
    std::string path;
    path.push_back(static_cast<char>('A' + drive));
    path += ":\\";
    // Separators go only between names, so an empty stack leaves "C:\" with its backslash and a
    // longer path ends without one.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            path.push_back('\\');
        path += names[i];
    }
    return path;
}

dos::Expected<std::string, std::string> windows_directory_from(const dos::Disk& disk,
                                                               std::string_view text) {
    const std::string wanted = "the Windows directory must be an absolute DOS path such as "
                               "C:\\WINDOWS on a mapped drive";
    std::optional<dos::DosPathText> parsed = dos::split_dos_path(text);
    // Drive and root are demanded here because absolute_dos_path would fill in a missing one from
    // the current drive and directory.
    if (!parsed || !parsed->drive || !parsed->rooted)
        return dos::failure(wanted + " (not " + std::string(text) + ")");
    if (!disk.has_drive(*parsed->drive))
        return dos::failure("the Windows directory " + std::string(text) + " is on drive " +
                            std::string(1, static_cast<char>('A' + *parsed->drive)) +
                            ":, which is not mapped");
    std::optional<std::string> path = absolute_dos_path(disk, text);
    if (!path)
        return dos::failure(wanted + " (not " + std::string(text) + ")");
    // The limit applies to the canonical path, not the text as typed: "C:\A\..\B" counts as the
    // four characters of "C:\B".
    if (path->size() > dos::max_current_directory)
        return dos::failure("the Windows directory " + std::string(text) +
                            " is longer than a DOS directory can be (64 characters)");
    return *path;
}

std::string default_windows_directory(const dos::Disk& disk) {
    char letter = 'C';
    // Drives are numbered from 0 for A, so 2 is C. With no drives at all the letter stays C.
    if (!disk.has_drive(2)) {
        std::string letters = disk.drive_letters();
        if (!letters.empty())
            letter = letters.front();
    }
    return std::string(1, letter) + ":\\WINDOWS";
}

} // namespace win16::kernel

// A size of 10 for "C:\WINDOWS", which has 10 characters, returns 11 and copies nothing; a size of
// 11 copies the text with its zero and returns 10.
UINT GetWindowsDirectory(LPSTR buffer, UINT size) {
    const std::string& directory =
        win16::kernel::Environment::current().kernel().windows_directory();
    // Too small a buffer gets an empty text and the size it would need, zero included.
    if (buffer == nullptr || size <= directory.size()) {
        if (buffer != nullptr && size > 0)
            buffer[0] = '\0';
        return static_cast<UINT>(directory.size() + 1);
    }
    std::memcpy(buffer, directory.c_str(), directory.size() + 1);
    return static_cast<UINT>(directory.size());
}
