#include "win16/script/window_dump.h"

#include <cstdint>

#include "win16/script/script_parser.h"
#include "win16/user/inspection.h"

namespace win16::user::script {

namespace {

std::string rect_text(const Rect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

void add_window(System& s, const WindowView& w, int depth, std::string& out) {
    if (!w.visible_style())
        return;
    out.append(static_cast<std::size_t>(2 * depth), ' ');
    out += !w.class_name.empty() ? w.class_name : std::string("?");
    out += ' ';
    // As a step names it: the identifier 0xFFFF of a static text is -1, so `#-1` finds
    // the control a dump lists.
    out += std::to_string(w.is_child() ? static_cast<std::int16_t>(w.id) : 0);
    out += ' ';
    out += quote(w.text);
    out += ' ';
    out += rect_text(w.rect);
    out += " client ";
    out += rect_text(w.client);
    out += '\n';
    for (const WindowView& child : child_windows(s, w.handle))
        add_window(s, child, depth + 1, out);
}

} // namespace

std::string window_dump(System& system) {
    std::string out;
    // Top-level windows from the top of the z-order down, each with its children in the
    // same order.
    for (const WindowView& w : top_level_windows(system))
        add_window(system, w, 0, out);
    return out;
}

} // namespace win16::user::script
