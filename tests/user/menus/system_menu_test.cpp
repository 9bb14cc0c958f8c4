// System menus: their items and greying by the window's state, Close by keyboard and by
// mouse, and the document window's system menu, which a frame's bar shows (with a restore
// box) while the document window is maximized.
#include "tests/user/menus/menu_fixture.h"

#include <algorithm>

namespace menu_test {
namespace {

using win16::user::Point;

// Checks system menus in two ways: by reading items and grey states through GetSystemMenu, and by
// running a small program under a script or idle actions and then looking at the commands its
// window procedures recorded. In the document tests client_proc answers from g_document and
// g_maximized, so setting the flag is enough to make the frame treat the document as maximized.
// document_proc records the document's system commands and keeps those it records from taking
// effect. These globals outlive a test, so DocumentMenus::SetUp resets them before any window
// exists.
std::vector<std::string> texts_of(HMENU menu) {
    std::vector<std::string> out;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        char text[64];
        GetMenuString(menu, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        out.push_back(text);
    }
    return out;
}

// Ask only for commands the menu holds: GetMenuState answers a missing one with all bits set,
// which would read as grey here.
bool grey(HMENU menu, UINT command) {
    return (GetMenuState(menu, command, MF_BYCOMMAND) & MF_GRAYED) != 0;
}

TEST_F(MenuTest, SystemMenuGreysWhatTheWindowsStateRulesOut) {
    HWND w = make_host();
    HMENU menu = GetSystemMenu(w, FALSE);
    ASSERT_NE(menu, 0);
    EXPECT_EQ(texts_of(menu), (std::vector<std::string>{"&Restore", "&Move", "&Size", "Mi&nimize",
                                                        "Ma&ximize", "", "&Close\tAlt+F4"}));
    struct Case {
        int show;
        bool restore, move, size, minimize, maximize;
    };
    // The flags say what is expected to be grey, not what is enabled: a maximized window greys
    // Move, Size and Maximize, a minimized one Size and Minimize.
    for (Case c : {Case{SW_SHOWNORMAL, true, false, false, false, false},
                   Case{SW_SHOWMAXIMIZED, false, true, true, false, true},
                   Case{SW_SHOWMINIMIZED, false, false, true, true, false}}) {
        ShowWindow(w, c.show);
        // Fetched again after each ShowWindow, so the greys are read from the menu as it is handed
        // out for the new state.
        menu = GetSystemMenu(w, FALSE);
        SCOPED_TRACE(c.show);
        EXPECT_EQ(grey(menu, SC_RESTORE), c.restore);
        EXPECT_EQ(grey(menu, SC_MOVE), c.move);
        EXPECT_EQ(grey(menu, SC_SIZE), c.size);
        EXPECT_EQ(grey(menu, SC_MINIMIZE), c.minimize);
        EXPECT_EQ(grey(menu, SC_MAXIMIZE), c.maximize);
        EXPECT_FALSE(grey(menu, SC_CLOSE));
    }
    // A changed copy goes back to the standard menu on revert.
    ModifyMenu(menu, SC_CLOSE, MF_BYCOMMAND | MF_STRING, SC_CLOSE, "Shut");
    // The reverting call returns 0 instead of a handle, so the restored menu has to be fetched by
    // a second call.
    EXPECT_EQ(GetSystemMenu(w, TRUE), 0);
    EXPECT_EQ(texts_of(GetSystemMenu(w, FALSE)).back(), "&Close\tAlt+F4");

    HWND box = CreateWindow("Host", "Box", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, 0,
                            200, 100, w, 0, instance, nullptr);
    EXPECT_EQ(texts_of(GetSystemMenu(box, FALSE)),
              (std::vector<std::string>{"&Move", "", "&Close\tAlt+F4"}));
    HWND plain = CreateWindow("Host", "", WS_CHILD, 0, 0, 10, 10, w, 0, instance, nullptr);
    EXPECT_EQ(GetSystemMenu(plain, FALSE), 0);
}

TEST_F(MenuTest, SystemMenuCloseByKeyboardEndsTheProgram) {
    auto r = run(R"(
        key Alt+Space
        choose "Close"
        expect exit 0
    )");
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_NE(r.transcript.find("menu \"\"\n"), std::string::npos) << r.transcript;
    // Stops the test here if nothing was recorded, since back() on an empty vector is undefined.
    ASSERT_FALSE(heard.system_commands.empty());
    EXPECT_EQ(heard.system_commands.back(), SC_CLOSE);
}

TEST_F(MenuTest, SystemMenuCloseByMouseFromTheCaptionBox) {
    IdleActions act(system());
    act.then([&] {
        auto box = win16::user::caption_view(system(), host).system_box;
        act.press(Point{box.left + 8, box.top});
    });
    // A step of its own, because the popup must be open before its items have a place on the
    // screen to press.
    act.then([&] {
        auto popup = open_popup();
        if (!popup || popup->system_of != host) {
            ADD_FAILURE() << "no system menu\n" << env.driver().dump();
            return;
        }
        // Close is the last item, so its position is the count less one: 6 in the standard menu of
        // seven, separator included.
        act.press(*item_point(GetMenuItemCount(popup->menu) - 1));
    });
    EXPECT_EQ(program(), 0);
    ASSERT_FALSE(heard.system_commands.empty());
    EXPECT_EQ(heard.system_commands.back(), SC_CLOSE);
    EXPECT_TRUE(heard.commands.empty());
}

// A stand-in for the MDI client: it tells which document window is active and whether it
// is maximized, as WM_MDIGETACTIVE does.
HWND g_document = 0;
bool g_maximized = false;
std::vector<UINT> g_document_commands;

// The reply packs the document's handle in the low word and the maximized flag in the high word.
// Until make_windows has stored the handle, the low word is 0.
LRESULT client_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_MDIGETACTIVE)
        return MAKELONG(g_document, g_maximized ? 1 : 0);
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// The low four bits of a system command are masked off before comparing, so 0xF063 counts as
// SC_CLOSE, 0xF060. SC_KEYMENU and SC_MOUSEMENU go on to DefWindowProc, whose handling opens the
// menu; the rest are recorded and swallowed, so choosing Close leaves the document standing.
LRESULT document_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) != SC_KEYMENU &&
        (wParam & 0xFFF0) != SC_MOUSEMENU) {
        g_document_commands.push_back(static_cast<UINT>(wParam & 0xFFF0));
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

class DocumentMenus : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        g_document = 0;
        g_maximized = false;
        g_document_commands.clear();
        WNDCLASS wc{};
        wc.hInstance = instance;
        wc.lpfnWndProc = client_proc;
        wc.lpszClassName = "MDICLIENT";
        ASSERT_NE(RegisterClass(&wc), 0);
        wc.lpfnWndProc = document_proc;
        wc.lpszClassName = "Document";
        ASSERT_NE(RegisterClass(&wc), 0);
    }

    // Built from the outside in, as each window is the parent of the next; the client fills the
    // host's client area.
    void make_windows() {
        host = make_host();
        RECT r;
        GetClientRect(host, &r);
        HWND client = CreateWindow("MDICLIENT", "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                                   r.right, r.bottom, host, 0, instance, nullptr);
        g_document = CreateWindow("Document", "Doc", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, 0,
                                  0, 320, 160, client, 0, instance, nullptr);
    }

    int document_program() {
        make_windows();
        MSG msg;
        while (GetMessage(&msg, 0, 0, 0)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        return static_cast<int>(msg.wParam);
    }
};

TEST_F(DocumentMenus, DocumentSystemMenuClosesWithCtrlF4AndHasNext) {
    make_windows();
    EXPECT_EQ(texts_of(GetSystemMenu(g_document, FALSE)),
              (std::vector<std::string>{"&Restore", "&Move", "&Size", "Mi&nimize", "Ma&ximize", "",
                                        "&Close\tCtrl+F4", "", "Nex&t\tCtrl+F6"}));
}

TEST_F(DocumentMenus, MaximizedDocumentLendsTheBarItsBoxes) {
    make_windows();
    EXPECT_EQ(win16::user::bar_boxes(system(), host).child, 0) << "not while it is not maximized";
    // Only the client's answer changes, not the window itself, so the next bar_boxes call must
    // reflect the current answer.
    g_maximized = true;
    // The document's system-menu box before the titles, its restore box after them; both
    // work the document.
    win16::user::BarBoxesView boxes = win16::user::bar_boxes(system(), host);
    std::vector<win16::user::BarTitleView> titles = win16::user::bar_titles(system(), host);
    ASSERT_EQ(titles.size(), 3u);
    EXPECT_EQ(boxes.child, g_document);
    ASSERT_FALSE(boxes.system_box.empty());
    ASSERT_FALSE(boxes.restore_box.empty());
    for (std::size_t i = 0; i < titles.size(); ++i) {
        // Titles must lie between the two boxes; sharing an edge is allowed, as a rectangle's
        // right side is exclusive.
        EXPECT_GE(titles[i].rect.left, boxes.system_box.right) << i;
        EXPECT_LE(titles[i].rect.right, boxes.restore_box.left) << i;
    }
    // The restore box at the bar's right end.
    RECT client;
    GetClientRect(host, &client);
    POINT corner{client.right, 0};
    ClientToScreen(host, &corner);
    EXPECT_EQ(boxes.restore_box.right, corner.x);
}

TEST_F(DocumentMenus, RestoreBoxAndSystemMenuBoxWorkTheDocument) {
    g_maximized = true;
    IdleActions act(system());
    // Looks the boxes up when a step runs, since the windows do not exist yet while the steps are
    // being queued.
    auto box_point = [&](bool restore) {
        win16::user::BarBoxesView boxes = win16::user::bar_boxes(system(), host);
        const win16::user::Rect& r = restore ? boxes.restore_box : boxes.system_box;
        return Point{r.left + 4, r.top};
    };
    act.then([&] { act.press(box_point(true)); });
    act.then([&] { act.press(box_point(false)); });
    act.then([&] {
        auto popup = open_popup();
        if (!popup || popup->system_of != g_document) {
            ADD_FAILURE() << "no document system menu\n" << env.driver().dump();
            return;
        }
        // Counted from 0 with the separator at 5. The last position would be wrong here, because a
        // document's menu ends with Next at 8.
        act.press(*item_point(6)); // Close
    });
    // The document only records Close, so destroying the host is what lets the message loop end.
    act.then([&] { DestroyWindow(host); });
    document_program();
    // The whole list is compared, so a box press that worked the document twice would fail too.
    EXPECT_EQ(g_document_commands, (std::vector<UINT>{SC_RESTORE, SC_CLOSE}));
    EXPECT_TRUE(heard.commands.empty());
    EXPECT_TRUE(std::find(heard.system_commands.begin(), heard.system_commands.end(), SC_CLOSE) ==
                heard.system_commands.end());
}

TEST_F(DocumentMenus, AltMinusOpensTheDocumentSystemMenu) {
    // Each pass builds its own windows through document_program, but the recorded commands are
    // shared and must be cleared between passes.
    for (bool maximized : {true, false}) {
        SCOPED_TRACE(maximized);
        g_maximized = maximized;
        g_document_commands.clear();
        auto r = win16::user::script::run_script(
            system(), "key Alt+-\nchoose \"Next\"\n", [this] { return document_program(); },
            std::chrono::milliseconds(1000));
        EXPECT_EQ(r.status, 0) << r.report;
        EXPECT_EQ(g_document_commands, std::vector<UINT>{SC_NEXTWINDOW});
    }
}

} // namespace
} // namespace menu_test
