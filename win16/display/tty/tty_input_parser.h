// Terminal input as events: pure functions over the bytes a terminal sends, with no I/O,
// so that keys, escape sequences and mouse reports can be checked from tables.
//
// Sequences understood: xterm's CSI and SS3 keys with their modifier parameter
// (https://invisible-island.net/xterm/ctlseqs/ctlseqs.html, "PC-Style Function Keys"),
// the rxvt and Linux console forms of the function keys, CSI u and modifyOtherKeys key
// reports, SGR mouse reports (mode 1006) and the older X10 form, UTF-8 text, control
// bytes as Ctrl combinations, and Escape prefixes and the eighth bit (a byte that begins
// no well-formed UTF-8 character) as Alt combinations.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "win16/user/driver.h"

namespace win16::display::tty {

using InputWhat = decltype(user::InputEvent::what);

// What the parser keeps between reports: the X10 mouse form does not say which button
// was released.
struct MouseState {
    user::MouseButton pressed = user::MouseButton::left;
};

struct ParseStep {
    enum class Status : std::uint8_t {
        event,      // an event was read
        ignored,    // a sequence was read that means nothing here
        incomplete, // the bytes may be the start of a longer sequence: wait for more
    };
    Status status = Status::incomplete;
    std::size_t consumed = 0;
    std::optional<InputWhat> what;
    // An ignored control sequence too long for any key, whose end has not come yet: the
    // bytes of its parameters that follow belong to it too, up to its final byte.
    bool rest_follows = false;
};

// Reads the sequence at the front of bytes. Mouse positions become the top-left pixel of
// the cell, for cells of the size given. When at_end is set no more bytes are coming
// soon (the escape delay has passed), so a prefix counts as what it is: a lone Escape is
// the Escape key, "ESC [" is Alt+[. With at_end the result is never incomplete; without
// it, consumed is 0 whenever it is.
ParseStep parse_input(std::string_view bytes, bool at_end, gdi::Size cell, MouseState& mouse);

// Collects bytes as they arrive and turns them into events. A sequence split over two
// reads waits in the parser until the rest comes or flush() is called.
class InputParser {
public:
    explicit InputParser(gdi::Size cell = {8, 16}) : cell_(cell) {}

    // Appends the events that the bytes complete.
    void feed(std::string_view bytes, std::vector<InputWhat>& out);
    // No more bytes came within the escape delay: what waits is taken as typed.
    void flush(std::vector<InputWhat>& out);
    bool pending() const { return !buffer_.empty(); }
    std::size_t pending_size() const { return buffer_.size(); }

private:
    void parse(bool at_end, std::vector<InputWhat>& out);

    gdi::Size cell_;
    MouseState mouse_;
    std::string buffer_;
    bool skipping_ = false; // in the rest of a sequence too long for any key
};

} // namespace win16::display::tty
