// What the terminal display writes: the bytes of one cursor-down keystroke in a list that
// fills a 200x50 terminal, and of a full repaint of a directory window's screen.
//
// Until the window system draws the real screens, these are model screens painted with
// the cell style, as the window system would paint them. RecordedTty is the harness: draw
// any screen on its driver and ask for bytes_for_present() or bytes_for_redraw().
//
// Prints "figure NAME VALUE" lines; exits non-zero when no pseudo terminal can be had.
#include <cstdio>
#include <string>
#include <vector>

#include "win16/display/tty/tty_recorder.h"
#include "win16/user/style.h"

namespace {

using win16::display::RecordedTty;
using win16::display::TtyDriver;
using win16::gdi::Rect;
namespace user = win16::user;

constexpr int columns = 200;
constexpr int rows = 50;

// File names of a plausible directory: 8.3 names of mixed lengths.
std::vector<std::string> file_names(int count) {
    static const char* const stems[] = {"AUTOEXEC", "CONFIG",  "README", "SETUP",   "WIN",
                                        "PROGMAN",  "NOTEPAD", "WRITE",  "CLOCK",   "CONTROL",
                                        "SYSTEM",   "USER",    "GDI",    "KRNL386", "MAIN",
                                        "ACCESSOR", "GAMES",   "PBRUSH"};
    static const char* const extensions[] = {"BAT", "SYS", "TXT", "EXE", "INI", "GRP",
                                             "DLL", "HLP", "WRI", "BMP", "",    "FON"};
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
        std::string name = stems[i % std::size(stems)];
        if (i >= int(std::size(stems)))
            name = name.substr(0, 6) + std::to_string(i % 100);
        const char* ext = extensions[(i * 7) % std::size(extensions)];
        if (*ext != '\0')
            name = name + "." + ext;
        names.push_back(name);
    }
    return names;
}

struct Painter {
    TtyDriver& driver;
    const Rect screen{0, 0, columns * 8, rows * 16};

    user::Style& style() { return driver.style(); }

    user::FrameParts frame(const Rect& window, DWORD style_bits, bool menu, const char* title,
                           bool active) {
        user::FrameSpec outline{window, style_bits, 0, menu, menu ? 16 : 0, false, false};
        user::FrameParts parts = style().layout_frame(outline);
        style().paint_frame(driver.canvas(), screen, outline, parts,
                            user::FrameLook{title, active, true, nullptr});
        return parts;
    }

    void menu_bar(const Rect& bar) {
        const std::vector<user::MenuItemLook> items = {{"&File"}, {"&Windows"}, {"&Help"}};
        std::vector<Rect> rects = style().layout_menu_bar(bar, items);
        style().paint_menu_bar(driver.canvas(), screen, bar, items, rects);
    }

    // A list box with one column of items a row each, the item at selected highlighted.
    void list(const Rect& rect, DWORD style_bits, const std::vector<std::string>& items,
              int selected, int column_width = 0) {
        user::FrameSpec outline{rect, style_bits, 0, false, 0, false, false};
        user::FrameParts parts = style().layout_frame(outline);
        style().paint_frame(driver.canvas(), screen, outline, parts,
                            user::FrameLook{"", false, true, nullptr});
        style().paint_list_background(driver.canvas(), screen, parts.client, true);
        const int per_column = parts.client.height() / 16;
        const int width = column_width > 0 ? column_width : parts.client.width();
        for (int i = 0; i < int(items.size()); ++i) {
            int x = parts.client.left + (i / per_column) * width;
            int y = parts.client.top + (i % per_column) * 16;
            if (x >= parts.client.right)
                break;
            Rect item{x, y, std::min(x + width, parts.client.right), y + 16};
            style().paint_list_item(
                driver.canvas(), parts.client, item,
                user::ListItemLook{items[std::size_t(i)], i == selected, i == selected, true});
        }
        if (!parts.vscroll.empty())
            style().paint_scroll_bar(driver.canvas(), screen, parts.vscroll,
                                     user::ScrollBarLook{true, 0, 0, int(items.size()), true, -1});
        if (!parts.hscroll.empty())
            style().paint_scroll_bar(driver.canvas(), screen, parts.hscroll,
                                     user::ScrollBarLook{false, 0, 0, 4, true, -1});
    }

    // The frame window, full screen, with its caption and menu bar; returns its client.
    Rect frame_window() {
        user::FrameParts parts = frame(screen, WS_OVERLAPPEDWINDOW, true, "Zelvan", true);
        menu_bar(parts.menu_bar);
        return parts.client;
    }

    // A directory window: drive buttons, the directory list on the left and the
    // multi-column file list on the right.
    void directory_window(const Rect& area) {
        user::FrameParts parts =
            frame(area, WS_CHILD | WS_OVERLAPPEDWINDOW, false, "C:\\WINDOWS", true);
        const Rect& c = parts.client;
        const char* const drives[] = {"[-a-]", "[-c-]", "[-z-]"};
        for (int i = 0; i < 3; ++i)
            style().paint_button(driver.canvas(), screen,
                                 Rect::from_size(c.left + 60 * i + 10, c.top + 5, 40, 20),
                                 user::ButtonLook{drives[i], false, false, false, true});
        std::vector<std::string> directories = {"[..]", "[SYSTEM]", "[TEMP]", "[MSAPPS]",
                                                "[FONTS]"};
        list(Rect{c.left, c.top + 30, c.left + 150, c.bottom}, WS_CHILD | WS_BORDER | WS_VSCROLL,
             directories, -1);
        list(Rect{c.left + 151, c.top + 30, c.right, c.bottom}, WS_CHILD | WS_BORDER | WS_HSCROLL,
             file_names(400), 0, 128);
    }
};

bool report_full_redraw() {
    std::string error;
    RecordedTty tty = RecordedTty::open(columns, rows, error);
    if (!tty.driver) {
        std::fprintf(stderr, "tty_redraw_bench: %s\n", error.c_str());
        return false;
    }
    Painter painter{*tty.driver};
    painter.directory_window(painter.frame_window());
    tty.bytes_for_present();
    std::printf("figure full_redraw_bytes %zu\n", tty.bytes_for_redraw());
    return true;
}

bool report_key() {
    std::string error;
    RecordedTty tty = RecordedTty::open(columns, rows, error);
    if (!tty.driver) {
        std::fprintf(stderr, "tty_redraw_bench: %s\n", error.c_str());
        return false;
    }
    Painter painter{*tty.driver};
    const Rect client = painter.frame_window();
    const std::vector<std::string> names = file_names(rows);
    painter.list(client, WS_CHILD | WS_BORDER | WS_VSCROLL, names, 10);
    tty.bytes_for_present();
    painter.list(client, WS_CHILD | WS_BORDER | WS_VSCROLL, names, 11);
    std::printf("figure redraw_bytes_per_key %zu\n", tty.bytes_for_present());
    return true;
}

} // namespace

int main() {
    bool ok = report_key();
    ok = report_full_redraw() && ok;
    return ok ? 0 : 1;
}
