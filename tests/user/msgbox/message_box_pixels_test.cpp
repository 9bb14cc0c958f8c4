// Message boxes on the offscreen pixel display: each icon drawn whole, and the default
// button's label, mnemonic underline and focus rectangle all inside it, none through another.
#include <gtest/gtest.h>

#include <map>

#include <windows.h>

#include "tests/support/offscreen.h"
#include "win16/script/scripted_user.h"

namespace {

using win16::gdi::RgbaImage;
using win16::test::Offscreen;

constexpr std::uint32_t rgba(COLORREF c) {
    return (std::uint32_t{GetRValue(c)} << 24) | (std::uint32_t{GetGValue(c)} << 16) |
           (std::uint32_t{GetBValue(c)} << 8) | 0xFF;
}

// Shows one box and looks at the picture while it is up, then answers it.
void look_at_box(UINT style, const char* answer,
                 const std::function<void(const RgbaImage&, HWND)>& look) {
    Offscreen env({640, 480});
    bool looked = false;
    std::string script =
        std::string("expect box \"Look here\" \"Box\"\ncall look\nanswer ") + answer + "\n";
    auto r = win16::user::script::run_script(
        env.environment().user(), script,
        [&] {
            MessageBox(0, "Look here", "Box", style);
            return 0;
        },
        std::chrono::milliseconds(5000),
        {{"look", [&](win16::user::script::ScriptedUser&, const win16::user::script::Step&) {
              env.driver().present();
              look(env.driver().picture(), FindWindow(nullptr, "Box"));
              looked = true;
              return win16::user::script::StepResult::ok();
          }}});
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_TRUE(looked);
}

RECT screen_rect(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    return r;
}

TEST(MessageBoxPixels, EachIconIsAWholePictureOutlinedInBlack) {
    struct Case {
        UINT style;
        COLORREF body;  // the shape's own colour
        COLORREF mark;  // the sign on it
        int least_body; // pixels of the body colour, at least
    } cases[] = {
        {MB_ICONHAND, RGB(255, 0, 0), RGB(255, 255, 255), 300},
        {MB_ICONQUESTION, RGB(255, 255, 255), RGB(0, 0, 128), 400},
        {MB_ICONEXCLAMATION, RGB(255, 255, 0), RGB(0, 0, 0), 400},
        {MB_ICONASTERISK, RGB(255, 255, 255), RGB(0, 0, 128), 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        look_at_box(c.style, "OK", [&](const RgbaImage& image, HWND box) {
            ASSERT_NE(box, 0);
            // The icon stands left of the text, in the box's client area.
            POINT origin{0, 0};
            ClientToScreen(box, &origin);
            RECT text = screen_rect(GetDlgItem(box, -1));
            std::map<std::uint32_t, int> seen;
            for (int y = origin.y; y < origin.y + 64; ++y)
                for (int x = origin.x; x < text.left; ++x)
                    ++seen[image.at(x, y)];
            // A shape a few pixels inside its black outline, the outline closed all round.
            EXPECT_GE(seen[rgba(RGB(0, 0, 0))], 80);
            EXPECT_GE(seen[rgba(c.body)], c.least_body);
            EXPECT_GE(seen[rgba(c.mark)], 40);
        });
    }
}

TEST(MessageBoxPixels, TheFocusRectangleGoesRoundTheLabelAndItsUnderline) {
    look_at_box(MB_ICONQUESTION | MB_RETRYCANCEL, "Cancel", [](const RgbaImage& image, HWND box) {
        HWND retry = GetDlgItem(box, IDRETRY);
        ASSERT_EQ(GetFocus(), retry);
        RECT b = screen_rect(retry);
        EXPECT_GE(b.bottom - b.top, 24);
        // Inside the outline and the bevel: the rows that hold any black.
        const std::uint32_t black = rgba(RGB(0, 0, 0));
        std::vector<int> rows;
        std::map<int, int> longest_run;
        for (int y = b.top + 4; y < b.bottom - 4; ++y) {
            int run = 0;
            for (int x = b.left + 4; x < b.right - 4; ++x) {
                run = image.at(x, y) == black ? run + 1 : 0;
                longest_run[y] = std::max(longest_run[y], run);
            }
            if (longest_run[y] > 0)
                rows.push_back(y);
        }
        ASSERT_GE(rows.size(), 12u) << "the label shows whole";
        // The first and last of them are the focus rectangle's dotted edges, which nothing
        // solid touches; just above the foot, under the letters, the R's underline is a solid
        // run.
        EXPECT_EQ(longest_run[rows.front()], 1) << "the focus rectangle's top crosses the label";
        EXPECT_EQ(longest_run[rows.back()], 1) << "the focus rectangle's foot crosses the label";
        bool underline = false;
        for (std::size_t i = rows.size() - 4; i + 1 < rows.size(); ++i)
            underline = underline || longest_run[rows[i]] >= 6;
        EXPECT_TRUE(underline) << "the R's underline is missing";
    });
}

} // namespace
