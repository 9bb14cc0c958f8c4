// The terminal's input parser on any bytes a terminal, a paste or a line noise may send.
// Properties: every step makes progress and stays inside the bytes; once the escape delay
// has passed nothing waits; what waits for more is short (a garbled sequence cannot hold
// memory); mouse reports land on the screen's side of the origin; the same bytes give the
// same events however the reads split them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "win16/display/tty/tty_input_parser.h"

using win16::display::tty::InputParser;
using win16::display::tty::InputWhat;
using win16::display::tty::MouseState;
using win16::display::tty::ParseStep;

namespace {

// The longest sequence a terminal sends for one event is far below this.
constexpr std::size_t longest_pending = 256;

bool same(const InputWhat& a, const InputWhat& b) {
    if (a.index() != b.index())
        return false;
    if (auto* k = std::get_if<win16::user::KeyEvent>(&a)) {
        const auto& l = std::get<win16::user::KeyEvent>(b);
        return k->vk == l.vk && k->ch == l.ch && k->mods == l.mods;
    }
    if (auto* m = std::get_if<win16::user::MouseEvent>(&a)) {
        const auto& n = std::get<win16::user::MouseEvent>(b);
        return m->action == n.action && m->button == n.button && m->at.x == n.at.x &&
               m->at.y == n.at.y && m->wheel == n.wheel && m->mods == n.mods;
    }
    return true;
}

void check_events(const std::vector<InputWhat>& events) {
    for (const InputWhat& what : events) {
        if (auto* m = std::get_if<win16::user::MouseEvent>(&what))
            FUZZ_CHECK(m->at.x >= 0 && m->at.y >= 0, "a mouse report left of or above the screen");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // Step by step, as the driver reads a buffer.
    for (bool at_end : {false, true}) {
        MouseState mouse;
        std::string_view rest = bytes;
        while (!rest.empty()) {
            ParseStep step = win16::display::tty::parse_input(rest, at_end, {8, 16}, mouse);
            if (step.status == ParseStep::Status::incomplete) {
                FUZZ_CHECK(!at_end, "incomplete after the escape delay");
                FUZZ_CHECK(step.consumed == 0, "an incomplete step consumed bytes");
                break;
            }
            FUZZ_CHECK(step.consumed > 0 && step.consumed <= rest.size(),
                       "a step made no progress");
            FUZZ_CHECK(step.status == ParseStep::Status::event ? step.what.has_value()
                                                               : !step.what.has_value(),
                       "an event without what, or what without an event");
            rest.remove_prefix(step.consumed);
        }
    }

    // All at once, and one byte a read: the same events.
    std::vector<InputWhat> whole, split;
    InputParser at_once;
    at_once.feed(bytes, whole);
    at_once.flush(whole);
    FUZZ_CHECK(!at_once.pending(), "bytes left after a flush");
    InputParser bytewise;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytewise.feed(bytes.substr(i, 1), split);
        // What waits is a sequence still coming in, never a growing heap of bytes.
        FUZZ_CHECK(bytewise.pending_size() <= longest_pending,
                   "the parser holds a long run of bytes");
    }
    bytewise.flush(split);
    check_events(whole);
    FUZZ_CHECK(whole.size() == split.size(), "split reads gave another number of events");
    for (std::size_t i = 0; i < whole.size(); ++i)
        FUZZ_CHECK(same(whole[i], split[i]), "split reads gave another event");
    return 0;
}
