#include "win16/script/window_tree.h"

#include <cstdint>

#include "win16/script/script_parser.h"
#include "win16/user/system.h"
#include "win16/user/window_geometry.h"

namespace win16::user::script {

namespace {

std::string rect_text(const Rect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
}

void add_window(System& s, const Window& w, int depth, std::string& out) {
    if (!w.visible() || w.destroyed)
        return;
    out.append(static_cast<std::size_t>(2 * depth), ' ');
    out += w.cls != nullptr ? w.cls->name : std::string("?");
    out += ' ';
    // As a step names it: the identifier 0xFFFF of a static text is -1, so `#-1` finds
    // the control a dump lists.
    out += std::to_string(w.is_child() ? static_cast<std::int16_t>(w.id) : 0);
    out += ' ';
    out += quote(w.text);
    out += ' ';
    out += rect_text(screen_rect(&w));
    out += " client ";
    out += rect_text(client_screen_rect(&w));
    out += '\n';
    for (const Window* child : w.children)
        add_window(s, *child, depth + 1, out);
}

} // namespace

std::string window_tree(System& system) {
    std::string out;
    // Top-level windows from the top of the z-order down, each with its children in the
    // same order.
    for (const Window* w : system.tree().top_level_windows())
        add_window(system, *w, 0, out);
    return out;
}

} // namespace win16::user::script
