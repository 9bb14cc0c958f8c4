// The tip beside a list entry whose text is an alias: the host's full name, shown when the
// caret moves onto the entry or the pointer rests on it, gone at the next input, inside
// the screen, and with the bytes of a name that is not UTF-8 escaped.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <msdos.h>

#include "tests/support/headless.h"
#include "win16/user/controls/listbox_data.h"
#include "win16/user/controls/tip.h"
#include "win16/user/system.h"

namespace {

using namespace win16::user;

// Puts long host names on a drive and reads the tip back from the text screen, 80 by 25 cells of 8
// by 16 pixels. Tests make a list, send it input with key() or the queue, and then ask tip_text()
// what is showing.
class ListTip : public ::testing::Test {
protected:
    ListTip() : populated(populate(drive)), env(80, 25, {"C:=" + drive.path().string()}) {}

    // Returns a value only so that it can initialise a member, which places it between the making
    // of the folder and the making of the environment.
    static bool populate(const win16::test::TempDir& c) {
        c.file("project plan 1.txt", "");
        c.file("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E.txt", ""); // 日本語.txt
        c.file("caf\xE9 au lait.txt", "");                      // Latin-1, not UTF-8
        c.file("plain.txt", "");
        c.dir("Long Directory Name");
        return true;
    }

    // The attributes choose what LB_DIR lists from the current directory. The list takes the focus
    // so that injected keys reach it, and x decides how much room is left for a tip on its right.
    HWND make_list(int x, UINT attributes) {
        HWND host = CreateWindow("static", "host", WS_POPUP | WS_VISIBLE, 0, 0, 640, 400, 0, 0,
                                 env.instance(), nullptr);
        HWND list =
            CreateWindow("listbox", nullptr, WS_CHILD | WS_VISIBLE | LBS_NOTIFY | LBS_SORT, x, 0,
                         160, 160, host, static_cast<HMENU>(7), env.instance(), nullptr);
        SendMessage(list, LB_DIR, attributes, reinterpret_cast<LPARAM>("*.*"));
        SetFocus(list);
        env.run_until_idle();
        return list;
    }
    std::vector<std::string> entries(HWND list) {
        std::vector<std::string> out;
        for (LRESULT i = 0; i < SendMessage(list, LB_GETCOUNT, 0, 0); ++i) {
            char text[64] = "";
            SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            out.emplace_back(text);
        }
        return out;
    }
    // The event carries no character and no modifiers. Running until idle lets the caret move and
    // the tip be drawn or removed before the test looks.
    void key(UINT vk) {
        auto& s = env.environment().user();
        s.queue().inject(InputEvent{KeyEvent{vk, 0, {}}, s.clock().now()});
        env.run_until_idle();
    }
    // What the tip up says, or nothing.
    std::string tip_text() {
        // The tip is found by its window class, and its words are taken from the screen rather
        // than from the window.
        HWND tip = FindWindow("#tip", nullptr);
        if (tip == 0)
            return {};
        RECT r;
        GetWindowRect(tip, &r);
        tip_rect = r;
        std::string screen = env.screen();
        // A row is 16 pixels high, so a tip with its top at 32 is on row 2, and the loop passes
        // two line ends to get there. The whole screen line is returned, with whatever stands
        // beside the tip, so callers search it for a name instead of comparing it.
        int row = r.top / 16;
        std::size_t start = 0;
        for (int i = 0; i < row; ++i)
            start = screen.find('\n', start) + 1;
        return screen.substr(start, screen.find('\n', start) - start);
    }

    // Members are built in this order: the folder, its files, then the environment that mounts it
    // as C:. Moving env up would mount the drive before the files exist. Destruction runs
    // backwards, so the environment is gone before the folder is removed.
    win16::test::TempDir drive;
    bool populated;
    win16::test::Headless env;
    // Holds the place of the last tip found; tip_text() leaves it alone when no tip is up, so it
    // means something only after a non-empty answer.
    RECT tip_rect{};
};

TEST_F(ListTip, TheCaretOnAnAliasShowsTheFullNameUntilTheNextKey) {
    HWND list = make_list(0, 0);
    std::vector<std::string> shown = entries(list);
    // With no attributes the directory is left out, which leaves the four files.
    ASSERT_EQ(shown.size(), 4u);
    // Walk down the list: each entry with a tilde gets its tip, the plain one none.
    int seen = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Home puts the caret on the first entry whatever it was before, and each Down then keeps
        // it in step with i.
        key(i == 0 ? VK_HOME : VK_DOWN);
        std::string line = tip_text();
        const std::string& entry = shown[i];
        if (entry.find('~') == std::string::npos) {
            EXPECT_EQ(line, "") << entry << " is the host's own name";
            continue;
        }
        ++seen;
        // The test does not tie an alias to its own file, so any of the three full names will do.
        // The Latin-1 name is expected with its odd byte spelled out as a backslash, x, E and 9.
        bool one_of = line.find("project plan 1.txt") != std::string::npos ||
                      line.find("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E.txt") != std::string::npos ||
                      line.find("caf\\xE9 au lait.txt") != std::string::npos;
        EXPECT_TRUE(one_of) << entry << ": " << line;
        EXPECT_GE(tip_rect.left, 160) << "beside the entry, not over it";
    }
    // Guards the loop: without this count, a listing with no aliases would pass with nothing
    // checked.
    EXPECT_EQ(seen, 3);
    key(VK_HOME); // onto a tip's entry again, then a key that does not move
    key(VK_SHIFT);
    EXPECT_EQ(tip_text(), "") << "the next input takes the tip down";
}

TEST_F(ListTip, ALinkThatLeadsOutsideTheDrivesOrNowhereStillTellsItsName) {
    // Listed as system files; no service goes through them, but the listing knows the names.
    std::filesystem::create_directory_symlink("/", drive.path() / "link to the root");
    std::filesystem::create_symlink(drive.path() / "gone away", drive.path() / "dangling link");
    HWND list = make_list(0, DDL_SYSTEM);
    std::vector<std::string> shown = entries(list);
    // The four files and the two links, which DDL_SYSTEM brings in.
    ASSERT_EQ(shown.size(), 6u);
    std::vector<std::string> tips;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        key(i == 0 ? VK_HOME : VK_DOWN);
        tips.push_back(tip_text());
    }
    for (const char* name : {"link to the root", "dangling link"}) {
        bool told = std::any_of(tips.begin(), tips.end(), [&](const std::string& line) {
            return line.find(name) != std::string::npos;
        });
        EXPECT_TRUE(told) << name;
    }
}

TEST_F(ListTip, ARestingPointerShowsTheTipOfASubdirectoryAndItStaysInsideTheScreen) {
    // The list runs from 560 to 720 on a screen 640 wide, so there is no room for a tip on its
    // right. DDL_EXCLUSIVE drops the plain files and leaves the one directory.
    HWND list = make_list(560, DDL_DIRECTORY | DDL_EXCLUSIVE);
    ASSERT_EQ(entries(list).size(), 1u);
    RECT r;
    GetWindowRect(list, &r);
    auto& s = env.environment().user();
    s.queue().inject(InputEvent{
        MouseEvent{MouseEvent::Action::move, MouseButton::left, {r.left + 8, r.top}, 0, {}},
        s.clock().now()});
    env.run_until_idle();
    EXPECT_EQ(tip_text(), "") << "not before the pointer has rested";
    // The wait is in real time, with 100 ms over the delay so that the check does not fall right
    // on the edge. The tip can come up only once the environment runs again.
    std::this_thread::sleep_for(std::chrono::milliseconds(tip_delay_ms + 100));
    env.run_until_idle();
    std::string line = tip_text();
    EXPECT_NE(line.find("Long Directory Name"), std::string::npos) << line;
    EXPECT_LE(tip_rect.right, 640) << "moved left to stay on the screen";
    EXPECT_GE(tip_rect.left, 0);
    // Moving on within the entry keeps it; a press takes it down.
    s.queue().inject(InputEvent{
        MouseEvent{MouseEvent::Action::move, MouseButton::left, {r.left + 16, r.top}, 0, {}},
        s.clock().now()});
    env.run_until_idle();
    EXPECT_NE(tip_text(), "");
    s.queue().inject(InputEvent{
        MouseEvent{MouseEvent::Action::press, MouseButton::left, {r.left + 16, r.top}, 0, {}},
        s.clock().now()});
    env.run_until_idle();
    EXPECT_EQ(tip_text(), "");
}

TEST_F(ListTip, ADialogsListTellsTheNamesOfTheDirectoryItBrowsedTo) {
    // Made before the first listing, so that the folder browsed to has a long name of its own to
    // tell.
    drive.dir("Long Directory Name/Second Long Folder");
    HWND dialog = CreateWindow("static", "browse", WS_POPUP | WS_VISIBLE, 0, 0, 320, 320, 0, 0,
                               env.instance(), nullptr);
    HWND list = CreateWindow("listbox", nullptr, WS_CHILD | WS_VISIBLE | LBS_SORT | LBS_NOTIFY, 0,
                             0, 160, 160, dialog, static_cast<HMENU>(114), env.instance(), nullptr);
    const UINT browse = DDL_DRIVES | DDL_DIRECTORY | DDL_EXCLUSIVE;
    char path[128] = "C:\\";
    DlgDirList(dialog, path, 114, 0, browse);
    std::string folder;
    // A directory entry stands in brackets, so "[ABCDEF~1]", ten characters, yields the eight
    // between them. The tilde passes over the drive entries, which have brackets too.
    for (const std::string& e : entries(list)) {
        if (e.find('~') != std::string::npos && e.front() == '[')
            folder = e.substr(1, e.size() - 2);
    }
    ASSERT_FALSE(folder.empty());
    // The path is written afresh because DlgDirList changes the buffer it is given. It is
    // relative, so it depends on the first call having made the root of C: the current directory.
    std::snprintf(path, sizeof path, "%s\\", folder.c_str());
    DlgDirList(dialog, path, 114, 0, browse);
    // The dialog goes back to where it started; the list still shows the folder browsed to.
    ASSERT_EQ(dos_chdir("C:\\"), 0);
    SetFocus(list);
    env.run_until_idle();
    std::vector<std::string> shown = entries(list);
    bool found = false;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        key(i == 0 ? VK_HOME : VK_DOWN);
        if (shown[i].find('~') != std::string::npos) {
            EXPECT_NE(tip_text().find("Second Long Folder"), std::string::npos) << shown[i];
            found = true;
        }
    }
    // Fails if the second listing held no alias at all, in which case the loop would have compared
    // nothing.
    EXPECT_TRUE(found);
}

// Escaping goes byte by byte, as a backslash, x and two capital hex digits. In the cut case E6 97
// needs a third byte but meets a full stop, so both bytes are escaped and the stop is kept. C2 9B
// is well-formed UTF-8 and is escaped all the same, because it encodes the control character
// U+009B.
TEST(ShownHostName, KeepsUtf8AndEscapesEverythingElse) {
    struct Case {
        std::string host, shown;
    };
    const Case cases[] = {
        {"plain.txt", "plain.txt"},
        {"\xE6\x97\xA5\xE6\x9C\xAC.txt", "\xE6\x97\xA5\xE6\x9C\xAC.txt"},
        {"caf\xE9.txt", "caf\\xE9.txt"},
        {"cut\xE6\x97.txt", "cut\\xE6\\x97.txt"},          // a character cut short
        {"over\xC0\xAF.txt", "over\\xC0\\xAF.txt"},        // an overlong slash
        {"tab\there", "tab\\x09here"},                     // a control character
        {"csi\xC2\x9B.txt", "csi\\xC2\\x9B.txt"},          // a control character of UTF-8's own
        {"sur\xED\xA0\x80.txt", "sur\\xED\\xA0\\x80.txt"}, // a surrogate
    };
    for (const Case& c : cases)
        EXPECT_EQ(shown_host_name(c.host), c.shown) << c.shown;
}

} // namespace
