// Zelvan on the offscreen pixel display, measured through the scripted user's dump: the
// directory window's controls at their pixels, before and after a resize, and every dialog
// template's controls at their dialog units in the system font's base units.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "tests/program/zelvan_run.h"
#include "tests/support/offscreen.h"
#include "zelvan/resources/resources.h"

namespace {

using namespace zelvan_test;
using win16::test::Offscreen;
using win16::test::TempDir;

// One line of a pixel dump.
struct Shown {
    // Counted in levels, not spaces: parse_dump halves the length of the indentation.
    int depth = 0;
    std::string cls;
    int id = 0;
    std::string text;
    // Screen edges, not a size: parse_dump turns the dumped x, y, width and height into left, top,
    // right and bottom, with right and bottom exclusive.
    RECT rect{};
    // Kept in the same coordinates as rect, so subtracting its corner from a child's rect gives
    // the child's place inside this window.
    RECT client{};
};

// Turns a transcript into windows in the order the dump printed them, which find_node needs to
// tell where a subtree ends. Lines of another shape are passed over, so a whole transcript with
// its other output can be handed in.
std::vector<Shown> parse_dump(const std::string& transcript) {
    // Static, so the pattern is compiled once however often a dump is parsed. The groups are 1
    // indentation, 2 class, 3 id, 4 text, 5 to 8 the window's x, y, width and height, and 9 to 12
    // the same for its client area; the numbers below depend on that order.
    static const std::regex line(
        R"re(^( *)(\S+) (-?\d+) "([^"]*)" (-?\d+),(-?\d+) (\d+)x(\d+) client (-?\d+),(-?\d+) (\d+)x(\d+)$)re");
    std::vector<Shown> out;
    std::istringstream in(transcript);
    std::string text;
    while (std::getline(in, text)) {
        std::smatch m;
        if (!std::regex_match(text, m, line))
            continue;
        auto n = [&](int i) { return std::stoi(m[i].str()); };
        Shown s;
        // Two spaces make one level, so a line indented by four spaces gets depth 2.
        s.depth = static_cast<int>(m[1].length()) / 2;
        s.cls = m[2];
        s.id = n(3);
        s.text = m[4];
        // For example, "10,20 30x40" becomes the edges 10, 20, 40, 60.
        s.rect = RECT{n(5), n(6), n(5) + n(7), n(6) + n(8)};
        s.client = RECT{n(9), n(10), n(9) + n(11), n(10) + n(12)};
        out.push_back(s);
    }
    return out;
}

// The window of that class and text, and the windows just under it in the tree.
struct Node {
    Shown window;
    std::vector<Shown> children;
};

// Returns the first match in dump order, so when two windows share a class and a title the later
// one is never seen. The result holds copies and does not depend on the vector that was searched.
// No match gives nullopt, which callers must test before they use the node.
std::optional<Node> find_node(const std::vector<Shown>& all, const std::string& cls,
                              const std::string& text) {
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].cls != cls || all[i].text != text)
            continue;
        Node node{all[i], {}};
        // The windows of a subtree follow their parent at greater depths, so the first entry at
        // the parent's depth or less ends it. With depths 1, 2, 3, 2, 1 and the parent first, the
        // walk covers the next three entries and stops at the last.
        for (std::size_t j = i + 1; j < all.size() && all[j].depth > all[i].depth; ++j) {
            // Grandchildren are walked over but not kept: in that example only the two entries at
            // depth 2 become children.
            if (all[j].depth == all[i].depth + 1)
                node.children.push_back(all[j]);
        }
        return node;
    }
    return std::nullopt;
}

// A rectangle relative to a client area's origin, as x, y, width, height.
std::array<int, 4> within(const RECT& r, const RECT& client) {
    // With a client area starting at 10,30, a control whose edges are 70, 35, 110, 55 comes out as
    // 60, 5, 40, 20. Both rectangles must be in the same coordinates.
    return {r.left - client.left, r.top - client.top, r.right - r.left, r.bottom - r.top};
}

// Builds one drive mapping for Offscreen: the letter C and a directory /tmp/x give "C:=/tmp/x".
std::string drive(char letter, const TempDir& dir) {
    return std::string(1, letter) + ":=" + dir.path().string();
}

// The stream is a temporary, so the file is flushed and closed when the statement ends and is
// complete before anything reads it. Binary mode keeps the bytes as given.
void write_file(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The expected places are computed from the client size found in the dump, so the same checks
// serve both screen sizes.
TEST(PixelGeometry, DirectoryWindowControlsStandAtTheirPixelsAndFollowAResize) {
    TempDir c, d, e;
    std::filesystem::create_directory(c.path() / "WORK");
    write_file(c.path() / "WORK" / "a.txt", "a");
    Offscreen env({800, 600}, {drive('C', c), drive('D', d), drive('E', e)},
                  (c.path() / "WORK").string());
    // The first directory window is closed with Ctrl+F4 after the resize and a new one opened, so
    // the second dump measures a window that was created on the larger screen.
    auto r = run_zelvan(env.environment(), "menu \"&File\" \"&Window\"\n"
                                           "expect active \"C:\\WORK\"\n"
                                           "dump\n"
                                           "resize 1000 700\n"
                                           "key Ctrl+F4\n"
                                           "menu \"&File\" \"&Window\"\n"
                                           "expect active \"C:\\WORK\"\n"
                                           "dump\n"
                                           "menu \"&File\" \"E&xit\"\n"
                                           "expect exit 0\n");
    ASSERT_EQ(r.status, 0) << r.report;
    // The two dumps, each from its own start.
    std::size_t second = r.transcript.find("MdiFrame", r.transcript.find("MdiFrame") + 1);
    // One check covers a missing first dump as well: if "MdiFrame" never occurs, the inner find
    // gives npos, npos + 1 wraps to 0, and the outer find gives npos again.
    ASSERT_NE(second, std::string::npos) << r.transcript;
    // The first piece also carries whatever the transcript holds before its dump, which does no
    // harm because parse_dump skips lines that are not windows.
    for (const std::string& dump : {r.transcript.substr(0, second), r.transcript.substr(second)}) {
        auto node = find_node(parse_dump(dump), "MdiChild", "C:\\WORK");
        ASSERT_TRUE(node) << dump;
        const RECT& client = node->window.client;
        // These are the client's width and height: within() moves its corner to 0,0, so they are
        // also its right and bottom edges in the coordinates used below.
        int right = client.right - client.left, bottom = client.bottom - client.top;
        // Keyed by control id. Looking up an id that was not in the dump yields four zeros, which
        // match none of the expected places, so a missing control fails the test.
        std::map<int, std::array<int, 4>> placed;
        for (const Shown& s : node->children)
            placed[s.id] = within(s.rect, client);
        // The three mapped drives have buttons with ids 0, 1 and 2, whose left edges come to 10,
        // 70 and 130: 40 pixels of button and 20 of gap.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(placed[i], (std::array<int, 4>{60 * i + 10, 5, 40, 20}))
                << "drive button " << i << "\n"
                << dump;
        // The two lists share the area under the 30-pixel button strip, with one pixel column left
        // free between them. In a client area of 400 by 300, list 11 is 150 by 270 at 0,30 and
        // list 12 is 249 by 270 at 151,30.
        EXPECT_EQ(placed[11], (std::array<int, 4>{0, 30, 150, bottom - 30})) << dump;
        EXPECT_EQ(placed[12], (std::array<int, 4>{151, 30, right - 151, bottom - 30})) << dump;
    }
    // The window opened on the larger screen is larger, so the lists did follow it.
    auto first = find_node(parse_dump(r.transcript.substr(0, second)), "MdiChild", "C:\\WORK");
    // Both nodes can be used without another check, because the loop above has already found this
    // window in each piece and would have ended the test otherwise.
    auto later = find_node(parse_dump(r.transcript.substr(second)), "MdiChild", "C:\\WORK");
    EXPECT_GT(later->window.client.right - later->window.client.left,
              first->window.client.right - first->window.client.left);
}

TEST(PixelGeometry, ListsShowTheirScrollBarsOnlyWhileTheirEntriesOverflow) {
    TempDir c;
    std::filesystem::create_directories(c.path() / "WORK" / "FEW");
    // Together with FEW this makes 41 subdirectories and 40 files directly in WORK, while FEW
    // holds a single file.
    for (int i = 0; i < 40; ++i) {
        std::filesystem::create_directory(c.path() / "WORK" / ("dir" + std::to_string(i)));
        write_file(c.path() / "WORK" / std::string("f").append(std::to_string(i)).append(".txt"),
                   "x");
    }
    write_file(c.path() / "WORK" / "FEW" / "one.txt", "1");
    Offscreen env({800, 600}, {drive('C', c)}, (c.path() / "WORK").string());
    // A second window is opened and the two are tiled, so that the lists are measured in windows
    // that share the room. The double click then takes the active window into FEW, giving one
    // crowded and one nearly empty directory to compare.
    auto r = run_zelvan(env.environment(), "menu \"&File\" \"&Window\"\n"
                                           "expect active \"C:\\WORK\"\n"
                                           "menu \"&File\" \"&Window\"\n"
                                           "menu \"&Windows\" \"&Tile\"\n"
                                           "dump\n"
                                           "dblclick #11 \"[few]\"\n"
                                           "expect active \"C:\\WORK\\FEW\"\n"
                                           "dump\n");
    // The script ends without choosing Exit, so the run is judged by its failed flag and not by an
    // exit status.
    ASSERT_FALSE(r.failed) << r.report;
    std::size_t second = r.transcript.find("MdiFrame", r.transcript.find("MdiFrame") + 1);
    ASSERT_NE(second, std::string::npos) << r.transcript;
    auto many = find_node(parse_dump(r.transcript.substr(0, second)), "MdiChild", "C:\\WORK");
    auto few = find_node(parse_dump(r.transcript.substr(second)), "MdiChild", "C:\\WORK\\FEW");
    ASSERT_TRUE(many && few) << r.transcript;
    auto lists = [](const Node& node) {
        std::map<int, Shown> by_id;
        for (const Shown& s : node.children)
            by_id[s.id] = s;
        return by_id;
    };
    // Inside a one-pixel border, less the bar's room where a bar shows.
    auto room = [](const Shown& s) {
        // The pair is the width and the height lost to bars. A list 100 wide with a client 98 wide
        // loses 0, since the two borders explain the difference; with a client 81 wide it loses
        // 17. A vertical bar shows up in the first number, a horizontal bar in the second.
        return std::pair{(s.rect.right - s.rect.left - 2) - (s.client.right - s.client.left),
                         (s.rect.bottom - s.rect.top - 2) - (s.client.bottom - s.client.top)};
    };
    auto crowded = lists(*many), roomy = lists(*few);
    // The directory list scrolls downwards, so its bar costs width and no height. The file list
    // scrolls sideways, so for it the two numbers change places.
    EXPECT_GT(room(crowded[11]).first, 0) << "41 subdirectories: a vertical bar\n" << r.transcript;
    EXPECT_EQ(room(crowded[11]).second, 0) << r.transcript;
    EXPECT_EQ(room(crowded[12]).first, 0) << r.transcript;
    EXPECT_GT(room(crowded[12]).second, 0) << "40 files in a narrow list: a horizontal bar\n"
                                           << r.transcript;
    EXPECT_EQ(room(roomy[11]), (std::pair{0, 0})) << "[..] alone needs no bar\n" << r.transcript;
    EXPECT_EQ(room(roomy[12]), (std::pair{0, 0})) << "one file needs no bar\n" << r.transcript;
}

// Three dumps are compared: the window as opened, after it was moved partly out, and after one
// click on the horizontal bar.
TEST(PixelGeometry, TheMdiClientShowsScrollBarsForAWindowMovedPartlyOutAndScrollsIt) {
    TempDir c;
    std::filesystem::create_directories(c.path() / "WORK");
    Offscreen env({800, 600}, {drive('C', c)}, (c.path() / "WORK").string());
    std::string script = "menu \"&File\" \"&Window\"\n"
                         "expect active \"C:\\WORK\"\n"
                         "dump\n"
                         "key Alt+-\n"
                         "choose \"&Move\"\n";
    // The move runs from the window's system menu by keys, 8 pixels for each Right and 16 for each
    // Down; Enter then ends it, and only after that is the second dump taken.
    for (int i = 0; i < 30; ++i)
        script += "key Right\n"; // 240 pixels
    for (int i = 0; i < 8; ++i)
        script += "key Down\n"; // 128 pixels
    script += "key Enter\ndump\n"
              "click-at 700 587\n" // the horizontal bar's track, right of its thumb
              "dump\n";
    auto r = run_zelvan(env.environment(), script);
    ASSERT_FALSE(r.failed) << r.report;
    std::vector<std::string> dumps;
    // Cuts the transcript at each "MdiFrame". For the last piece next is npos, which is passed on
    // as the length so that the piece runs to the end, and then ends the loop as the new value of
    // at.
    for (std::size_t at = r.transcript.find("MdiFrame"); at != std::string::npos;) {
        std::size_t next = r.transcript.find("MdiFrame", at + 1);
        dumps.push_back(r.transcript.substr(at, next == std::string::npos ? next : next - at));
        at = next;
    }
    ASSERT_EQ(dumps.size(), 3u) << r.transcript;
    auto client = [](const std::string& dump) {
        return find_node(parse_dump(dump), "MDICLIENT", "");
    };
    auto child = [](const std::string& dump) {
        return find_node(parse_dump(dump), "MdiChild", "C:\\WORK");
    };
    auto opened = client(dumps[0]), moved = client(dumps[1]), scrolled = client(dumps[2]);
    ASSERT_TRUE(opened && moved && scrolled) << r.transcript;
    auto size = [](const RECT& rc) { return std::pair{rc.right - rc.left, rc.bottom - rc.top}; };
    // Equal sizes also show that this window has no border, so any difference in the later dumps
    // comes from scroll bars alone.
    EXPECT_EQ(size(opened->window.client), size(opened->window.rect)) << "no bars\n" << dumps[0];
    // Both bars, each taking its room from the client area.
    EXPECT_EQ(size(moved->window.client), (std::pair{size(moved->window.rect).first - 17,
                                                     size(moved->window.rect).second - 17}))
        << dumps[1];
    // A page across: the window comes back into view by as much as it stood out, and
    // with nothing out across any more, the horizontal bar goes.
    RECT out = child(dumps[1])->window.rect, back = child(dumps[2])->window.rect;
    // If the window's right edge was at 900 and the client area ended at 775, 125 pixels stood
    // out, and its left edge must have moved back by just 125.
    EXPECT_EQ(out.left - back.left, out.right - moved->window.client.right) << dumps[2];
    // Scrolling across must leave the vertical position alone, so the window still stands out
    // below and the vertical bar stays.
    EXPECT_EQ(back.top, out.top);
    // Only the vertical bar's 17 pixels of width are still missing; the height is the full one
    // again.
    EXPECT_EQ(size(scrolled->window.client),
              (std::pair{size(moved->window.rect).first - 17, size(moved->window.rect).second}))
        << dumps[2];
}

struct DialogCase {
    // Used twice: to find the dialog in the dump by its title, and, stripped to letters and
    // digits, as the name of the test case.
    const char* caption;
    // The expected sizes and places are read from this template, so the numbers are not repeated
    // here. It is only pointed to and must outlive the test.
    const DLGRESOURCE* dialog;
    const char* opening; // steps that bring the dialog up
};

class PixelDialogs : public ::testing::TestWithParam<DialogCase> {};

// Runs once for each DialogCase, opening the dialog over a fresh WORK directory and comparing its
// dump with its template.
TEST_P(PixelDialogs, ControlsStandAtTheirDialogUnitsInTheSystemFontsBaseUnits) {
    const DialogCase& c = GetParam();
    TempDir dir;
    // SUB and a.txt are what the opening steps select before they call up a dialog that works on a
    // directory or a file.
    std::filesystem::create_directories(dir.path() / "WORK" / "SUB");
    write_file(dir.path() / "WORK" / "a.txt", "hello");
    Offscreen env({800, 600}, {drive('C', dir)}, (dir.path() / "WORK").string());
    auto r = run_zelvan(env.environment(), std::string("menu \"&File\" \"&Window\"\n"
                                                       "expect active \"C:\\WORK\"\n") +
                                               c.opening + "expect dialog \"" + c.caption + "\"\n" +
                                               "dump\nkey Escape\n");
    ASSERT_FALSE(r.failed) << r.report;
    // A horizontal dialog unit is a quarter of the low word and a vertical one an eighth of the
    // high word. With 8 and 16 both come to 2 pixels, which is why the places below are simply
    // doubled; the two checks guard that.
    LONG units = GetDialogBaseUnits();
    ASSERT_EQ(LOWORD(units), 8);
    ASSERT_EQ(HIWORD(units), 16);
    auto node = find_node(parse_dump(r.transcript), "#32770", c.caption);
    ASSERT_TRUE(node) << r.transcript;
    const RECT& client = node->window.client;
    // The template's size is that of the client area, without caption and frame, so the client
    // rectangle is compared: a cx of 100 means 200 pixels.
    EXPECT_EQ(client.right - client.left, c.dialog->cx * 8 / 4) << r.transcript;
    EXPECT_EQ(client.bottom - client.top, c.dialog->cy * 16 / 8) << r.transcript;
    // This has to stop the test, because the loop below uses the template's index to reach into
    // the dumped children.
    ASSERT_EQ(node->children.size(), c.dialog->items.size()) << r.transcript;
    for (std::size_t i = 0; i < c.dialog->items.size(); ++i) {
        const DLGITEMRESOURCE& item = c.dialog->items[i];
        // An item at 10,20 of size 40 by 14 is expected at 20,40 with 80 by 28 pixels.
        std::array<int, 4> want{item.x * 2, item.y * 2, item.cx * 2, item.cy * 2};
        // Items are paired by position and not by id, so controls that share an id are still told
        // apart, and the dump must list them in template order.
        EXPECT_EQ(within(node->children[i].rect, client), want)
            << c.caption << ": item " << i << " (" << item.class_name << " " << item.id << ")\n"
            << r.transcript;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryTemplate, PixelDialogs,
    ::testing::Values(
        DialogCase{"About Zelvan", &AboutBox, "menu \"&Help\" \"&About Zelvan\"\n"},
        DialogCase{"Copy files", &CopyFileDialog,
                   "click #12 \"a.txt\"\nmenu \"&File\" \"&Copy\"\n"},
        DialogCase{"Move File", &MoveFileDialog, "click #12 \"a.txt\"\nmenu \"&File\" \"&Move\"\n"},
        DialogCase{"Rename File", &RenameFileDialog,
                   "click #12 \"a.txt\"\nmenu \"&File\" \"&Rename\"\n"},
        DialogCase{"File Information", &FileInfo,
                   "click #12 \"a.txt\"\nmenu \"&File\" \"&File Info\"\n"},
        DialogCase{"New Sub-Directory", &MkDirdlg, "menu \"&Disk\" \"&Make Subdir\"\n"},
        DialogCase{"Rename Sub-Directory", &RenameDir,
                   "click #11 \"[sub]\"\nmenu \"&Disk\" \"Re&name Subdir\"\n"}),
    [](const ::testing::TestParamInfo<DialogCase>& param) {
        // Test names may not hold spaces or hyphens, and must differ within the suite: "New
        // Sub-Directory" becomes "NewSubDirectory".
        std::string name;
        for (char ch : std::string(param.param.caption))
            if (std::isalnum(static_cast<unsigned char>(ch)))
                name += ch;
        return name;
    });

} // namespace
