/*
 * Shows a short text in a popup window beside a list's item and takes it away again. show_tip
 * clears earlier tips, measures and places the new one, then attaches a TipData, from which
 * tip_proc paints. No tip handle is stored: a top-level window counts as a tip because it carries
 * a TipData, and the other functions search for that. The class must be registered before show_tip
 * can create a window by its name.
 */
#include "win16/user/controls/tip.h"

#include <cstdio>
#include <vector>

#include "win16/text/utf8.h"
#include "win16/user/painting.h"
#include "win16/user/style.h"
#include "win16/user/system.h"
#include "win16/user/window_class.h"
#include "win16/user/window_geometry.h"

namespace win16::user {

namespace {

constexpr const char* tip_class_name = "#tip";

struct TipData final : WindowData {
    std::string text;
    // The list the tip speaks for; hide_tips and tip_list go by it.
    HWND list = 0;
};

LRESULT tip_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    System& s = system();
    Window* w = s.tree().window(hwnd);
    if (w == nullptr)
        return 0;
    switch (message) {
    case WM_PAINT: {
        PaintScope paint(hwnd);
        auto* d = w->data_as<TipData>();
        // The data is attached only after CreateWindow returns, so there may be none yet.
        if (!paint.clip().empty() && d != nullptr)
            paint.style().paint_tip(paint.canvas(), paint.clip(), paint.client(), d->text);
        return 0;
    }
    case WM_ERASEBKGND: return 1;
    // The pointer passes through to what lies below, and a click does not activate the tip.
    case WM_NCHITTEST: return HTTRANSPARENT;
    case WM_MOUSEACTIVATE: return MA_NOACTIVATE;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

// Returns handles, not pointers, so that callers can destroy windows while going through them and
// look each one up afresh.
std::vector<HWND> tips(System& s) {
    std::vector<HWND> found;
    for (Window* top : s.tree().top_level_windows()) {
        if (!top->destroyed && top->data_as<TipData>() != nullptr)
            found.push_back(top->handle);
    }
    return found;
}

} // namespace

void register_tip_class(ClassRegistry& classes) {
    classes.register_system_class(tip_class_name, 0, tip_proc, 0);
}

std::string shown_host_name(std::string_view host_name) {
    std::string out;
    while (!host_name.empty()) {
        // An escape covers one byte, and the loop then resumes at the next. The control U+0085,
        // bytes C2 85, thus becomes \xC2 and then, its second byte being invalid alone, \x85.
        text::Utf8Char ch = text::decode_utf8_char(host_name);
        // C0 and C1 controls and DEL are shown as escapes too, like bytes that are no UTF-8.
        if (!ch.valid || ch.ch < 0x20 || (ch.ch >= 0x7F && ch.ch < 0xA0)) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X",
                          static_cast<unsigned char>(host_name[0]));
            out += escaped;
            ch.length = 1;
        } else {
            out.append(host_name.substr(0, ch.length));
        }
        host_name.remove_prefix(ch.length);
    }
    return out;
}

void show_tip(System& s, HWND list, const gdi::Rect& item, std::string_view text) {
    hide_tips(s);
    gdi::Rect screen = s.tree().desktop().rect;
    gdi::Size size = s.style().tip_size(text);
    if (size.width <= 0 || size.height <= 0 || screen.empty())
        return; // a display whose style shows no tips
    size.width = std::min(size.width, screen.width());
    // Beside the item: on its right, else on its left, else as far right as it fits.
    int x = item.right;
    // On a screen from 0 to 640, an item from 100 to 500 and a tip 200 wide: 700 is past the right
    // edge and -100 past the left, so x is 440.
    if (x + size.width > screen.right)
        x = item.left - size.width >= screen.left ? item.left - size.width
                                                  : screen.right - size.width;
    // The inner max keeps the upper bound from falling below the lower, which std::clamp requires.
    int y = std::clamp(item.top, screen.top, std::max(screen.top, screen.bottom - size.height));
    HWND tip = CreateWindow(tip_class_name, nullptr, WS_POPUP, std::max(x, screen.left), y,
                            size.width, size.height, 0, 0, 0, nullptr);
    Window* w = s.tree().window(tip);
    if (w == nullptr)
        return;
    // Attached before the window is shown, so that its painting finds the text.
    auto data = std::make_unique<TipData>();
    data->text = std::string(text);
    data->list = list;
    w->data = std::move(data);
    ShowWindow(tip, SW_SHOWNOACTIVATE);
}

// A list of 0 hides every tip; otherwise only that list's go.
void hide_tips(System& s, HWND list) {
    for (HWND tip : tips(s)) {
        Window* w = s.tree().window(tip);
        if (w != nullptr && (list == 0 || w->data_as<TipData>()->list == list))
            DestroyWindow(tip);
    }
}

bool is_tip(const Window& w) { return w.data_as<TipData>() != nullptr; }

void hide_tips_on_input(System& s, const InputEvent& event) {
    // A tip lasts until the next input; the pointer moving on over the list that it speaks
    // for leaves it to the list, which knows whether it left the entry.
    HWND list = tip_list(s);
    if (list == 0)
        return;
    // Null for input other than the mouse, which therefore hides the tip.
    const auto* mouse = std::get_if<MouseEvent>(&event.what);
    Window* under = mouse != nullptr ? window_from_point(s.tree(), mouse->at) : nullptr;
    bool over_list = mouse != nullptr && mouse->action == MouseEvent::Action::move &&
                     under != nullptr && (under == s.tree().window(list) || is_tip(*under));
    if (!over_list)
        hide_tips(s);
}

HWND tip_list(System& s) {
    for (HWND tip : tips(s)) {
        if (Window* w = s.tree().window(tip))
            return w->data_as<TipData>()->list;
    }
    return 0;
}

} // namespace win16::user
