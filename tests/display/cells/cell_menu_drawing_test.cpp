// How a display of cells draws menus: the bar's titles as text between spaces with the
// frame's border either side, and a pop-up as a box of lines whose separators cross it.
#include <sstream>

#include "tests/user/menus/menu_fixture.h"

namespace menu_test {
namespace {

std::vector<std::string> rows_of(const std::string& screen) {
    std::vector<std::string> rows;
    std::istringstream in(screen);
    for (std::string line; std::getline(in, line);)
        rows.push_back(line);
    return rows;
}

TEST_F(MenuTest, CellsDrawTheBarAsTitlesInsideTheFrame) {
    ASSERT_NE(make_host(), 0);
    std::vector<std::string> rows = rows_of(env.screen());
    ASSERT_GT(rows.size(), 2u);
    const std::string& bar = rows[1];
    EXPECT_EQ(bar.rfind("║ File  Disk  ", 0), 0u) << bar;
    // "Help" at the right end, just inside the frame's border.
    EXPECT_NE(bar.find("  Help ║"), std::string::npos) << bar;
}

TEST_F(MenuTest, CellsDrawAPopupAsABoxWithSeparatorLines) {
    auto r = run(R"(
        key Alt+F
        dump
        key Escape
        key Escape
    )");
    ASSERT_EQ(r.status, 0) << r.report;
    std::vector<std::string> rows = rows_of(r.transcript);
    // The transcript: the pop-up's line, then the screen.
    ASSERT_GT(rows.size(), 10u) << r.transcript;
    // Under the title, which starts at the bar's left end, inside the active frame.
    const std::vector<std::string> expected = {"║┌──────────┐", "║│  Window  │", "║├──────────┤",
                                               "║│  Copy    │", "║│  Delete  │", "║├──────────┤",
                                               "║│  Exit    │", "║└──────────┘"};
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(rows[3 + i].rfind(expected[i], 0), 0u) << r.transcript;
}

} // namespace
} // namespace menu_test
