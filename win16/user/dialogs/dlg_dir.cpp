// DlgDirList and DlgDirSelect: a dialog's list box filled from a path specification that
// may name a drive and a directory to enter first, and its selection read back as a
// specification that DlgDirList can enter.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include <msdos.h>
#include <windows.h>

namespace {

bool has_wildcard(const std::string& s) { return s.find_first_of("*?") != std::string::npos; }

// Enters the drive and directory a specification names; returns the file pattern left over,
// or false when the drive or directory cannot be entered. A drive named alone is entered at
// its current directory, which must still be there: a drive whose disk has gone is not
// ready. What fails leaves the current drive as it was.
bool enter_spec(const std::string& spec, std::string& pattern) {
    std::string path = spec;
    pattern = "*.*";
    // A final name with a wildcard is the pattern; anything else names where to go.
    std::size_t cut = path.find_last_of("\\/:");
    std::string last = cut == std::string::npos ? path : path.substr(cut + 1);
    if (has_wildcard(last)) {
        pattern = last;
        path = cut == std::string::npos ? std::string() : path.substr(0, cut + 1);
    }
    int drive_before = dos_getdrive();
    if (path.size() >= 2 && path[1] == ':') {
        int letter = std::toupper(static_cast<unsigned char>(path[0]));
        if (letter < 'A' || letter > 'Z')
            return false;
        // A drive that does not exist leaves the current drive: refuse it.
        char drives[27] = "";
        dos_getdrives(drives, sizeof drives);
        if (std::strchr(drives, letter) == nullptr)
            return false;
        dos_setdrive(letter - 'A' + 1);
        path.erase(0, 2);
    }
    // "sub\" and "C:\WORK\" name a directory as well as "sub" does.
    if (path.size() > 1 && (path.back() == '\\' || path.back() == '/'))
        path.pop_back();
    if (dos_chdir(path.empty() ? "." : path.c_str()) == 0)
        return true;
    dos_setdrive(drive_before);
    return false;
}

} // namespace

int DlgDirList(HWND dialog, LPSTR path_spec, int list_id, int static_id, UINT attributes) {
    std::string spec = path_spec != nullptr && path_spec[0] != '\0' ? path_spec : "*.*";
    std::string pattern;
    if (!enter_spec(spec, pattern))
        return FALSE;
    HWND list = GetDlgItem(dialog, list_id);
    if (list != 0) {
        SendMessage(list, LB_RESETCONTENT, 0, 0);
        SendMessage(list, LB_DIR, static_cast<WPARAM>(attributes & ~DDL_POSTMSGS),
                    reinterpret_cast<LPARAM>(pattern.c_str()));
    }
    if (static_id != 0) {
        char current[DOS_MAX_DIR + 3];
        if (dos_getcwd(current, sizeof current) == 0)
            SetDlgItemText(dialog, static_id, current);
    }
    // The specification is rewritten to the pattern left over, as the platform does, but
    // never longer than what the caller's buffer held.
    if (path_spec != nullptr && pattern.size() <= std::strlen(path_spec))
        std::memcpy(path_spec, pattern.c_str(), pattern.size() + 1);
    return TRUE;
}

BOOL DlgDirSelect(HWND dialog, LPSTR buffer, int list_id) {
    HWND list = GetDlgItem(dialog, list_id);
    LRESULT index = SendMessage(list, LB_GETCURSEL, 0, 0);
    if (buffer == nullptr)
        return FALSE;
    buffer[0] = '\0';
    if (list == 0 || index < 0)
        return FALSE;
    LRESULT length = SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length < 0 || length > 64)
        return FALSE;
    std::string entry(static_cast<std::size_t>(length) + 1, '\0');
    SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(index),
                reinterpret_cast<LPARAM>(entry.data()));
    entry.resize(std::strlen(entry.c_str()));
    std::string out;
    BOOL directory = TRUE;
    if (entry.size() == 5 && entry[0] == '[' && entry[1] == '-' && entry[3] == '-' &&
        entry[4] == ']') {
        out =
            std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(entry[2])))) +
            ":";
    } else if (entry.size() >= 2 && entry.front() == '[' && entry.back() == ']') {
        out = entry.substr(1, entry.size() - 2) + "\\";
    } else {
        out = entry;
        directory = FALSE;
    }
    // An entry is an 8.3 name at most: with its backslash it fits the platform's 13 bytes
    // and any path buffer a program passes.
    std::memcpy(buffer, out.c_str(), out.size() + 1);
    return directory;
}
