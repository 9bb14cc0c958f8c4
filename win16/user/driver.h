// The display driver interface: everything the window system needs of a display, and
// nothing more. The headless display, the terminal, the offscreen display and the window
// display implement it; nothing above this interface knows which one runs.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <windows.h>

#include "win16/gdi/canvas.h"
#include "win16/gdi/geometry.h"
#include "win16/gdi/icon.h"

namespace win16::user {

class Style;
class TextScreen;

// Sizes the display decides, in pixels. Window rectangles keep the pixels asked for; where
// a display shows them on a grid of its own, its style says how (Style::shown_rect).
struct Metrics {
    gdi::Size char_size{8, 16}; // average character of the system font: the dialog base units
    int caption_height = 16;
    int menu_height = 16;
    int border_width = 8; // WS_BORDER
    int border_height = 16;
    int dlgframe_width = 8; // dialog frames
    int dlgframe_height = 16;
    int frame_width = 8; // sizing frames
    int frame_height = 16;
    int vscroll_width = 8;
    int hscroll_height = 16;
    int vscroll_arrow_height = 16;
    int hscroll_arrow_width = 8;
    int icon_width = 32;
    int icon_height = 32;
    int cursor_width = 8;
    int cursor_height = 16;
    int caption_button_width = 24; // a caption's minimize or maximize box (SM_CXSIZE)
    int icon_spacing_x = 80;
    int icon_spacing_y = 64;
    int list_item_height = 16;
    int list_column_width = 128; // multi-column list boxes without LB_SETCOLUMNWIDTH
    int min_track_width = 112;
    int min_track_height = 48;
    unsigned double_click_ms = 500;
    // Two presses make a double click only when they are less than this far apart in each
    // direction: a display whose presses come on a grid gives one square of it (so the
    // neighbouring row never counts); one of pixels, a few pixels.
    int double_click_dx = 8;
    int double_click_dy = 16;
};

enum class MouseButton : std::uint8_t { left, right, middle };

struct Modifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    friend bool operator==(const Modifiers&, const Modifiers&) = default;
};

// A key as the keyboard gives it: its virtual key and the character it types, if any
// (an ANSI character; 0 for keys that type nothing).
struct KeyEvent {
    UINT vk = 0;
    char ch = 0;
    Modifiers mods;
};

struct MouseEvent {
    enum class Action : std::uint8_t { move, press, release, wheel };
    Action action = Action::move;
    MouseButton button = MouseButton::left;
    gdi::Point at; // screen pixels
    int wheel = 0; // notches; positive away from the user
    Modifiers mods;
};

// The most columns and rows a screen of cells that a user chooses may have, and the most
// pixels across and down for a pixel display.
inline constexpr int max_screen_side = 1000;
inline constexpr int max_screen_pixels = 16384;

struct ResizeEvent {
    gdi::Size size; // the new screen size in pixels
};

// The display is gone (the terminal hung up, say): the environment ends the program.
struct HangupEvent {};

struct InputEvent {
    std::variant<KeyEvent, MouseEvent, ResizeEvent, HangupEvent> what;
    // When it happened, in milliseconds of the environment's clock. Double clicks and
    // GetMessageTime use this, so a scripted user can give its own timing.
    std::uint32_t time = 0;
};

class Driver {
public:
    virtual ~Driver() = default;

    virtual std::string_view name() const = 0;
    virtual const Metrics& metrics() const = 0;
    virtual Style& style() = 0;
    virtual gdi::Canvas& canvas() = 0;
    virtual gdi::Size screen_size() const = 0;

    // Waits up to the timeout for input and appends what arrived. A display without input
    // of its own (headless) just returns.
    virtual void wait_input(std::chrono::milliseconds timeout, std::vector<InputEvent>& events) = 0;
    // Shows what has been drawn since the last call.
    virtual void present() = 0;
    virtual void beep() = 0;
    virtual void set_cursor(gdi::CursorShape shape) = 0;
    // Called now and then while the program holds the wait cursor without returning to its
    // message loop (a long copy), so the display can show that it is busy.
    virtual void busy_tick() {}
    // The caption of the program's frame (the bottom-most top-level window with a caption
    // and no owner), in the ANSI set, each time it is painted with a text other than the
    // last one told; a display in a window of the desktop shows it as that window's title.
    virtual void set_caption(std::string_view /*ansi_text*/) {}
    // Where the busy state shows while the wait cursor is set: the pointer's place, and the
    // caption of the window the user waits on (empty when there is none). Told just before
    // the wait cursor is set.
    virtual void set_busy_places(gdi::Point /*pointer*/, gdi::Rect /*caption*/) {}
    // Shows the outline of a window being moved or sized, a screen rectangle drawn within
    // the clip (an empty rectangle takes it away). False where the display draws none: the
    // window then follows the pointer itself.
    virtual bool show_outline(const gdi::Rect& /*rect*/, const gdi::Rect& /*clip*/) {
        return false;
    }
    // Changes the screen's size where the display can (a scripted user's `resize`), in the
    // display's own units: columns and rows of a display of cells, pixels of a pixel
    // display. Each side is from 1 to largest_screen_side(); the caller then tells the
    // window system with a ResizeEvent.
    virtual void resize_screen(int /*across*/, int /*down*/) {}
    // The signal that asked the program to end (the display then hangs up), or 0.
    virtual int end_signal() const { return 0; }
    // Whether a person at the display can bring input at any moment (a terminal, a window
    // of the desktop): a scripted user's waiting step then waits for it too.
    virtual bool takes_outside_input() const { return false; }
    // Gives the screen and the input back to the host now, for a process that ends at
    // once; the display shows nothing more.
    virtual void release() {}
    // The largest side resize_screen takes, in the unit of the display's size.
    virtual int largest_screen_side() const { return max_screen_side; }
    // Whether the screen is pixels rather than character cells: screenshots can be taken.
    virtual bool draws_pixels() const { return false; }
    // Writes the screen as a PNG file; on failure, or where the display has no pixels,
    // says why.
    virtual std::optional<std::string> screenshot(const std::string& /*path*/) {
        return "a screenshot needs a pixel display (--display offscreen or --display window)";
    }
    // A display that shows its screen as rows of characters gives them here; others give
    // null (a dump then lists the windows with their rectangles).
    virtual TextScreen* text_screen() { return nullptr; }
};

// What a display of character cells offers beyond the driver interface.
class TextScreen {
public:
    virtual ~TextScreen() = default;
    // The screen as text, one line per row, for dumps and failure reports.
    virtual std::string screen_text() const = 0;
};

} // namespace win16::user
