/*
 * Shows a text document in a scrolling, read-only window. The window takes over its ViewerData at
 * WM_CREATE, and later messages find it again through data_of. Scroll bars, keys and wheel all
 * turn into a wanted top line and left column for scroll_to, which clamps them, stores them and
 * asks for a repaint; paint then draws from that position. Page sizes are measured afresh each
 * time rather than stored, so they follow the window's current size. Destroying the window also
 * ends the accessory's task.
 */
#include "win16/apps/text_viewer.h"

#include <algorithm>
#include <memory>

#include "win16/kernel/kernel.h"
#include "win16/user/environment.h"
#include "win16/user/system.h"

namespace win16::apps {

namespace {

constexpr UINT IDM_VIEWER_EXIT = 100;
constexpr int wheel_lines = 3;

// Gives null when the window is unknown or holds no viewer data, so each message handler tests the
// result before using it.
ViewerData* data_of(HWND hwnd) {
    user::Window* w = user::system().tree().window(hwnd);
    return w != nullptr ? w->data_as<ViewerData>() : nullptr;
}

int line_count(const ViewerData& d) { return static_cast<int>(d.document.lines.size()); }

// GetTextExtent packs the width in the low word and the height in the high word.
int text_width(const char* text, int count) {
    return static_cast<int>(LOWORD(GetTextExtent(0, text, count)));
}

// What the client area holds, at least one of each: whole lines, and across, as many
// characters as fit of the widest line's end, so the last left column shows that end.
struct Page {
    int rows = 1;
    int columns = 1;
    int width = 0; // of the client area
    int line_height = 1;
};

Page page_of(HWND hwnd, const ViewerData& d) {
    Page page;
    // At least 1, since the row count is found by dividing by it.
    page.line_height = std::max(1, static_cast<int>(HIWORD(GetTextExtent(0, " ", 1))));
    RECT client;
    GetClientRect(hwnd, &client);
    page.width = client.right - client.left;
    page.rows = std::max(1, (client.bottom - client.top) / page.line_height);
    const std::vector<std::string>& lines = d.document.lines;
    int fit = 0;
    // An empty document has widest_line 0 but no lines; fit then stays 0 and columns becomes 1.
    if (d.document.widest_line < lines.size()) {
        const std::string& widest = lines[d.document.widest_line];
        int used = 0;
        // Counts back from the line's end, because characters may differ in width. With 8 pixel
        // characters and a width of 100, twelve fit (96) and the thirteenth breaks the loop; a
        // line of 80 can then scroll to column 68.
        for (std::size_t i = widest.size(); i-- > 0;) {
            used += text_width(&widest[i], 1);
            if (used > page.width)
                break;
            ++fit;
        }
    }
    page.columns = std::max(1, fit);
    return page;
}

// How many characters of a line from `first` to draw: those that fit and one more, so a
// partly shown last character is drawn too.
int shown_count(const std::string& line, int first, int width) {
    // The character is counted before its width is tested, which is what adds the partly shown
    // one: at 8 pixels each in a width of 100, the result is 13.
    int count = 0;
    int used = 0;
    for (std::size_t i = static_cast<std::size_t>(first); i < line.size(); ++i) {
        ++count;
        used += text_width(&line[i], 1);
        if (used > width)
            break;
    }
    return count;
}

// The last top line that still fills the page: 100 lines at 30 rows give 70, and a document
// shorter than the page gives 0.
int max_top(const ViewerData& d, const Page& page) {
    return std::max(0, line_count(d) - page.rows);
}

int max_left(const ViewerData& d, const Page& page) {
    return std::max(0, static_cast<int>(d.document.widest) - page.columns);
}

// Each range is set before its position, so that the position is taken against the new limits.
void update_scroll_bars(HWND hwnd, const ViewerData& d, const Page& page) {
    SetScrollRange(hwnd, SB_VERT, 0, max_top(d, page), TRUE);
    SetScrollPos(hwnd, SB_VERT, d.top, TRUE);
    SetScrollRange(hwnd, SB_HORZ, 0, max_left(d, page), TRUE);
    SetScrollPos(hwnd, SB_HORZ, d.left, TRUE);
}

// Callers may pass positions outside the document, since they are clamped here. When nothing
// changes after clamping, it returns early and spares a repaint, as when a key is held at the end
// of the text.
void scroll_to(HWND hwnd, ViewerData& d, int top, int left) {
    Page page = page_of(hwnd, d);
    top = std::clamp(top, 0, max_top(d, page));
    left = std::clamp(left, 0, max_left(d, page));
    if (top == d.top && left == d.left)
        return;
    d.top = top;
    d.left = left;
    InvalidateRect(hwnd, nullptr, TRUE);
    update_scroll_bars(hwnd, d, page);
}

void paint(HWND hwnd, const ViewerData* d) {
    // BeginPaint and EndPaint run even without data; otherwise the window would stay invalid and
    // WM_PAINT would keep coming.
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    if (d != nullptr) {
        Page page = page_of(hwnd, *d);
        SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkMode(hdc, TRANSPARENT);
        // One line more than fits, so a partly shown last line is drawn too.
        for (int row = 0; row <= page.rows; ++row) {
            int index = d->top + row;
            if (index >= line_count(*d))
                break;
            const std::string& line = d->document.lines[static_cast<std::size_t>(index)];
            // A line that ends before the left column has nothing to draw, and an offset of left
            // could point past its end.
            if (static_cast<int>(line.size()) <= d->left)
                continue;
            int count = shown_count(line, d->left, page.width);
            TextOut(hdc, 0, row * page.line_height, line.data() + d->left, count);
        }
    }
    EndPaint(hwnd, &ps);
}

// A scroll bar's request as a new first line (or column).
int scrolled(WPARAM code, LPARAM lParam, int position, int page, int last) {
    switch (code) {
    case SB_LINEUP: return position - 1;
    case SB_LINEDOWN: return position + 1;
    case SB_PAGEUP: return position - page;
    case SB_PAGEDOWN: return position + page;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: return static_cast<int>(LOWORD(lParam));
    case SB_TOP: return 0;
    case SB_BOTTOM: return last;
    default: return position;
    }
}

// Home returns to the first column as well as the first line, while End moves only down and keeps
// the column.
void on_key(HWND hwnd, ViewerData& d, WPARAM key) {
    Page page = page_of(hwnd, d);
    switch (key) {
    case VK_UP: scroll_to(hwnd, d, d.top - 1, d.left); break;
    case VK_DOWN: scroll_to(hwnd, d, d.top + 1, d.left); break;
    case VK_PRIOR: scroll_to(hwnd, d, d.top - page.rows, d.left); break;
    case VK_NEXT: scroll_to(hwnd, d, d.top + page.rows, d.left); break;
    case VK_HOME: scroll_to(hwnd, d, 0, 0); break;
    case VK_END: scroll_to(hwnd, d, max_top(d, page), d.left); break;
    case VK_LEFT: scroll_to(hwnd, d, d.top, d.left - 1); break;
    case VK_RIGHT: scroll_to(hwnd, d, d.top, d.left + 1); break;
    default: break;
    }
}

LRESULT viewer_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: {
        // The creation parameter points to the creator's own unique_ptr. Moving from it leaves the
        // creator's pointer empty and makes the window the owner; returning -1 refuses the
        // creation and leaves the data with the creator.
        auto* cs = reinterpret_cast<CREATESTRUCT*>(lParam);
        auto* given = static_cast<std::unique_ptr<ViewerData>*>(cs->lpCreateParams);
        user::Window* w = user::system().tree().window(hwnd);
        if (given == nullptr || *given == nullptr || w == nullptr)
            return -1;
        w->data = std::move(*given);
        return 0;
    }
    case WM_SIZE:
        // A larger page lowers the last position: with 100 lines at top 70, growing from 30 to 50
        // rows pulls top back to 50. No InvalidateRect is needed, as the class styles redraw the
        // whole window when its size changes.
        if (ViewerData* d = data_of(hwnd)) {
            Page page = page_of(hwnd, *d);
            d->top = std::clamp(d->top, 0, max_top(*d, page));
            d->left = std::clamp(d->left, 0, max_left(*d, page));
            update_scroll_bars(hwnd, *d, page);
        }
        return 0;
    case WM_PAINT: paint(hwnd, data_of(hwnd)); return 0;
    case WM_VSCROLL:
    case WM_HSCROLL:
        if (ViewerData* d = data_of(hwnd)) {
            Page page = page_of(hwnd, *d);
            if (message == WM_VSCROLL)
                scroll_to(hwnd, *d, scrolled(wParam, lParam, d->top, page.rows, max_top(*d, page)),
                          d->left);
            else
                scroll_to(hwnd, *d, d->top,
                          scrolled(wParam, lParam, d->left, page.columns, max_left(*d, page)));
        }
        return 0;
    case WM_KEYDOWN:
        if (ViewerData* d = data_of(hwnd))
            on_key(hwnd, *d, wParam);
        return 0;
    case WM_MOUSEWHEEL:
        if (ViewerData* d = data_of(hwnd)) {
            // The delta is signed and counts 120 a notch, positive for scrolling up. 120 moves
            // three lines up and -240 six down; less than a whole notch divides to 0 and moves
            // nothing.
            int notches = static_cast<short>(wParam) / 120;
            scroll_to(hwnd, *d, d->top - notches * wheel_lines, d->left);
        }
        return 0;
    case WM_COMMAND:
        // Exit goes through WM_CLOSE, so it takes the same path as closing the window by its
        // frame.
        if (wParam == IDM_VIEWER_EXIT)
            SendMessage(hwnd, WM_CLOSE, 0, 0);
        return 0;
    case WM_VIEWER_PROBLEM:
        if (ViewerData* d = data_of(hwnd)) {
            // Copies, because the message box runs its own message loop, in which the window and
            // its data could go while the box still uses the strings.
            std::string text = d->problem.value_or(std::string());
            std::string caption = d->name;
            MessageBox(hwnd, text.c_str(), caption.c_str(), MB_ICONEXCLAMATION);
            DestroyWindow(hwnd);
        }
        return 0;
    // The last message a window gets. The instance is read from the data before DefWindowProc
    // finishes with the window.
    case WM_NCDESTROY:
        if (ViewerData* d = data_of(hwnd)) {
            if (HMENU menu = GetMenu(hwnd))
                DestroyMenu(menu);
            user::Environment::current().kernel().end_instance(d->instance);
        }
        return DefWindowProc(hwnd, message, wParam, lParam);
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

} // namespace

// Both accessories share viewer_proc and differ only in class name. The lookup keeps a second
// window from registering the class again. The background is given as a system colour index plus
// one, the form a class takes in place of a brush.
const char* viewer_class(user::System& system, Accessory accessory) {
    const char* name = accessory == Accessory::write ? "Write" : "Notepad";
    if (system.classes().find(name, 0) == nullptr)
        system.classes().register_system_class(name, CS_HREDRAW | CS_VREDRAW, viewer_proc, 0,
                                               LoadCursor(0, IDC_ARROW),
                                               static_cast<HBRUSH>(COLOR_WINDOW + 1));
    return name;
}

HMENU make_viewer_menu() {
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    // Either menu may have failed alone, so both handles are given back before returning 0.
    if (bar == 0 || file == 0) {
        DestroyMenu(bar);
        DestroyMenu(file);
        return 0;
    }
    AppendMenu(file, MF_STRING, IDM_VIEWER_EXIT, "E&xit");
    // Once appended, the popup belongs to the bar, and destroying the bar destroys it too.
    AppendMenu(bar, MF_POPUP, static_cast<UINT>(file), "&File");
    return bar;
}

} // namespace win16::apps
