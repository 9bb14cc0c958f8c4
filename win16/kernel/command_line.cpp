/*
 * Scans the text once, gathering characters into a word until an unquoted blank or the end closes
 * it.
 */
#include "win16/kernel/command_line.h"

namespace win16::kernel {

std::vector<std::string> split_command_line(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    bool in_word = false;
    bool quoted = false;
    for (char c : text) {
        if (c == '"') {
            quoted = !quoted;
            // An empty pair of quotes still makes an empty word.
            in_word = true;
        } else if (!quoted && (c == ' ' || c == '\t')) {
            if (in_word)
                words.push_back(std::move(word));
            // A moved-from string has unspecified contents.
            word.clear();
            in_word = false;
        } else {
            word.push_back(c);
            in_word = true;
        }
    }
    if (in_word)
        words.push_back(std::move(word));
    return words;
}

} // namespace win16::kernel
