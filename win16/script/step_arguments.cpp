// The check of every step's arguments before a script plays: a step with a word where a
// number belongs, a key that has no name, a style that does not exist or a size that no
// screen takes is refused with the rest of the script's mistakes, before the program has
// acted on anyone's files.
#include <algorithm>
#include <charconv>

#include "win16/script/scripted_user.h"

namespace win16::user::script {

namespace {

bool whole_number(const std::string& text, long least, long most, long& value) {
    auto read = std::from_chars(text.data(), text.data() + text.size(), value);
    return read.ec == std::errc() && read.ptr == text.data() + text.size() && value >= least &&
           value <= most;
}

// A token as the script wrote it: a string in quotes (its control characters escaped, so
// that a mistake's report stays one line), a word or #ID as it stands.
std::string shown(const Token& token) {
    return token.kind == Token::Kind::string ? quote(token.text) : token.text;
}

// How many tokens an argument of this kind takes.
std::size_t width(Arg kind) { return kind == Arg::place || kind == Arg::size ? 2 : 1; }

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names)
        out += (out.empty() ? "" : ", ") + name;
    return out;
}

// The problem with one argument, starting at tokens[at], or nothing.
std::optional<std::string> check_one(const Step& step, std::size_t at, Arg kind,
                                     const ScriptLimits& limits) {
    const Token& token = step.tokens[at];
    switch (kind) {
    case Arg::control: return std::nullopt;
    case Arg::text:
    case Arg::file:
        if (token.kind == Token::Kind::id)
            return "a text, not a control identifier: " + token.text;
        if (kind == Arg::file && token.text.empty())
            return std::string("the name of a file, not an empty text");
        return std::nullopt;
    case Arg::key:
        if (!ScriptedUser::key_named(token.text))
            return "not a key name: " + shown(token) +
                   " (Enter, Escape, Tab, Space, Up, Down, Left, Right, Home, End, PageUp, "
                   "PageDown, Insert, Delete, Backspace, F1 to F12 or a character, after any of "
                   "Alt+, Ctrl+ and Shift+)";
        return std::nullopt;
    case Arg::style:
        if (!parse_message_box_style(token.text))
            return "not a message box style: " + shown(token);
        return std::nullopt;
    case Arg::place: {
        const Token& y = step.tokens[at + 1];
        long value = 0;
        if (!whole_number(token.text, 0, max_screen_pixels, value) ||
            !whole_number(y.text, 0, max_screen_pixels, value))
            return "not a place: " + shown(token) + " " + shown(y) +
                   " (a column and a row, each a whole number from 0)";
        return std::nullopt;
    }
    case Arg::size: {
        const Token& down = step.tokens[at + 1];
        long value = 0;
        if (!whole_number(token.text, 1, limits.largest_screen_side, value) ||
            !whole_number(down.text, 1, limits.largest_screen_side, value))
            return "not a size: " + shown(token) + " " + shown(down) + " (" +
                   (limits.pixels ? "width and height" : "columns and rows") + " are each 1 to " +
                   std::to_string(limits.largest_screen_side) + (limits.pixels ? " pixels" : "") +
                   ")";
        return std::nullopt;
    }
    case Arg::exit_code: {
        long value = 0;
        if (!whole_number(token.text, -2147483647L - 1, 2147483647L, value))
            return "not an exit code: " + shown(token) + " (a whole number)";
        return std::nullopt;
    }
    case Arg::call:
        if (std::find(limits.calls.begin(), limits.calls.end(), token.text) != limits.calls.end())
            return std::nullopt;
        if (limits.calls.empty())
            return std::string("only a C++ test has checks to call");
        return "no check named " + shown(token) + " (there are " + joined(limits.calls) + ")";
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> check_arguments(const Step& step, std::size_t first,
                                           const Signature& signature, const ScriptLimits& limits) {
    const std::string usage = " (" + signature.usage + ")";
    std::size_t at = first;
    for (Arg kind : signature.required) {
        if (step.tokens.size() < at + width(kind))
            return "too few arguments" + usage;
        if (auto problem = check_one(step, at, kind, limits))
            return problem;
        at += width(kind);
    }
    for (Arg kind : signature.optional) {
        if (step.tokens.size() < at + width(kind))
            break;
        if (auto problem = check_one(step, at, kind, limits))
            return problem;
        at += width(kind);
    }
    for (; at < step.tokens.size(); ++at) {
        if (!signature.more_texts)
            return "one argument too many: " + shown(step.tokens[at]) + usage;
        if (auto problem = check_one(step, at, Arg::text, limits))
            return problem;
    }
    return std::nullopt;
}

std::optional<std::string> StepRegistry::check(const Step& step, const ScriptLimits& limits) const {
    const Entry* e = entry(step);
    if (e == nullptr)
        return "unknown step: " + step.source;
    std::size_t first = std::count(e->key.begin(), e->key.end(), ' ') + 1;
    std::string name = step.negated ? "expect-not" + e->key.substr(6) : e->key;
    if (auto problem = check_arguments(step, first, e->signature, limits))
        return name + ": " + *problem;
    return std::nullopt;
}

} // namespace win16::user::script
