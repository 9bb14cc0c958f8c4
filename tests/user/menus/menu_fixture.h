// What the menu tests share: a module with a menu resource, a top-level window that records
// the commands it gets and greys "&Copy" in WM_INITMENU when told to, and a small automation
// that acts (and looks at the screen) each time the window system is idle, menu loops
// included.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <windows.h>

#include "tests/support/headless.h"
#include "win16/kernel/kernel.h"
#include "win16/script/scripted_user.h"
#include "win16/user/inspection.h"
#include "win16/user/system.h"

namespace menu_test {

enum : UINT {
    ID_ABOUT = 100,
    ID_WINDOW = 101,
    ID_COPY = 102,
    ID_DELETE = 103,
    ID_EXIT = 106,
    ID_MKDIR = 109,
    ID_RMDIR = 110
};

inline constexpr MENUITEMRESOURCE bar_items[] = {
    {MF_POPUP, 0, "&File"},
    {MF_STRING, ID_WINDOW, "&Window"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING, ID_COPY, "&Copy"},
    {MF_STRING, ID_DELETE, "&Delete"},
    {MF_SEPARATOR, 0, nullptr},
    {MF_STRING | MF_END, ID_EXIT, "E&xit"},
    {MF_POPUP, 0, "&Disk"},
    {MF_STRING, ID_MKDIR, "&Make Subdir"},
    {MF_STRING | MF_END, ID_RMDIR, "&Remove Subdir"},
    {MF_POPUP | MF_END, 0, "\b&Help"},
    {MF_STRING | MF_END, ID_ABOUT, "&About"},
};
inline constexpr MENURESOURCE menu_resources[] = {{"TestMenu", bar_items}};
inline constexpr RESOURCETABLE resources = {menu_resources, {}, {}};

// What the host window heard.
struct Heard {
    bool grey_copy = false;     // WM_INITMENU greys "&Copy" (else enables it)
    bool grey_at_start = false; // "&Copy" starts greyed
    std::vector<UINT> commands; // WM_COMMAND from menus
    std::vector<UINT> system_commands;
    std::vector<HMENU> init_menus; // wParam of each WM_INITMENU
    int init_popups = 0;
    bool menu_open_at_command = false; // a pop-up window or a menu loop was there at a command
    BOOL tracked = -1;                 // what TrackPopupMenu answered
    bool track_right = false;          // the right button opens a context menu
};
inline Heard heard;

inline bool menu_is_open() {
    return win16::user::open_menus(win16::user::system()).has_value() ||
           FindWindow("#32768", nullptr) != 0;
}

inline LRESULT host_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITMENU:
        heard.init_menus.push_back(static_cast<HMENU>(wParam));
        EnableMenuItem(static_cast<HMENU>(wParam), ID_COPY,
                       heard.grey_copy ? MF_GRAYED : MF_ENABLED);
        return 0;
    case WM_INITMENUPOPUP: ++heard.init_popups; return 0;
    case WM_COMMAND:
        heard.commands.push_back(wParam);
        heard.menu_open_at_command = heard.menu_open_at_command || menu_is_open();
        return 0;
    case WM_SYSCOMMAND:
        heard.system_commands.push_back(static_cast<UINT>(wParam & 0xFFF0));
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_RBUTTONDOWN:
        if (heard.track_right) {
            POINT at;
            GetCursorPos(&at);
            HMENU menu = CreatePopupMenu();
            AppendMenu(menu, MF_STRING, ID_WINDOW, "Window");
            AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
            AppendMenu(menu, MF_STRING, ID_COPY, "Copy");
            AppendMenu(menu, MF_STRING, ID_DELETE, "Delete");
            heard.tracked =
                TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_LEFTBUTTON, at.x, at.y, 0, hwnd, nullptr);
            DestroyMenu(menu);
        }
        return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

// A point inside a title of a window's bar (by its place in the bar's menu), and inside an
// item of the innermost open pop-up; nothing when it is not on screen.
inline std::optional<win16::user::Point> bar_point(HWND frame, int position) {
    for (const auto& title : win16::user::bar_titles(win16::user::system(), frame)) {
        if (title.position == position)
            return win16::user::Point{title.rect.left + 8, title.rect.top};
    }
    return std::nullopt;
}

// The innermost pop-up that shows, or nothing.
inline std::optional<win16::user::OpenPopupView> open_popup() {
    auto open = win16::user::open_menus(win16::user::system());
    if (!open || open->innermost() == nullptr)
        return std::nullopt;
    return *open->innermost();
}

inline std::optional<win16::user::Rect> item_rect(int item) {
    auto popup = open_popup();
    if (!popup || item < 0 || static_cast<std::size_t>(item) >= popup->item_rects.size())
        return std::nullopt;
    return popup->item_rects[static_cast<std::size_t>(item)];
}

inline std::optional<win16::user::Point> item_point(int item) {
    auto r = item_rect(item);
    if (!r)
        return std::nullopt;
    return win16::user::Point{r->left + 16, r->top};
}

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        heard = Heard{};
        instance = env.environment().kernel().start_instance("MENUS", &resources);
        WNDCLASS wc{};
        wc.lpfnWndProc = host_proc;
        wc.hInstance = instance;
        wc.hbrBackground = static_cast<HBRUSH>(COLOR_APPWORKSPACE + 1);
        wc.lpszClassName = "Host";
        ASSERT_NE(RegisterClass(&wc), 0);
    }

    win16::user::System& system() { return env.environment().user(); }

    // The host fills the screen; a static text "Target" lets presses through to it.
    HWND make_host() {
        HMENU bar = LoadMenu(instance, "TestMenu");
        HWND w =
            CreateWindow("Host", "Host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CW_USEDEFAULT,
                         CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, 0, bar, instance, nullptr);
        if (heard.grey_at_start)
            EnableMenuItem(bar, ID_COPY, MF_GRAYED);
        CreateWindow("static", "Target", WS_CHILD | WS_VISIBLE | SS_LEFT, 80, 96, 80, 16, w, 0,
                     instance, nullptr);
        return w;
    }

    // The host under its message loop; returns the exit code.
    int program() {
        host = make_host();
        MSG msg;
        while (GetMessage(&msg, 0, 0, 0)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        return static_cast<int>(msg.wParam);
    }

    win16::user::script::ScriptOutcome run(const char* script) {
        return win16::user::script::run_script(
            system(), script, [this] { return program(); }, std::chrono::milliseconds(1000));
    }

    win16::test::Headless env{80, 25};
    HINSTANCE instance = 0;
    HWND host = 0;
};

// Acts each time the window system is idle, one action at a time; when none is left it
// ends every loop, so a test cannot hang.
class IdleActions final : public win16::user::Automation {
public:
    explicit IdleActions(win16::user::System& system) : system_(system) {
        system_.queue().set_automation(this);
    }
    ~IdleActions() override { system_.queue().set_automation(nullptr); }
    IdleActions(const IdleActions&) = delete;
    IdleActions& operator=(const IdleActions&) = delete;

    void then(std::function<void()> action) { actions_.push_back(std::move(action)); }
    bool on_idle() override {
        if (next_ >= actions_.size()) {
            system_.queue().hang_up();
            return true;
        }
        actions_[next_++]();
        return true;
    }
    bool finished() const { return next_ >= actions_.size(); }

    void press(win16::user::Point at,
               win16::user::MouseButton button = win16::user::MouseButton::left) {
        using win16::user::MouseEvent;
        clock_ += 1000;
        system_.queue().inject({MouseEvent{MouseEvent::Action::move, button, at, 0, {}}, clock_});
        system_.queue().inject(
            {MouseEvent{MouseEvent::Action::press, button, at, 0, {}}, clock_ + 1});
        system_.queue().inject(
            {MouseEvent{MouseEvent::Action::release, button, at, 0, {}}, clock_ + 2});
    }
    // The left button alone, for drags.
    void down(win16::user::Point at) {
        using win16::user::MouseEvent;
        clock_ += 1000;
        system_.queue().inject(
            {MouseEvent{MouseEvent::Action::move, win16::user::MouseButton::left, at, 0, {}},
             clock_});
        system_.queue().inject(
            {MouseEvent{MouseEvent::Action::press, win16::user::MouseButton::left, at, 0, {}},
             clock_ + 1});
    }
    void up(win16::user::Point at) {
        using win16::user::MouseEvent;
        clock_ += 10;
        system_.queue().inject(
            {MouseEvent{MouseEvent::Action::move, win16::user::MouseButton::left, at, 0, {}},
             clock_});
        system_.queue().inject(
            {MouseEvent{MouseEvent::Action::release, win16::user::MouseButton::left, at, 0, {}},
             clock_ + 1});
    }
    void move(win16::user::Point at) {
        using win16::user::MouseEvent;
        clock_ += 10;
        system_.queue().inject(
            {MouseEvent{MouseEvent::Action::move, win16::user::MouseButton::left, at, 0, {}},
             clock_});
    }
    void key(const char* name) {
        clock_ += 10;
        system_.queue().inject({*win16::user::script::ScriptedUser::key_named(name), clock_});
    }

private:
    win16::user::System& system_;
    std::vector<std::function<void()>> actions_;
    std::size_t next_ = 0;
    std::uint32_t clock_ = 0;
};

} // namespace menu_test
