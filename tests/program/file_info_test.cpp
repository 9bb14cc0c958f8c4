// File information: the texts built from attribute bytes, packed times and lengths, and the
// dialogs that the command shows, one per selected file, worked through the scripted user.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>

#include "tests/program/zelvan_run.h"
#include "tests/support/host_limits.h"
#include "win16/kernel/kernel.h"
#include "zelvan/fileops/file_info_text.h"

namespace {

using namespace zelvan_test;
using win16::test::Headless;
using win16::test::TempDir;

// Builds a drive mapping for Headless: 'C' with a directory /tmp/x gives "C:=/tmp/x".
std::string drive(char letter, const TempDir& dir) {
    return std::string(1, letter) + ":=" + dir.path().string();
}

// Sets a file's time of last write to a local date and time.
void set_local_time(const std::filesystem::path& path, int year, int month, int day, int hour,
                    int minute, int second) {
    std::tm local{};
    // std::tm counts years from 1900 and months from 0, so March 1995 is stored as 95 and 2.
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // A negative value lets mktime work out whether daylight saving time applies. With a fixed 0,
    // a summer date could come out an hour away from the clock time asked for.
    local.tm_isdst = -1;
    utimbuf times{};
    times.actime = times.modtime = std::mktime(&local);
    // A failed ASSERT leaves only this helper; the calling test is marked as failed but goes on.
    ASSERT_EQ(::utime(path.c_str(), &times), 0) << path;
}

// The search resumes one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa". The part must not be empty, as an empty one matches at every position.
std::size_t count_of(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// Asks the environment that is current at the time of the call, so it is meant for use while a
// Headless exists. A count of 0 after the dialogs have closed shows that each procedure instance
// made for them was released.
int live_proc_instances() { return win16::Environment::current().kernel().live_proc_instances(); }

// The words come in alphabetical order, not in the order of the bits: 0x03 gives "hidden
// read-only" although read-only is the lower bit. Without the archive bit two spaces stand in
// front, and "normal" appears only when no bit is set.
TEST(FileInfoText, AttributeWordsComeInTheirFixedOrder) {
    struct Case {
        unsigned short attributes;
        const char* text;
    };
    const Case cases[] = {
        {0x20, "archive"},
        {0x21, "archive read-only"},
        {0x22, "archive hidden"},
        {0x27, "archive hidden read-only system"},
        {0x24, "archive system"},
        {0x00, "  normal"},
        {0x01, "  read-only"},
        {0x03, "  hidden read-only"},
        {0x10, "  subdir"},
        {0x08, "  volid"},
        {0x3F, "archive hidden read-only subdir system volid"},
    };
    for (const Case& c : cases) {
        char text[FILEINFO_TEXT_SIZE];
        // With the buffer full of 'x', a text left without its terminator would compare as
        // different instead of ending by luck at a zero byte.
        std::memset(text, 'x', sizeof text);
        BuildAttributeText(text, sizeof text, c.attributes);
        EXPECT_STREQ(text, c.text) << "attributes 0x" << std::hex << c.attributes;
    }
}

TEST(FileInfoText, PackedTimesReadAsHoursMinutesSecondsThenMonthDayAndYearsSince1900) {
    struct Case {
        int hours, minutes, half_seconds;
        int years_since_1980, month, day;
        const char* text;
    };
    // Seconds are stored halved, so 29 reads as 58. The year is printed as years since 1900
    // without being cut to two digits: 23 after 1980 gives 80 + 23 = 103, and 127, the most its
    // seven bits hold, gives 207.
    const Case cases[] = {
        {9, 5, 2, 15, 3, 7, "09:05:04 time 3-7-95 date"},
        {23, 59, 29, 23, 12, 31, "23:59:58 time 12-31-103 date"},
        {0, 0, 0, 0, 1, 1, "00:00:00 time 1-1-80 date"},
        {12, 30, 15, 127, 12, 31, "12:30:30 time 12-31-207 date"},
    };
    for (const Case& c : cases) {
        // Multiplying by 2048 and 32 shifts the hours by 11 bits and the minutes by 5: 09:05:04
        // becomes 18432 + 160 + 2 = 18594. The date below is packed likewise, 7 March 1995 being
        // 7680 + 96 + 7 = 7783.
        auto time = static_cast<unsigned short>(c.hours * 2048 + c.minutes * 32 + c.half_seconds);
        auto date = static_cast<unsigned short>(c.years_since_1980 * 512 + c.month * 32 + c.day);
        char text[FILEINFO_TEXT_SIZE];
        BuildTimeDateText(text, sizeof text, date, time);
        EXPECT_STREQ(text, c.text);
    }
}

TEST(FileInfoText, LengthsAreWholeBytesWithoutSeparatorsAndFailureIsTheLargest32BitNumber) {
    struct Case {
        long length;
        const char* text;
    };
    // The last two lengths share their low 32 bits, so the failure value -1 reads the same as a
    // file of 4294967295 bytes.
    const Case cases[] = {
        {0, "0 bytes"},
        {1048576, "1048576 bytes"},
        {4294967295L, "4294967295 bytes"},
        {-1, "4294967295 bytes"},
    };
    for (const Case& c : cases) {
        char text[FILEINFO_TEXT_SIZE];
        BuildSizeText(text, sizeof text, c.length);
        EXPECT_STREQ(text, c.text) << c.length;
    }
}

TEST(FileInfoText, ATextNeverRunsPastItsBuffer) {
    char text[12];
    std::memset(text, 'x', sizeof text);
    // The size passed is smaller than the array, so the bytes from index 8 on act as a guard.
    // "archive" fills the 7 characters that fit before the terminator, and text[8] must keep its
    // 'x'.
    BuildAttributeText(text, 8, 0x3F);
    EXPECT_STREQ(text, "archive");
    EXPECT_EQ(text[8], 'x');
    // All bits set is no real date or time (hour 31, minute 63, month 15), so only the length of
    // the cut text is checked, not its wording.
    BuildTimeDateText(text, 8, 0xFFFF, 0xFFFF);
    EXPECT_EQ(std::string(text).size(), 7u);
    EXPECT_EQ(text[8], 'x');
}

// A directory C:\WORK with three files, the window opened on it.
class FileInfo : public ::testing::Test {
protected:
    // Members are initialised in the order of their declaration: c, then made, then env. Calling
    // make() for made creates WORK before env starts with it as its directory; declaring env
    // earlier would break this.
    FileInfo() : made(make()), env(90, 30, {drive('C', c)}, (c.path() / "WORK").string()) {}
    bool make() {
        c.dir("WORK/SUB");
        return true;
    }
    TempDir c;
    bool made;
    Headless env;
};

TEST_F(FileInfo, EachSelectedFileHasItsDialogInListOrderAndIsDeselectedAsItCloses) {
    auto first = c.file("WORK/Alpha.TXT");
    c.file("WORK/beta.txt", "not selected");
    auto third = c.file("WORK/GAMMA.DAT", std::string(1048576, 'g'));
    // The times are set after the files have been written, because writing would replace them with
    // the present time. Both have even seconds, as the packed time holds steps of two.
    set_local_time(first, 1995, 3, 7, 9, 5, 4);
    set_local_time(third, 2003, 12, 31, 23, 59, 58);
    // Write permission is taken from owner, group and others alike, and the dialog is then
    // expected to say "archive read-only".
    std::filesystem::permissions(third,
                                 std::filesystem::perms::owner_write |
                                     std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);

    // gamma.dat is clicked first, yet alpha.txt is shown first: the list's order decides, not the
    // order of selection. A file stays selected while its own dialog is open, so both are selected
    // during the first dialog and only gamma.dat during the second. CONTINUE and Escape both move
    // on in the same way.
    auto r = run_zelvan(env, R"(
        menu "&File" "&Window"
        expect active "C:\WORK"
        expect list #12 "alpha.txt" "beta.txt" "gamma.dat"
        click #12 "gamma.dat"
        click #12 "alpha.txt"
        menu "&File" "&File Info"
        expect dialog "File Information"
        expect text #608 "alpha.txt"
        expect text #607 "0 bytes"
        expect text #606 "09:05:04 time 3-7-95 date"
        expect text #605 "archive"
        in "C:\WORK" expect selected #12 "alpha.txt" "gamma.dat"
        click "CONTINUE"
        expect text #608 "gamma.dat"
        expect dialog "File Information"
        expect text #607 "1048576 bytes"
        expect text #606 "23:59:58 time 12-31-103 date"
        expect text #605 "archive read-only"
        in "C:\WORK" expect selected #12 "gamma.dat"
        key Escape
        expect selected #12
        expect list #12 "alpha.txt" "beta.txt" "gamma.dat"
        call after
    )",
                        {{"after", check([] { EXPECT_EQ(live_proc_instances(), 0); })}});
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(count_of(r.transcript, "dialog \"File Information\""), 2u) << r.transcript;
    // Message boxes are recorded with "box ", so finding none shows that the command reported no
    // error.
    EXPECT_EQ(r.transcript.find("box "), std::string::npos) << r.transcript;
    EXPECT_TRUE(std::filesystem::exists(third));
    EXPECT_EQ(std::filesystem::file_size(third), 1048576u);
}

TEST_F(FileInfo, TheDialogShowsItsLabelsAndItsButtonHasTheFocus) {
    auto file = c.file("WORK/notes.txt", "hello");
    // This is the earliest date the packed form can hold: year 0 counted from 1980, month 1, day
    // 1.
    set_local_time(file, 1980, 1, 1, 0, 0, 0);
    auto r = run_zelvan(env, R"(
        menu "&File" "&Window"
        click #12 "notes.txt"
        menu "&File" "&File Info"
        expect dialog "File Information"
        expect text #600 "File Name :"
        expect text #601 "File Size in bytes :"
        expect text #602 "Last time saved :"
        expect text #603 "File Attributes :"
        expect text #608 "notes.txt"
        expect text #607 "5 bytes"
        expect text #606 "00:00:00 time 1-1-80 date"
        call look
        key Enter
        expect selected #12
    )",
                        {{"look", check([] {
                              // The focus has to be on the button, since the Enter key that
                              // follows is what closes the dialog. The dialog's own handle is then
                              // reached as the parent of the focused control.
                              HWND focus = GetFocus();
                              ASSERT_NE(focus, 0);
                              EXPECT_EQ(GetDlgCtrlID(focus), IDOK);
                              HWND dialog = GetParent(focus);
                              EXPECT_EQ(GetDlgItem(dialog, 604), 0);
                              auto style = static_cast<DWORD>(GetWindowLong(dialog, GWL_STYLE));
                              // WS_CAPTION consists of two bits, WS_BORDER and WS_DLGFRAME.
                              // Comparing with the whole mask makes sure both are set; a test for
                              // nonzero would accept a plain border.
                              EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
                              EXPECT_EQ(style & WS_SYSMENU, 0u) << "no system menu";
                          })}});
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(count_of(r.transcript, "dialog \"File Information\""), 1u) << r.transcript;
}

TEST_F(FileInfo, NothingSelectedGivesOnlyTheBox) {
    c.file("WORK/a.txt");
    c.file("WORK/b.txt");
    // Two cases lead to the same box: a list with files of which none is selected, and the empty
    // list of SUB.
    auto r = run_zelvan(env, R"(
        menu "&File" "&Window"
        expect list #12 "a.txt" "b.txt"
        menu "&File" "&File Info"
        expect box "No file selected" "ERROR" MB_ICONEXCLAMATION
        answer OK
        expect selected #12
        dblclick #11 "[sub]"
        expect active "C:\WORK\SUB"
        expect list #12
        menu "&File" "&File Info"
        expect box "No file selected" "ERROR" MB_ICONEXCLAMATION
        answer OK
    )");
    EXPECT_EQ(r.status, 0) << r.report;
    // Counting with the owner and then without it shows that one box belongs to the window on
    // C:\WORK and the other does not.
    EXPECT_EQ(count_of(r.transcript,
                       R"(box "No file selected" "ERROR" MB_ICONEXCLAMATION owner="C:\WORK")"),
              1u)
        << r.transcript;
    EXPECT_EQ(count_of(r.transcript, "box "), 2u) << r.transcript;
    EXPECT_EQ(r.transcript.find("dialog "), std::string::npos) << r.transcript;
}

// A named pipe is listed (as a system entry) but only regular files open as streams, for
// every user, root included.
TEST_F(FileInfo, AnEntryThatCannotBeOpenedShowsNothingAndIsDeselected) {
    ASSERT_EQ(::mkfifo((c.path() / "WORK" / "pipe").c_str(), 0644), 0);
    c.file("WORK/zed.txt", "z");
    // The pipe is tried alone first, which must open no dialog. With zed.txt selected as well, the
    // pipe is already deselected while the dialog for zed.txt is open, so one failed entry does
    // not end the run through the selection.
    auto r = run_zelvan(env, R"(
        menu "&File" "&Window"
        expect list #12 "pipe" "zed.txt"
        click #12 "pipe"
        menu "&File" "&File Info"
        expect selected #12
        click #12 "pipe"
        click #12 "zed.txt"
        menu "&File" "&File Info"
        expect dialog "File Information"
        expect text #608 "zed.txt"
        in "C:\WORK" expect selected #12 "zed.txt"
        click "CONTINUE"
        expect selected #12
    )");
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(r.transcript.find("box "), std::string::npos) << r.transcript;
    EXPECT_EQ(count_of(r.transcript, "dialog \"File Information\""), 1u) << r.transcript;
}

// Root is held to the file's mode as any other user.
TEST_F(FileInfo, AFileWithoutReadPermissionShowsNothingAndIsDeselected) {
    auto locked = c.file("WORK/locked.txt", "secret");
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    // Must come before the trial open below, so that the trial runs under the same rights as the
    // command.
    win16::test::WithoutPermissionOverride held;
    ASSERT_TRUE(held.ok());
    // Tries the read directly; where the host allows it all the same, the case cannot be produced
    // and the test is skipped rather than failed.
    if (int fd = ::open(locked.c_str(), O_RDONLY); fd >= 0) {
        ::close(fd);
        GTEST_SKIP() << "the host lets this user read a file without read permission";
    }
    auto r = run_zelvan(env, R"(
        menu "&File" "&Window"
        click #12 "locked.txt"
        menu "&File" "&File Info"
        expect selected #12
    )");
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(r.transcript.find("box "), std::string::npos) << r.transcript;
    EXPECT_EQ(r.transcript.find("dialog "), std::string::npos) << r.transcript;
}

// The disk gives no 32-bit length for a file of 4 GiB: the box, then the dialog with the
// failure value.
TEST_F(FileInfo, ALengthTheDiskCannotGiveIsReportedAndTheDialogStillFollows) {
    auto big = c.file("WORK/huge.dat");
    std::error_code error;
    // 4294967296 is 2 to the power of 32, one more than 32 bits can hold. Growing the file by
    // resizing writes no data, and the error_code form turns a refusal by the file system into a
    // skip instead of an exception.
    std::filesystem::resize_file(big, 4294967296ull, error);
    if (error)
        GTEST_SKIP() << "this file system holds no sparse file of 4 GiB: " << error.message();
    // The failed length does not end the command: the dialog after the box shows -1 as an unsigned
    // 32-bit number, 4294967295, and the attributes are still filled in.
    auto r = run_zelvan(env, R"(
        menu "&File" "&Window"
        click #12 "huge.dat"
        menu "&File" "&File Info"
        expect box "filesize error" "filesize" MB_ICONEXCLAMATION
        answer OK
        expect dialog "File Information"
        expect text #607 "4294967295 bytes"
        expect text #605 "archive"
        key Escape
        expect selected #12
    )");
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_NE(
        r.transcript.find(R"(box "filesize error" "filesize" MB_ICONEXCLAMATION owner="C:\WORK")"),
        std::string::npos)
        << r.transcript;
}

} // namespace
