// One line of a user script, split into its words, strings and control identifiers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace win16::user::script {

struct Token {
    enum class Kind { word, string, id };
    Kind kind = Kind::word;
    std::string text; // the word, or the string's characters
    int id = 0;       // for #ID
    bool is_word(std::string_view w) const { return kind == Kind::word && text == w; }
};

// A window's control identifier is a 16-bit word: #-1 and #65535 both name the control
// whose identifier is 0xFFFF.
inline bool same_control_id(unsigned window_id, int written) {
    return static_cast<std::uint16_t>(window_id) == static_cast<std::uint16_t>(written);
}

struct Step {
    int line = 0;
    std::string source; // the line as written, for reports
    // `in "TITLE" STEP`: the window the step acts on instead of the one with the input.
    std::optional<std::string> in_title;
    bool negated = false;      // expect-not
    std::vector<Token> tokens; // the step itself, from its keyword on
};

struct ParseError {
    int line = 0;
    std::string message;
};

// Splits a script into steps. Blank lines and comments give no step.
std::vector<Step> parse_script(std::string_view text, std::vector<ParseError>& errors);

// A string as scripts and transcripts write it: in double quotes when it holds no double
// quote and no control character, otherwise in single quotes with escapes.
std::string quote(std::string_view text);

} // namespace win16::user::script
