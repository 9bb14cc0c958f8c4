/*
 * Turns drive options into a table from drive index to host folder. An option is first checked for
 * its form alone; the host is asked about the folder only when the map is made. Making the map
 * stops at the first bad drive with a message for the user, so a map that comes back has at least
 * one drive, each on a folder that existed then.
 */
#include "win16/dos/drive_map.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace win16::dos {

namespace {

struct FreeDeleter {
    void operator()(char* p) const { std::free(p); }
};

std::string home_folder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return home;
    if (const passwd* user = getpwuid(getuid()); user != nullptr && user->pw_dir != nullptr)
        return user->pw_dir;
    return {};
}

std::string describe(char letter) { return std::string("drive ") + letter + ":"; }

} // namespace

Expected<DriveSpec, std::string> parse_drive_option(std::string_view text) {
    auto bad = [&] {
        return failure("--drive expects LETTER:=FOLDER, such as C:=/home/me; got \"" +
                       std::string(text) + "\"");
    };
    // Four characters are the least that leave a folder after ":=", so "C:=" is refused here.
    if (text.size() < 4 || text[1] != ':' || text[2] != '=')
        return bad();
    char letter = text[0];
    // Upper case is settled here because making the map refuses lower-case letters.
    if (letter >= 'a' && letter <= 'z')
        letter = static_cast<char>(letter - 'a' + 'A');
    if (letter < 'A' || letter > 'Z')
        return bad();
    return DriveSpec{letter, std::string(text.substr(3))};
}

Expected<DriveMap, std::string> DriveMap::make(const std::vector<DriveSpec>& drives) {
    std::vector<DriveSpec> given = drives;
    if (given.empty()) {
        std::string home = home_folder();
        if (home.empty())
            return failure(std::string("drive C: has no folder: HOME is not set"));
        // With no drives given, C: is the home folder and Z: the host's root, and both go through
        // the same checks as given ones.
        given = {DriveSpec{'C', home}, DriveSpec{'Z', "/"}};
    }
    DriveMap map;
    for (const DriveSpec& drive : given) {
        if (drive.letter < 'A' || drive.letter > 'Z')
            return failure(std::string("drive letters run from A to Z"));
        int index = drive.letter - 'A';
        if (map.folders_[index])
            return failure(describe(drive.letter) + " is given twice");
        if (drive.folder.empty())
            return failure(describe(drive.letter) + " has an empty folder name");
        // The stored folder is absolute with its links followed, so a relative name is fixed
        // against the working directory of this moment.
        std::unique_ptr<char, FreeDeleter> resolved(realpath(drive.folder.c_str(), nullptr));
        if (!resolved) {
            // Kept before the messages are built, since the string work could change errno.
            int error = errno;
            if (error == ENOENT)
                return failure(describe(drive.letter) + " folder " + drive.folder +
                               " does not exist");
            return failure(describe(drive.letter) + " folder " + drive.folder + ": " +
                           std::strerror(error));
        }
        struct stat st;
        if (::stat(resolved.get(), &st) != 0 || !S_ISDIR(st.st_mode))
            return failure(describe(drive.letter) + " folder " + drive.folder + " is not a folder");
        map.folders_[index] = std::string(resolved.get());
    }
    return map;
}

int DriveMap::count() const {
    int n = 0;
    for (const auto& folder : folders_)
        n += folder ? 1 : 0;
    return n;
}

// The lowest mapped letter's index: 2 when only C: and Z: are mapped, -1 for a map with no drives.
int DriveMap::first() const {
    for (int i = 0; i < drive_count_max; ++i) {
        if (folders_[i])
            return i;
    }
    return -1;
}

} // namespace win16::dos
