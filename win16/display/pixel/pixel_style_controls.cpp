// Push buttons, static texts, edit fields, list boxes and scroll bars in pixels.
#include <algorithm>
#include <optional>

#include "win16/display/pixel/pixel_style.h"
#include "win16/text/ansi.h"
#include "win16/text/utf8.h"

namespace win16::display {

// Paints from the back forward: face, outline, raised or pressed edge, text, focus rectangle.
// Everything is clipped to the button as well as to the caller's clip.
void PixelStyle::paint_button(gdi::Canvas& canvas, const Rect& clip, const Rect& rect,
                              const user::ButtonLook& look) {
    PixelCanvas& out = pixel_canvas(canvas);
    if (rect.empty())
        return;
    COLORREF frame = system_colour(COLOR_WINDOWFRAME);
    COLORREF face = system_colour(COLOR_BTNFACE);
    COLORREF light = system_colour(COLOR_BTNHIGHLIGHT);
    COLORREF shadow = system_colour(COLOR_BTNSHADOW);
    Rect area = clip.intersect(rect);
    out.fill(rect, face, area);
    // The outline leaves the corner pixels out, so the button looks rounded; a default
    // button's outline is two pixels thick.
    int outline = look.is_default ? 2 : 1;
    // For a rectangle from 0,0 to 60,20 the top edge covers columns 1 to 58 and the left edge rows
    // 1 to 18. The corner pixel 0,0 keeps the face colour filled above. The second ring of a
    // default button repeats this one pixel further in.
    for (int i = 0; i < outline; ++i) {
        Rect o = rect.inset(i, i);
        out.fill(Rect{o.left + 1, o.top, o.right - 1, o.top + 1}, frame, area);
        out.fill(Rect{o.left + 1, o.bottom - 1, o.right - 1, o.bottom}, frame, area);
        out.fill(Rect{o.left, o.top + 1, o.left + 1, o.bottom - 1}, frame, area);
        out.fill(Rect{o.right - 1, o.top + 1, o.right, o.bottom - 1}, frame, area);
    }
    Rect inner = rect.inset(outline, outline);
    int shift = 0;
    // A pressed button gets a shadow along its top and left only, and its text moves two pixels
    // right and down. The focus rectangle is placed from the same point, so it moves along.
    if (look.pressed) {
        out.fill(Rect{inner.left, inner.top, inner.right, inner.top + 1}, shadow, area);
        out.fill(Rect{inner.left, inner.top, inner.left + 1, inner.bottom}, shadow, area);
        shift = 2;
    } else {
        out.bevel(inner, light, shadow, area, 2);
    }
    int width = shown_width(look.text);
    int height = out.font().height();
    // In an inner width of 58, a text 30 wide starts 14 pixels in. A text wider than the button
    // gets a negative offset and hangs over both ends, where text_area cuts it off.
    Point at{inner.left + (inner.width() - width) / 2 + shift,
             inner.top + (inner.height() - height) / 2 + shift};
    Rect text_area = area.intersect(inner.inset(2, 2));
    COLORREF fg = system_colour(look.enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    mnemonic_text(out, at, look.text, fg, text_area, true, !look.enabled);
    // The focus rectangle starts a row down, in the line's leading, so that its lower edge
    // passes under the descenders rather than through them.
    if (look.focused && look.enabled)
        out.dotted_frame(
            Rect::from_size(at.x - 2, at.y + 1, width + 4, height).intersect(inner.inset(2, 2)),
            frame, area);
}

// Splits the text into lines by the static's kind, then places each line on its own by that kind's
// alignment. With CLR_NONE as background nothing is filled, so what was drawn before stays behind
// the text.
void PixelStyle::paint_static(gdi::Canvas& canvas, const Rect& clip, const Rect& rect,
                              const user::StaticLook& look) {
    PixelCanvas& out = pixel_canvas(canvas);
    if (rect.empty())
        return;
    Rect area = clip.intersect(rect);
    if (look.background != gdi::CLR_NONE)
        out.fill(rect, look.background, area);
    COLORREF fg = system_colour(look.enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
    // The low four bits hold the kind as a number, not as flags, so it is compared as a whole;
    // SS_NOPREFIX lies outside them and is tested as a bit.
    DWORD kind = look.style & 0x0F;
    bool prefix = (look.style & SS_NOPREFIX) == 0;
    std::vector<std::string> lines;
    // These kinds show only what comes before the first line break. Without one, find gives npos
    // and substr takes the whole text.
    if (kind == SS_SIMPLE || kind == SS_LEFTNOWORDWRAP)
        lines.emplace_back(look.text.substr(0, look.text.find('\n')));
    else
        lines = wrap_text(look.text, rect.width());
    int y = rect.top;
    for (const std::string& line : lines) {
        // A line that starts inside is drawn and clipped: with a height of 40 and a 16-pixel font,
        // lines start at 0, 16 and 32, the third is cut at 40 and a fourth is not drawn.
        if (y >= rect.bottom)
            break;
        int width = shown_width(line, prefix);
        int x = rect.left;
        if (kind == SS_CENTER)
            x = rect.left + (rect.width() - width) / 2;
        else if (kind == SS_RIGHT)
            x = rect.right - width;
        mnemonic_text(out, Point{x, y}, line, fg, area, prefix);
        y += out.font().height();
    }
}

namespace {

// Where an edit field's text starts, and its baseline's top.
constexpr int edit_margin = 2;

} // namespace

// Draws one character at a time from the scroll position, since each may have its own selection
// colours, and finds the caret's x along the way.
void PixelStyle::paint_edit(gdi::Canvas& canvas, const Rect& clip, const Rect& rect,
                            const user::EditLook& look) {
    PixelCanvas& out = pixel_canvas(canvas);
    if (rect.empty())
        return;
    Rect area = clip.intersect(rect);
    COLORREF bg = system_colour(COLOR_WINDOW);
    COLORREF fg = system_colour(look.enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT);
    out.fill(rect, bg, area);
    int height = out.font().height();
    // Text is centred in height, but in a field lower than the font it starts at the top edge, so
    // the cut falls on its lower part.
    int top = rect.top + std::max(0, (rect.height() - height) / 2);
    Rect text_area = area.intersect(
        Rect{rect.left + edit_margin, rect.top, rect.right - edit_margin, rect.bottom});
    // The selection may run backwards: a start of 5 and an end of 2 give lo 2 and hi 5, so
    // characters 2, 3 and 4 are selected.
    int lo = std::min(look.selection_start, look.selection_end);
    int hi = std::max(look.selection_start, look.selection_end);
    int x = rect.left + edit_margin;
    // -1 means the caret is not in view. It stays so when the caret lies before the scroll
    // position, or when the loop stops at the right edge before reaching it.
    int caret_x = look.caret == look.scroll ? x : -1;
    std::size_t length = look.text.size();
    for (std::size_t i = static_cast<std::size_t>(std::max(0, look.scroll)); i < length; ++i) {
        if (x >= rect.right)
            break;
        // The star replaces the character before its advance is measured, so the spacing of a
        // password gives nothing away about its letters.
        char c = look.password ? '*' : look.text[i];
        std::string_view one(&c, 1);
        int advance = out.font().advance(static_cast<unsigned char>(c));
        int index = static_cast<int>(i);
        bool selected = look.focused && index >= lo && index < hi;
        if (selected)
            out.fill(Rect::from_size(x, top, advance, height), system_colour(COLOR_HIGHLIGHT),
                     text_area);
        out.text(Point{x, top}, one, selected ? system_colour(COLOR_HIGHLIGHTTEXT) : fg,
                 gdi::CLR_NONE, text_area);
        x += advance;
        // The caret stands before the character with its index. With scroll 2 and caret 4, it gets
        // its x once characters 2 and 3 are drawn.
        if (index + 1 == look.caret)
            caret_x = x;
    }
    // The last character drawn may end past the field, so the caret is held to the last column
    // inside. It is clipped to area, not text_area, so it can show in the margin.
    if (look.focused && caret_x >= 0)
        out.fill(Rect::from_size(std::min(caret_x, rect.right - 1), top, 1, height),
                 system_colour(COLOR_WINDOWTEXT), area);
}

// Must use the same margins as paint_edit, or this area and the drawn text part ways.
Rect PixelStyle::edit_text_area(const Rect& rect) const {
    return {rect.left + edit_margin, rect.top, rect.right - edit_margin, rect.bottom};
}

// The caret is a line one pixel wide.
int PixelStyle::edit_caret_width() const { return 1; }

// Walks the text from the scroll position with the margin and advances that painting uses, looking
// only at the point's x. A point left of the text gives the scroll position, one past its end the
// text's length.
int PixelStyle::edit_index_at(const Rect& rect, int scroll, std::string_view text, Point at) const {
    int x = rect.left + edit_margin;
    int index = std::clamp(scroll, 0, static_cast<int>(text.size()));
    while (index < static_cast<int>(text.size())) {
        int advance = canvas_.font().advance(
            static_cast<unsigned char>(text[static_cast<std::size_t>(index)]));
        // The middle of a character decides. For one 8 wide starting at x 2, a point at 5 gives
        // the index before it and a point at 6 goes on to the next.
        if (at.x < x + advance / 2)
            break;
        x += advance;
        ++index;
    }
    return index;
}

void PixelStyle::paint_list_background(gdi::Canvas& canvas, const Rect& clip, const Rect& rect,
                                       bool) {
    PixelCanvas& out = pixel_canvas(canvas);
    out.fill(rect, system_colour(COLOR_WINDOW), clip);
}

void PixelStyle::paint_list_item(gdi::Canvas& canvas, const Rect& clip, const Rect& rect,
                                 const user::ListItemLook& look) {
    PixelCanvas& out = pixel_canvas(canvas);
    if (rect.empty())
        return;
    Rect area = clip.intersect(rect);
    // Being disabled changes only the text colour: a selected item keeps its highlighted
    // background but is written in grey.
    COLORREF bg = system_colour(look.selected ? COLOR_HIGHLIGHT : COLOR_WINDOW);
    COLORREF fg = !look.enabled   ? system_colour(COLOR_GRAYTEXT)
                  : look.selected ? system_colour(COLOR_HIGHLIGHTTEXT)
                                  : system_colour(COLOR_WINDOWTEXT);
    out.fill(rect, bg, area);
    int top = rect.top + (rect.height() - out.font().height()) / 2;
    out.text(Point{rect.left + 2, top}, look.text, fg, gdi::CLR_NONE, area);
    if (look.caret)
        out.dotted_frame(rect,
                         look.selected ? system_colour(COLOR_HIGHLIGHTTEXT)
                                       : system_colour(COLOR_WINDOWTEXT),
                         area);
}

// Works out the parts that paint_scroll_bar draws. A thumb_rect left empty means there is no thumb
// to show.
user::ScrollParts PixelStyle::layout_scroll_bar(const Rect& rect,
                                                const user::ScrollBarLook& look) const {
    user::ScrollParts parts;
    if (rect.empty())
        return parts;
    // Square arrows at the ends (shorter when the bar is too short for two), and a square
    // thumb that keeps its size, as the track allows.
    if (look.vertical) {
        int arrow = std::min(rect.width(), rect.height() / 2);
        parts.arrow_back_rect = Rect{rect.left, rect.top, rect.right, rect.top + arrow};
        parts.arrow_forward_rect = Rect{rect.left, rect.bottom - arrow, rect.right, rect.bottom};
        // The track reaches one pixel under each arrow, so that neighbouring frames share a line
        // instead of doubling it. In a bar 17 wide and 100 high the arrows take 0 to 17 and 83 to
        // 100, and the track 16 to 84.
        parts.track = Rect{rect.left, rect.top + arrow - 1, rect.right, rect.bottom - arrow + 1};
        int thumb = rect.width();
        int room = parts.track.height() - thumb;
        // No thumb when the track is shorter than it, when the range is empty or when the bar is
        // disabled. A bar 17 wide needs a height of 49: the track is then 17 high and room is 0.
        if (room >= 0 && look.maximum > look.minimum && look.enabled) {
            // In the bar 100 high, room is 68 - 17 = 51. Position 50 of 0 to 100 gives 50 * 51 /
            // 100 = 25, so the thumb spans 41 to 58. The product is taken in long long because a
            // wide range times the room can pass an int, and the clamp holds a position outside
            // the range to the track's ends.
            int offset = static_cast<int>(static_cast<long long>(look.position - look.minimum) *
                                          room / (look.maximum - look.minimum));
            offset = std::clamp(offset, 0, room);
            parts.thumb_rect = Rect{rect.left, parts.track.top + offset, rect.right,
                                    parts.track.top + offset + thumb};
        }
    } else {
        // The same layout with the axes exchanged; a change to one branch belongs in the other
        // too. In a bar 200 wide and 17 high the track runs from 16 to 184 and room is 151, so
        // position 1 of 0 to 3 puts the thumb at 66 to 83.
        int arrow = std::min(rect.height(), rect.width() / 2);
        parts.arrow_back_rect = Rect{rect.left, rect.top, rect.left + arrow, rect.bottom};
        parts.arrow_forward_rect = Rect{rect.right - arrow, rect.top, rect.right, rect.bottom};
        parts.track = Rect{rect.left + arrow - 1, rect.top, rect.right - arrow + 1, rect.bottom};
        int thumb = rect.height();
        int room = parts.track.width() - thumb;
        if (room >= 0 && look.maximum > look.minimum && look.enabled) {
            int offset = static_cast<int>(static_cast<long long>(look.position - look.minimum) *
                                          room / (look.maximum - look.minimum));
            offset = std::clamp(offset, 0, room);
            parts.thumb_rect = Rect{parts.track.left + offset, rect.top,
                                    parts.track.left + offset + thumb, rect.bottom};
        }
    }
    return parts;
}

// Draws the parts where layout_scroll_bar puts them, from the back forward: track, held part,
// frame, arrows, thumb. The thumb comes last because at either end of its travel it overlaps an
// arrow by the shared pixel.
void PixelStyle::paint_scroll_bar(gdi::Canvas& canvas, const Rect& clip, const Rect& rect,
                                  const user::ScrollBarLook& look) {
    PixelCanvas& out = pixel_canvas(canvas);
    if (rect.empty())
        return;
    user::ScrollParts parts = layout_scroll_bar(rect, look);
    COLORREF frame = system_colour(COLOR_WINDOWFRAME);
    COLORREF face = system_colour(COLOR_BTNFACE);
    COLORREF light = system_colour(COLOR_BTNHIGHLIGHT);
    COLORREF shadow = system_colour(COLOR_BTNSHADOW);
    // With an empty range there is nowhere to scroll, so the arrows are greyed as if the bar were
    // disabled.
    bool active = look.enabled && look.maximum > look.minimum;
    COLORREF mark = system_colour(active ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    Rect area = clip.intersect(rect);
    // The track, with the pressed part of it darkened while the mouse holds it.
    out.fill(rect, system_colour(COLOR_SCROLLBAR), area);
    if (look.pressed_part == user::ScrollParts::track_back ||
        look.pressed_part == user::ScrollParts::track_forward) {
        Rect held = parts.track;
        // Only the stretch between the thumb and the end on the pressed side darkens. Without a
        // thumb to divide it, the whole track does.
        if (!parts.thumb_rect.empty()) {
            bool back = look.pressed_part == user::ScrollParts::track_back;
            if (look.vertical)
                held = back ? Rect{held.left, held.top, held.right, parts.thumb_rect.top}
                            : Rect{held.left, parts.thumb_rect.bottom, held.right, held.bottom};
            else
                held = back ? Rect{held.left, held.top, parts.thumb_rect.left, held.bottom}
                            : Rect{parts.thumb_rect.right, held.top, held.right, held.bottom};
        }
        out.fill(held, shadow, area);
    }
    out.frame(rect, frame, area);
    auto button = [&](const Rect& r, Arrow direction, int part) {
        if (r.empty())
            return;
        out.fill(r, face, area);
        out.frame(r, frame, area);
        Rect inner = r.inset(1, 1);
        // A pressed arrow loses its raised edge for a single shadow line on top, and its triangle
        // moves one pixel right and down.
        bool pressed = look.pressed_part == part;
        if (pressed)
            out.fill(Rect{inner.left, inner.top, inner.right, inner.top + 1}, shadow, area);
        else
            out.bevel(inner, light, shadow, area, inner.width() > 10 ? 2 : 1);
        // A 17-pixel arrow box gets size 4; a box squeezed below 12 pixels stays at 2, so the
        // triangle does not vanish.
        int size = std::max(2, std::min(r.width(), r.height()) / 4);
        Rect mark_area = pressed ? inner.offset(1, 1) : inner;
        arrow(out, mark_area, direction, size, mark, area);
    };
    button(parts.arrow_back_rect, look.vertical ? Arrow::up : Arrow::left,
           user::ScrollParts::arrow_back);
    button(parts.arrow_forward_rect, look.vertical ? Arrow::down : Arrow::right,
           user::ScrollParts::arrow_forward);
    if (!parts.thumb_rect.empty()) {
        out.fill(parts.thumb_rect, face, area);
        out.frame(parts.thumb_rect, frame, area);
        out.bevel(parts.thumb_rect.inset(1, 1), light, shadow, area, 1);
    }
}

namespace {

// A host name in the ANSI set the system font shows; what it lacks shows as '?'.
std::string shown_in_ansi(std::string_view utf8) {
    std::string out;
    // Goes by whole code points, so a character of several UTF-8 bytes gives one output byte and
    // at most one '?'.
    for (char32_t ch : text::decode_utf8(utf8)) {
        std::optional<char> byte = text::ansi_from_unicode(ch);
        // Control characters count as not shown even where the ANSI set has them. The cast matters
        // where char is signed: a byte such as 0xE9 would be negative there and fall below 0x20.
        bool shown = byte && static_cast<unsigned char>(*byte) >= 0x20 && *byte != 0x7F;
        out += shown ? *byte : '?';
    }
    return out;
}

// Counted from the tip's outer edge, so the one-pixel frame lies within it.
constexpr int tip_margin = 4;

} // namespace

// A tip: its text in a one-pixel frame, black on yellow so that it stands apart from every
// window under it.
Size PixelStyle::tip_size(std::string_view utf8) const {
    // A text 50 wide in a 16-pixel font needs a tip of 58 by 18: a margin on each side, and a
    // frame row above and below. It is measured after conversion, as paint_tip draws it.
    return {canvas_.font().width(shown_in_ansi(utf8)) + 2 * tip_margin,
            canvas_.font().height() + 2};
}

void PixelStyle::paint_tip(gdi::Canvas& canvas, const Rect& clip, const Rect& rect,
                           std::string_view utf8) {
    PixelCanvas& out = pixel_canvas(canvas);
    const Rect inside = clip.intersect(rect);
    out.fill(rect, RGB(255, 255, 0), inside);
    out.frame(rect, RGB(0, 0, 0), inside);
    // The clip leaves out the frame, so a text too long for the rectangle is cut before it can
    // paint over the border.
    out.text(Point{rect.left + tip_margin, rect.top + 1}, shown_in_ansi(utf8), RGB(0, 0, 0),
             gdi::CLR_NONE, inside.intersect(rect.inset(1, 1)));
}

} // namespace win16::display
