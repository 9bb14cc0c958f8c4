// How a display of cells marks the push button Enter presses (the one with the focus, or the
// dialog's default) so that it reads from the text alone, on a narrow button too.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "tests/support/headless.h"

namespace {

LRESULT CALLBACK plain_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProc(hwnd, message, wParam, lParam);
}

TEST(CellButton, TheButtonEnterPressesShowsAngleMarksWhereTheyFitBesideItsText) {
    win16::test::Headless env(40, 12);
    WNDCLASS wc{};
    wc.lpfnWndProc = plain_proc;
    wc.hInstance = env.instance();
    wc.lpszClassName = "ButtonHost";
    ASSERT_NE(RegisterClass(&wc), 0);
    HWND host = CreateWindow("ButtonHost", "", WS_POPUP | WS_VISIBLE, 0, 0, 320, 192, 0, 0,
                             env.instance(), 0);
    ASSERT_NE(host, 0);
    constexpr int cell_width = 8, cell_height = 16;
    struct Case {
        const char* text;
        int columns;
        DWORD kind;
        bool focused;
        const char* shown;
    };
    const Case cases[] = {
        {"OK", 6, BS_PUSHBUTTON, true, "< OK >"},
        {"OK", 6, BS_PUSHBUTTON, false, "  OK  "},
        {"CANCEL", 8, BS_PUSHBUTTON, true, "<CANCEL>"}, // narrow: the marks touch the text
        {"CANCEL", 8, BS_PUSHBUTTON, false, " CANCEL "},
        {"CANCEL", 8, BS_DEFPUSHBUTTON, false, "<CANCEL>"},
        {"CANCEL", 9, BS_PUSHBUTTON, true, "<CANCEL >"},
        {"&Retry", 7, BS_PUSHBUTTON, true, "<Retry>"}, // the mnemonic's & takes no cell
        {"CANCEL", 7, BS_PUSHBUTTON, true, "CANCEL "}, // no room for both marks
        {"[-c-]", 5, BS_PUSHBUTTON, true, "[-c-]"},    // the text fills the button
    };
    std::vector<HWND> buttons;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        buttons.push_back(CreateWindow("button", c.text, WS_CHILD | WS_VISIBLE | c.kind, cell_width,
                                       static_cast<int>(i) * cell_height, c.columns * cell_width,
                                       cell_height, host, 0, env.instance(), 0));
        ASSERT_NE(buttons.back(), 0);
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // Only one button holds the focus at a time: each focused case is read on its own.
        SetFocus(c.focused ? buttons[i] : host);
        env.run_until_idle();
        std::istringstream screen(env.screen());
        std::string row;
        for (std::size_t r = 0; r <= i; ++r)
            std::getline(screen, row);
        EXPECT_EQ(row.substr(1, static_cast<std::size_t>(c.columns)), c.shown)
            << c.text << " in " << c.columns << " cells\n"
            << env.screen();
    }
}

} // namespace
