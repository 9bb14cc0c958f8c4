// The "edit" class, single line: a caret and a selection, moved by the mouse and the
// keys; typing replaces the selection. Without ES_AUTOHSCROLL the text cannot grow past
// what the box shows, as on the platform; EM_LIMITTEXT caps it in any case.
#include <algorithm>
#include <cctype>

#include "win16/user/controls/controls.h"
#include "win16/user/painting.h"
#include "win16/user/system.h"
#include "win16/user/window_geometry.h"

namespace win16::user {

namespace {

// The platform's default limit of a single-line edit control.
constexpr int default_limit = 30000;

struct EditData final : WindowData {
    int caret = 0;
    int anchor = 0; // the other end of the selection
    int scroll = 0;
    int limit = default_limit;
    bool modified = false;
    bool dragging = false;
};

EditData& data_of(Window& w) {
    if (w.data_as<EditData>() == nullptr)
        w.data = std::make_unique<EditData>();
    return *w.data_as<EditData>();
}

int length(const Window& w) { return static_cast<int>(w.text.size()); }

// The width of the text area, less the caret's room after the last character.
int text_room(System& s, const Window& w) {
    const Style& style = s.style();
    return style.edit_text_area(client_screen_rect(&w)).width() - style.edit_caret_width();
}

int char_width(System& s, char c) {
    return s.driver().canvas().text_extent(std::string_view(&c, 1)).width;
}

// A character of the text; past its end, the blank the caret stands on.
char char_at(const Window& w, int index) {
    return index >= 0 && index < length(w) ? w.text[static_cast<std::size_t>(index)] : ' ';
}

void notify(System& s, HWND hwnd, int code) {
    Window* w = s.tree().window(hwnd);
    if (w == nullptr || w->parent == nullptr)
        return;
    s.send(w->parent->handle, WM_COMMAND, static_cast<WPARAM>(w->id),
           MAKELPARAM(hwnd, static_cast<WORD>(code)));
}

// Keeps the caret in view: the text from the first character shown up to the caret, and
// the caret's own room, fit across the text area.
void scroll_to_caret(System& s, Window& w) {
    EditData& d = data_of(w);
    if (d.caret < d.scroll) {
        d.scroll = d.caret;
    } else {
        // The first character that still lets the caret show, measured back from it.
        int room = text_room(s, w);
        int first = d.caret;
        int width = 0;
        while (first > d.scroll) {
            width += char_width(s, char_at(w, first - 1));
            if (width > room)
                break;
            --first;
        }
        d.scroll = first;
    }
    d.scroll = std::clamp(d.scroll, 0, std::max(0, length(w)));
}

void set_caret(System& s, Window& w, int caret, bool extend) {
    EditData& d = data_of(w);
    d.caret = std::clamp(caret, 0, length(w));
    if (!extend)
        d.anchor = d.caret;
    scroll_to_caret(s, w);
    s.painter().invalidate(w, nullptr, false);
}

// Replaces the selection with the text; returns false (and beeps) when nothing fits.
bool replace_selection(System& s, HWND hwnd, std::string_view insert) {
    Window* w = s.tree().window(hwnd);
    if (w == nullptr)
        return false;
    EditData& d = data_of(*w);
    int lo = std::min(d.caret, d.anchor);
    int hi = std::max(d.caret, d.anchor);
    int kept = length(*w) - (hi - lo);
    int room = d.limit - kept;
    if (!(w->style & ES_AUTOHSCROLL)) {
        // What is kept and what is typed, with the caret's room after it, fit across.
        int width = text_room(s, *w);
        for (int i = 0; i < length(*w); ++i) {
            if (i < lo || i >= hi)
                width -= char_width(s, w->text[static_cast<std::size_t>(i)]);
        }
        int fits = 0;
        while (fits < static_cast<int>(insert.size()) && width >= 0) {
            width -= char_width(s, insert[static_cast<std::size_t>(fits)]);
            if (width >= 0)
                ++fits;
        }
        room = std::min(room, std::max(0, fits));
    }
    std::string text(insert.substr(0, static_cast<std::size_t>(std::max(0, room))));
    if (text.size() < insert.size())
        s.beep(0);
    if (text.empty() && lo == hi)
        return false;
    if (w->style & ES_UPPERCASE)
        for (char& c : text)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (w->style & ES_LOWERCASE)
        for (char& c : text)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    w->text.replace(static_cast<std::size_t>(lo), static_cast<std::size_t>(hi - lo), text);
    d.modified = true;
    set_caret(s, *w, lo + static_cast<int>(text.size()), false);
    notify(s, hwnd, EN_UPDATE);
    notify(s, hwnd, EN_CHANGE);
    return true;
}

int index_at(System& s, Window& w, LPARAM lParam) {
    POINT p = MAKEPOINT(lParam);
    Point screen = Point{p.x, p.y} + client_origin(&w);
    return s.style().edit_index_at(client_screen_rect(&w), data_of(w).scroll, w.text, screen);
}

bool handle_key(System& s, HWND hwnd, Window& w, WPARAM key) {
    EditData& d = data_of(w);
    bool shift = s.input().key_state(VK_SHIFT) != 0;
    int lo = std::min(d.caret, d.anchor);
    int hi = std::max(d.caret, d.anchor);
    switch (key) {
    case VK_LEFT: set_caret(s, w, !shift && lo != hi ? lo : d.caret - 1, shift); return true;
    case VK_RIGHT: set_caret(s, w, !shift && lo != hi ? hi : d.caret + 1, shift); return true;
    case VK_HOME: set_caret(s, w, 0, shift); return true;
    case VK_END: set_caret(s, w, length(w), shift); return true;
    case VK_DELETE:
        if (lo == hi) {
            if (d.caret >= length(w))
                return true;
            d.anchor = d.caret + 1;
        }
        replace_selection(s, hwnd, "");
        return true;
    default: return false;
    }
}

} // namespace

LRESULT edit_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    System& s = system();
    Window* w = s.tree().window(hwnd);
    if (w == nullptr)
        return 0;
    switch (message) {
    case WM_CREATE: data_of(*w); return 0;
    case WM_PAINT: {
        PaintScope paint(hwnd);
        if (paint.clip().empty())
            return 0;
        EditData& d = data_of(*w);
        EditLook look;
        look.text = w->text;
        look.scroll = d.scroll;
        look.caret = d.caret;
        look.selection_start = d.anchor;
        look.selection_end = d.caret;
        look.focused = s.focus_state().focus_handle() == hwnd;
        look.enabled = w->enabled();
        look.password = (w->style & ES_PASSWORD) != 0;
        paint.style().paint_edit(paint.canvas(), paint.clip(), paint.client(), look);
        return 0;
    }
    case WM_ERASEBKGND: return 1;
    case WM_SETFOCUS:
        s.painter().invalidate(*w, nullptr, false);
        notify(s, hwnd, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        s.painter().invalidate(*w, nullptr, false);
        notify(s, hwnd, EN_KILLFOCUS);
        return 0;
    case WM_LBUTTONDOWN: {
        s.focus_state().set_focus(hwnd);
        if ((w = s.tree().window(hwnd)) == nullptr)
            return 0;
        bool shift = (wParam & MK_SHIFT) != 0;
        set_caret(s, *w, index_at(s, *w, lParam), shift);
        data_of(*w).dragging = true;
        s.focus_state().set_capture(hwnd);
        return 0;
    }
    case WM_LBUTTONDBLCLK:
        data_of(*w).anchor = 0;
        set_caret(s, *w, length(*w), true);
        return 0;
    case WM_MOUSEMOVE:
        if (data_of(*w).dragging)
            set_caret(s, *w, index_at(s, *w, lParam), true);
        return 0;
    case WM_LBUTTONUP:
        if (data_of(*w).dragging) {
            data_of(*w).dragging = false;
            if (s.focus_state().capture_handle() == hwnd)
                s.focus_state().release_capture();
        }
        return 0;
    case WM_KEYDOWN:
        if (handle_key(s, hwnd, *w, wParam))
            return 0;
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_CHAR: {
        auto c = static_cast<unsigned char>(wParam);
        if (c == 0x08) {
            EditData& d = data_of(*w);
            if (d.caret == d.anchor) {
                if (d.caret == 0)
                    return 0;
                d.anchor = d.caret - 1;
            }
            replace_selection(s, hwnd, "");
            return 0;
        }
        if (c < 0x20 || c == 0x7F)
            return 0;
        char ch = static_cast<char>(c);
        replace_selection(s, hwnd, std::string_view(&ch, 1));
        return 0;
    }
    case WM_SETTEXT: {
        LRESULT r = DefWindowProc(hwnd, message, wParam, lParam);
        if ((w = s.tree().window(hwnd)) == nullptr)
            return r;
        EditData& d = data_of(*w);
        d.caret = d.anchor = d.scroll = 0;
        d.modified = false;
        s.painter().invalidate(*w, nullptr, true);
        notify(s, hwnd, EN_CHANGE);
        return r;
    }
    case WM_ENABLE: s.painter().invalidate(*w, nullptr, true); return 0;
    case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case EM_LIMITTEXT:
        data_of(*w).limit = wParam == 0 ? default_limit : static_cast<int>(wParam);
        return 0;
    case EM_GETSEL: {
        EditData& d = data_of(*w);
        return MAKELONG(std::min(d.caret, d.anchor), std::max(d.caret, d.anchor));
    }
    case EM_SETSEL: {
        // lParam's low word is the start, its high word the end; an end of 0xFFFF means the
        // end of the text, a start of 0xFFFF takes the selection away.
        int start = static_cast<std::int16_t>(LOWORD(lParam));
        int end = static_cast<std::int16_t>(HIWORD(lParam));
        if (end < 0)
            end = length(*w);
        if (start < 0)
            start = end;
        data_of(*w).anchor = std::clamp(start, 0, length(*w));
        set_caret(s, *w, end, true);
        return 0;
    }
    case EM_REPLACESEL:
        replace_selection(s, hwnd, lParam != 0 ? reinterpret_cast<LPCSTR>(lParam) : "");
        return 0;
    case EM_GETMODIFY: return data_of(*w).modified ? TRUE : FALSE;
    case EM_SETMODIFY: data_of(*w).modified = wParam != 0; return 0;
    case EM_GETLINECOUNT: return 1;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace win16::user
