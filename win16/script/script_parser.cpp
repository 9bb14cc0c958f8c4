/*
 * Turns script text into steps, and text back into the quoted form that scripts use. parse_script
 * cuts the text at line feeds and hands each line to parse_line, which appends tokens or gives an
 * error. A line with an error adds a ParseError and no step, and reading goes on, so one pass
 * reports every bad line. quote is the reverse of the string branches of parse_line: what it
 * writes reads back as the same characters.
 */
#include <cctype>
#include <charconv>

#include "win16/script/script_parser.h"

namespace win16::user::script {

namespace {

// Tells where a control identifier may stop. A quote mark does not count, so `#12"x"` is refused,
// though a plain word does stop at a quote.
bool ends_word(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Scans once from left to right; each branch moves i past what it took. On false, tokens may still
// hold those read before the mistake, so the caller must not use them.
bool parse_line(std::string_view line, std::vector<Token>& tokens, std::string& error) {
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // Nothing is escaped in this form: "C:\new" keeps its backslash and its n. An empty pair
        // of quotes still gives a string token, with empty text.
        if (c == '"') {
            std::size_t end = line.find('"', i + 1);
            if (end == std::string_view::npos) {
                error = "a double-quoted string is not closed";
                return false;
            }
            tokens.push_back(
                Token{Token::Kind::string, std::string(line.substr(i + 1, end - i - 1)), 0});
            i = end + 1;
            continue;
        }
        if (c == '\'') {
            std::string text;
            std::size_t j = i + 1;
            bool closed = false;
            while (j < line.size()) {
                char d = line[j];
                if (d == '\'') {
                    closed = true;
                    break;
                }
                // A backslash that ends the line has nothing to escape; it is taken as text, and
                // the string is then reported as not closed.
                if (d == '\\' && j + 1 < line.size()) {
                    char e = line[j + 1];
                    switch (e) {
                    case 'n': text += '\n'; break;
                    case 't': text += '\t'; break;
                    case '\\': text += '\\'; break;
                    case '\'': text += '\''; break;
                    case '"': text += '"'; break;
                    default: error = std::string("unknown escape \\") + e; return false;
                    }
                    // Both characters are passed over together, so that an escaped single quote
                    // does not close the string.
                    j += 2;
                    continue;
                }
                text += d;
                ++j;
            }
            if (!closed) {
                error = "a single-quoted string is not closed";
                return false;
            }
            tokens.push_back(Token{Token::Kind::string, text, 0});
            i = j + 1;
            continue;
        }
        // A # that starts a token begins an identifier only before a digit, or before a minus and
        // a digit: #12 and #-1 are identifiers, while "# 12" and "#-x" are comments.
        if (c == '#') {
            std::size_t j = i + 1;
            if (j < line.size() && line[j] == '-')
                ++j;
            if (j < line.size() && std::isdigit(static_cast<unsigned char>(line[j]))) {
                while (j < line.size() && std::isdigit(static_cast<unsigned char>(line[j])))
                    ++j;
                std::string written(line.substr(i, j - i));
                // "#12abc" is no identifier, and no comment either: refused, rather than
                // read as #12 followed by a word.
                if (j < line.size() && !ends_word(line[j])) {
                    std::size_t end = j;
                    while (end < line.size() && !ends_word(line[end]))
                        ++end;
                    error = "not a control identifier: " + std::string(line.substr(i, end - i));
                    return false;
                }
                // A control identifier is a 16-bit word, written either signed (#-1) or
                // unsigned (#65535): both name the same control.
                long id = 0;
                // The # is skipped because from_chars takes only an optional minus and digits. A
                // number too long for a long comes back as an error in ec, so it is refused like
                // one out of range.
                const char* first = written.data() + 1;
                auto read = std::from_chars(first, written.data() + written.size(), id);
                if (read.ec != std::errc() || id < -32768 || id > 65535) {
                    error = "not a control identifier: " + written +
                            " (identifiers are -32768 to 65535)";
                    return false;
                }
                // The number is kept as written, -1 or 65535; same_control_id cuts both to 16 bits
                // when comparing.
                tokens.push_back(Token{Token::Kind::id, written, static_cast<int>(id)});
                i = j;
                continue;
            }
            return true; // a comment runs to the end of the line
        }
        // The character at i is no blank, quote or #, so the word has at least one character and
        // the outer loop moves on. A # further in stays part of the word: a#1 is one word.
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '"' &&
               line[j] != '\'' && line[j] != '\r')
            ++j;
        tokens.push_back(Token{Token::Kind::word, std::string(line.substr(i, j - i)), 0});
        i = j;
    }
    return true;
}

} // namespace

std::vector<Step> parse_script(std::string_view text, std::vector<ParseError>& errors) {
    std::vector<Step> steps;
    int number = 0;
    std::size_t start = 0;
    // Equality lets the empty piece after a last line feed, or an empty text, pass through as a
    // blank line; the break below then ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        std::string_view line = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // Blank, comment and faulty lines count too, so numbers start at 1 and match the script as
        // its writer sees it.
        ++number;
        std::vector<Token> tokens;
        std::string error;
        if (!parse_line(line, tokens, error)) {
            errors.push_back(ParseError{number, error});
        } else if (!tokens.empty()) {
            Step step;
            step.line = number;
            // Without the CR of a CR LF line, so that reports quote the step as it shows.
            std::string_view source = line;
            if (!source.empty() && source.back() == '\r')
                source.remove_suffix(1);
            step.source = std::string(source);
            std::size_t first = 0;
            // Three tokens are needed so that a step remains after the prefix: `in "Notes" menu
            // "&File" "&Open"` keeps the tokens from menu on. A bare `in "Notes"` stays whole,
            // with in as its keyword.
            if (tokens.size() >= 3 && tokens[0].is_word("in") &&
                tokens[1].kind == Token::Kind::string) {
                step.in_title = tokens[1].text;
                first = 2;
            }
            step.tokens.assign(tokens.begin() + static_cast<std::ptrdiff_t>(first), tokens.end());
            // Tested after the prefix is gone, so it works behind `in "TITLE"` as well. With the
            // keyword changed to expect, both forms find the same handler, and negated alone tells
            // the runner to turn the result round.
            if (!step.tokens.empty() && step.tokens[0].is_word("expect-not")) {
                step.negated = true;
                step.tokens[0].text = "expect";
            }
            steps.push_back(std::move(step));
        }
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return steps;
}

std::string quote(std::string_view text) {
    bool plain = true;
    for (char c : text) {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and would
        // pass for control characters.
        if (c == '"' || static_cast<unsigned char>(c) < 0x20)
            plain = false;
    }
    if (plain) {
        std::string out;
        out.reserve(text.size() + 2);
        out += '"';
        out.append(text);
        out += '"';
        return out;
    }
    std::string out = "'";
    for (char c : text) {
        switch (c) {
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        // A backslash does not itself call for single quotes, but inside them it must be doubled:
        // a"b\c is written 'a\"b\\c'. Control characters without a case here go out unchanged, and
        // parse_line takes them back the same way.
        case '\\': out += "\\\\"; break;
        case '\'': out += "\\'"; break;
        case '"': out += "\\\""; break;
        default: out += c; break;
        }
    }
    out += "'";
    return out;
}

} // namespace win16::user::script
