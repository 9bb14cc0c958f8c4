// A help file as the engine reads it: plain text with a title, an optional preface and
// topics, each topic a heading and its blocks. FORMAT.md describes the text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace win16::help {

struct HelpBlock {
    // A paragraph is wrapped to the window; a verbatim line keeps its blanks.
    enum class Kind { paragraph, verbatim, blank };
    Kind kind = Kind::paragraph;
    std::string text;
    friend bool operator==(const HelpBlock&, const HelpBlock&) = default;
};

struct HelpTopic {
    std::string heading;
    std::vector<HelpBlock> blocks;
    friend bool operator==(const HelpTopic&, const HelpTopic&) = default;
};

struct HelpDocument {
    std::string title;              // empty: the engine names the window after the file
    std::vector<HelpBlock> preface; // what comes before the first topic
    std::vector<HelpTopic> topics;
};

// Reads a help text. Every text reads (lines that are not directives are text); what makes
// a file unusable is checked before, by is_help_text.
HelpDocument parse_help_text(std::string_view text);

// False for what plainly is no text (a NUL byte in it): a binary file named like a help
// file shows a message rather than a screen of noise.
bool is_help_text(std::string_view text);

} // namespace win16::help
