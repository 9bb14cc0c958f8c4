// How the elements of the window system look, and where their parts lie. Controls, menus
// and frames keep their state and behaviour in user/; a display's style draws them onto
// its canvas (in character cells, or later in pixels). All rectangles are screen pixels.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <windows.h>

#include "win16/gdi/canvas.h"
#include "win16/gdi/geometry.h"
#include "win16/gdi/icon.h"

namespace win16::gdi {
class Objects;
}

namespace win16::user {

using gdi::Canvas;
using gdi::Point;
using gdi::Rect;
using gdi::Size;

// What decides a window's non-client area.
struct FrameSpec {
    Rect window; // the window rectangle
    DWORD style = 0;
    DWORD ex_style = 0;
    bool has_menu = false; // a menu bar under the caption
    int menu_height = 0;   // its height, as the menu bar's layout needs
    bool minimized = false;
    bool maximized = false;
};

// Where the parts of the non-client area lie; an absent part is an empty rectangle.
struct FrameParts {
    Rect client;
    Rect caption;
    Rect sysmenu_box;
    Rect minimize_box;
    Rect maximize_box;
    Rect menu_bar;
    Rect vscroll;
    Rect hscroll;
    Rect size_box; // the corner between two scroll bars
};

struct FrameLook {
    std::string_view title;
    bool active = false;
    bool enabled = true;
    const gdi::Icon* icon = nullptr; // shown by a minimized window
};

struct MenuItemLook {
    // What a menu bar entry is: an item with a text, or one of the boxes that a maximized
    // child window lends to the bar (its system menu at the left end, its restore box at
    // the right end).
    enum class Kind : std::uint8_t { text, system_box, restore_box };
    std::string_view text; // with its '&' mnemonic; a leading '\b' puts it at the bar's right end
    Kind kind = Kind::text;
    bool separator = false;
    bool grayed = false;
    bool checked = false;
    bool highlighted = false;
    bool has_popup = false;
    bool right_aligned = false; // stands at the bar's right end (MF_HELP, a leading '\b')
};

struct ButtonLook {
    std::string_view text;
    bool is_default = false;
    bool focused = false;
    bool pressed = false;
    bool enabled = true;
};

struct StaticLook {
    std::string_view text;
    DWORD style = 0; // SS_LEFT, SS_CENTER, SS_RIGHT, SS_NOPREFIX...
    bool enabled = true;
    COLORREF background = gdi::CLR_NONE;
};

struct EditLook {
    std::string_view text; // the whole text
    int scroll = 0;        // index of the first character shown
    int caret = 0;
    int selection_start = 0;
    int selection_end = 0;
    bool focused = false;
    bool enabled = true;
    bool password = false;
};

struct ListItemLook {
    std::string_view text;
    bool selected = false;
    bool caret = false; // the item with the focus rectangle, shown while the list has the focus
    bool enabled = true;
};

struct ScrollBarLook {
    bool vertical = true;
    int position = 0;
    int minimum = 0;
    int maximum = 0;
    bool enabled = true;
    int pressed_part = -1; // one of the ScrollParts' indices, or -1
};

struct ScrollParts {
    enum Part { arrow_back = 0, arrow_forward, track_back, track_forward, thumb };
    Rect arrow_back_rect;
    Rect arrow_forward_rect;
    Rect track; // between the arrows
    Rect thumb_rect;
};

// A dialog's control as the style fits it to what the display shows (Style::fit_dialog).
struct DialogControlLook {
    enum class Kind : std::uint8_t {
        other,     // keeps its size (lists, icons): only overlaps move it
        group_box, // frames other controls
        text,      // a static text that wraps
        text_line, // a static text on one line
        edit_line, // a one-line field: it shows its text on one row
        edit,      // a multi-line field
        push_button,
        mark_button, // a check box or radio button: a mark before its text
    };
    enum class Align : std::uint8_t { left, centre, right };
    Kind kind = Kind::other;
    Align align = Align::left;
    std::string text; // as shown: a button's without its '&' prefix, a text line's first line
    Rect rect;        // in screen pixels; the style may change it
};

enum class MessageBoxIcon : std::uint8_t { none, hand, question, exclamation, asterisk };

class Style {
public:
    virtual ~Style() = default;

    // The system colours it paints in: the window system hands over the scheme of its
    // graphics objects when it starts on the display; until then, the default scheme.
    void use_colours(const gdi::Objects* scheme) { scheme_ = scheme; }
    COLORREF system_colour(int index) const;

    // Non-client areas.
    virtual FrameParts layout_frame(const FrameSpec& spec) const = 0;
    virtual int hit_test_frame(const FrameSpec& spec, const FrameParts& parts, Point at) const = 0;
    virtual void paint_frame(Canvas& canvas, const Rect& clip, const FrameSpec& spec,
                             const FrameParts& parts, const FrameLook& look) = 0;
    // The size of a minimized window (its icon and title).
    virtual Size minimized_size() const = 0;

    // Menus. layout_* give one rectangle per item.
    virtual std::vector<Rect> layout_menu_bar(const Rect& bar,
                                              std::span<const MenuItemLook> items) const = 0;
    virtual int menu_bar_height(int width, std::span<const MenuItemLook> items) const = 0;
    virtual void paint_menu_bar(Canvas& canvas, const Rect& clip, const Rect& bar,
                                std::span<const MenuItemLook> items,
                                std::span<const Rect> item_rects) = 0;
    virtual Size popup_size(std::span<const MenuItemLook> items) const = 0;
    virtual std::vector<Rect> layout_popup(const Rect& popup,
                                           std::span<const MenuItemLook> items) const = 0;
    virtual void paint_popup(Canvas& canvas, const Rect& clip, const Rect& popup,
                             std::span<const MenuItemLook> items,
                             std::span<const Rect> item_rects) = 0;

    // Controls.
    virtual void paint_button(Canvas& canvas, const Rect& clip, const Rect& rect,
                              const ButtonLook& look) = 0;
    virtual void paint_static(Canvas& canvas, const Rect& clip, const Rect& rect,
                              const StaticLook& look) = 0;
    virtual void paint_edit(Canvas& canvas, const Rect& clip, const Rect& rect,
                            const EditLook& look) = 0;
    // Where an edit box's text shows, and the room its caret takes after the last
    // character; the edit control measures its text against them.
    virtual Rect edit_text_area(const Rect& rect) const = 0;
    virtual int edit_caret_width() const = 0;
    // The character index under a point of an edit box, given its first shown character.
    virtual int edit_index_at(const Rect& rect, int scroll, std::string_view text,
                              Point at) const = 0;
    virtual void paint_list_background(Canvas& canvas, const Rect& clip, const Rect& rect,
                                       bool enabled) = 0;
    virtual void paint_list_item(Canvas& canvas, const Rect& clip, const Rect& rect,
                                 const ListItemLook& look) = 0;
    virtual ScrollParts layout_scroll_bar(const Rect& rect, const ScrollBarLook& look) const = 0;
    virtual void paint_scroll_bar(Canvas& canvas, const Rect& clip, const Rect& rect,
                                  const ScrollBarLook& look) = 0;

    // Message boxes.
    virtual void paint_message_icon(Canvas& canvas, const Rect& clip, const Rect& rect,
                                    MessageBoxIcon icon) = 0;
    virtual Size message_icon_size() const = 0;
    // The lines of a text wrapped to a width, and the size they take.
    virtual std::vector<std::string> wrap_text(std::string_view text, int width) const = 0;
    // A jump of a help window: its text underlined, on a background (CLR_NONE: none).
    virtual void paint_link(Canvas& canvas, const Rect& clip, Point at, std::string_view text,
                            COLORREF foreground, COLORREF background) = 0;

    // Where things show. A display of character cells shows a rectangle as the cells whose
    // top-left pixel lies inside it, and keeps windows on its grid of cells; a display of
    // pixels shows every pixel where it is, as these defaults do.

    // What shows of a rectangle.
    virtual Rect shown_rect(const Rect& rect) const { return rect; }
    // The point that is hit for a point: what is shown on a grid is hit where it shows.
    virtual Point hit_point(Point at) const { return at; }
    // The pixel a person presses to hit a rectangle: its middle one that shows.
    virtual Point middle_point(const Rect& rect) const {
        return {rect.right > rect.left ? (rect.left + rect.right - 1) / 2 : rect.left,
                rect.bottom > rect.top ? (rect.top + rect.bottom - 1) / 2 : rect.top};
    }
    // The grid that windows are placed, moved and sized on.
    virtual Size grid() const { return {1, 1}; }
    // A point on the grid (the nearest corner), and a size in whole squares of it (rounded
    // up), for the places of dialogs and message boxes.
    virtual Point on_grid(Point point) const { return point; }
    virtual Size whole_squares(Size size) const { return size; }
    // Fits a dialog's controls to what the display shows of their texts: a display whose
    // texts take more room than the template was drawn for moves them apart. The client is
    // in screen pixels.
    virtual void fit_dialog(const Rect& /*client*/,
                            std::vector<DialogControlLook>& /*controls*/) const {}

    // Tips: the size of a one-line tip showing a UTF-8 text, and the tip itself. A style
    // that shows no tips gives an empty size.
    virtual Size tip_size(std::string_view /*utf8*/) const { return {}; }
    virtual void paint_tip(Canvas& /*canvas*/, const Rect& /*clip*/, const Rect& /*rect*/,
                           std::string_view /*utf8*/) {}

private:
    const gdi::Objects* scheme_ = nullptr;
};

} // namespace win16::user
