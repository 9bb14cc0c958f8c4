// The user-script parser and the command-line options on any bytes. Properties: every
// step keeps the line it came from, in order, and never is empty; every mistake is reported
// as one line naming its line, in line order; a text written as the transcript quotes it
// reads back as the same text; options are either refused with a message or within their
// bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "win16/boot/options.h"
#include "win16/script/script_parser.h"
#include "win16/script/scripted_user.h"
#include "win16/user/driver.h"

namespace script = win16::user::script;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);

    std::vector<script::ParseError> errors;
    std::vector<script::Step> steps = script::parse_script(bytes, errors);
    int lines = 1;
    for (char c : bytes)
        lines += c == '\n';
    int last = 0;
    for (const script::Step& step : steps) {
        FUZZ_CHECK(step.line > last && step.line <= lines, "steps out of line order");
        FUZZ_CHECK(!step.tokens.empty(), "a step without a word");
        FUZZ_CHECK(step.source.find('\n') == std::string::npos, "a step's source runs over a line");
        last = step.line;
    }
    for (const script::ParseError& e : errors) {
        FUZZ_CHECK(e.line >= 1 && e.line <= lines, "an error on a line the script has not");
        FUZZ_CHECK(!e.message.empty(), "an error that says nothing");
    }

    // Every step's arguments are checked on any bytes, and the report of the mistakes has
    // one "line N: ..." line for each, in line order.
    std::string report;
    script::ScriptedUser::parse(bytes, report);
    int reported = 0;
    for (std::size_t at = 0; at < report.size();) {
        std::size_t end = report.find('\n', at);
        FUZZ_CHECK(end != std::string::npos, "a report that does not end its last line");
        std::string_view mistake = std::string_view(report).substr(at, end - at);
        FUZZ_CHECK(mistake.rfind("line ", 0) == 0, "a report line that names no line");
        int line = std::atoi(std::string(mistake.substr(5, 12)).c_str());
        FUZZ_CHECK(line >= reported && line >= 1 && line <= lines, "mistakes out of line order");
        reported = line;
        at = end + 1;
    }

    // Any text, quoted as transcripts quote it, reads back as itself.
    std::string text(bytes.substr(0, bytes.find('\n')));
    std::vector<script::ParseError> quoted_errors;
    std::vector<script::Step> quoted =
        script::parse_script("type " + script::quote(text), quoted_errors);
    FUZZ_CHECK(quoted_errors.empty(), "a quoted text does not parse");
    FUZZ_CHECK(quoted.size() == 1 && quoted[0].tokens.size() == 2,
               "a quoted text is not one string");
    FUZZ_CHECK(quoted[0].tokens[1].text == text, "a quoted text reads back as another");

    // The command line: arguments split at NUL bytes.
    std::vector<std::string> arguments(1);
    for (char c : bytes) {
        if (c == '\0')
            arguments.emplace_back();
        else
            arguments.back() += c;
    }
    win16::boot::ParsedOptions parsed = win16::boot::parse_options(arguments);
    if (parsed.error) {
        FUZZ_CHECK(!parsed.error->empty(), "an option refused without a word");
    } else {
        const win16::boot::Options& o = parsed.options;
        FUZZ_CHECK(o.columns >= 1 && o.rows >= 1 && o.columns <= win16::user::max_screen_pixels &&
                       o.rows <= win16::user::max_screen_pixels,
                   "a screen size out of bounds");
        FUZZ_CHECK(!o.display.empty(), "no display chosen");
    }
    return 0;
}
