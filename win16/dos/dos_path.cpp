/*
 * Takes a DOS path apart from the outside in: the drive, the leading separator, the trailing one,
 * then the components between. Each step trims the same view, so what remains decides the next
 * step. The components point into the caller's text, which must outlive them.
 */
#include "win16/dos/dos_path.h"

namespace win16::dos {

namespace {

bool is_separator(char c) { return c == '\\' || c == '/'; }

} // namespace

std::optional<DosPathText> split_dos_path(std::string_view text) {
    DosPathText path;
    if (text.size() >= 2 && text[1] == ':') {
        char letter = text[0];
        if (letter >= 'a' && letter <= 'z')
            path.drive = letter - 'a';
        else if (letter >= 'A' && letter <= 'Z')
            path.drive = letter - 'A';
        else
            return std::nullopt;
        text.remove_prefix(2);
    } else if (text.empty()) {
        return std::nullopt;
    }
    if (!text.empty() && is_separator(text.front())) {
        path.rooted = true;
        text.remove_prefix(1);
    }
    if (!text.empty() && is_separator(text.back())) {
        path.trailing_separator = true;
        text.remove_suffix(1);
        if (text.empty())
            return std::nullopt; // "\\": two separators in a row
    }
    // "C:" ends here with a drive and no root, and "\" ends here rooted, with no trailing
    // separator noted.
    if (text.empty())
        return path;
    for (;;) {
        std::size_t end = 0;
        while (end < text.size() && !is_separator(text[end]))
            ++end;
        std::string_view component = text.substr(0, end);
        if (component.empty() || component.find(':') != std::string_view::npos)
            return std::nullopt;
        path.components.push_back(component);
        if (end == text.size())
            break;
        text.remove_prefix(end + 1);
        // Reached when the text ended in two separators: of "A\\" one was trimmed above, and the
        // other leaves nothing after "A".
        if (text.empty())
            return std::nullopt;
    }
    return path;
}

} // namespace win16::dos
