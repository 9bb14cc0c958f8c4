// The environment's byte streams, and the length and time of what they have open.
#include <gtest/gtest.h>

#include <msdos.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>

#include "tests/dos/disk_fixture.h"

namespace win16::dos::test {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so equality with text that is not empty
// also shows that the file is there.
std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The program's byte loop.
bool copy_bytes(DOSFILE* in, DOSFILE* out) {
    // An int, since the byte 0xFF must stay apart from EOF; a char would end the copy at the first
    // such byte or never see the end.
    int c;
    while ((c = dos_getc(in)) != EOF) {
        // The first refused byte ends the copy with false, and what is left of the input stays
        // unread.
        if (dos_putc(c, out) == EOF)
            return false;
    }
    return true;
}

// The factor 7 is odd, so each run of 256 bytes holds all 256 values, among them 0xFF and 0x1A,
// which a binary copy must not take for an end. The i / 256 term moves each following run on by
// one: byte 0 is 0, while byte 256 is (1792 + 1) & 0xFF = 1. A shift by 256 bytes within a buffer
// therefore shows.
std::string every_byte(std::size_t length) {
    std::string bytes(length, '\0');
    for (std::size_t i = 0; i < length; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 256) & 0xFF);
    return bytes;
}

// Dates are given as people write them and read in the host's local zone. The struct counts years
// from 1900 and months from 0, so March 1995 becomes 95 and 2.
std::time_t local_time(int year, int month, int day, int hour, int minute, int second) {
    std::tm when{};
    when.tm_year = year - 1900;
    when.tm_mon = month - 1;
    when.tm_mday = day;
    when.tm_hour = hour;
    when.tm_min = minute;
    when.tm_sec = second;
    // A negative value lets mktime work out whether daylight saving holds on that date; a fixed 0
    // would move summer times by an hour.
    when.tm_isdst = -1;
    return std::mktime(&when);
}

TEST_F(DiskTest, CopiesEveryByteAcrossManyBuffers) {
    // The lengths stand around the 65536-byte buffer: nothing, one byte, exactly one buffer, one
    // byte more, and three buffers with a part of a fourth. From the second round on, both names
    // exist already and are replaced.
    for (std::size_t length : {std::size_t{0}, std::size_t{1}, std::size_t{65536},
                               std::size_t{65537}, std::size_t{200000}}) {
        std::string data = every_byte(length);
        temp_.file("c/source.bin", data);
        DOSFILE* in = dos_fopen("SOURCE.BIN", "rb");
        DOSFILE* out = dos_fopen("D:\\Target.Bin", "wb");
        ASSERT_NE(in, nullptr);
        ASSERT_NE(out, nullptr);
        EXPECT_TRUE(copy_bytes(in, out));
        EXPECT_EQ(dos_getc(in), EOF); // and stays at the end
        EXPECT_EQ(dos_fclose(in), 0);
        // The target has to be closed before it is read back, because the last part of a buffer is
        // written out only here.
        EXPECT_EQ(dos_fclose(out), 0);
        EXPECT_EQ(contents(d_ / "Target.Bin"), data) << length;
    }
}

// The name is matched without regard to case, and the replacement keeps the spelling on the disk:
// opening old.dat rewrites Old.Dat and makes no second file beside it.
TEST_F(DiskTest, WriteTruncatesAnExistingFileUnderItsOwnName) {
    temp_.file("c/Old.Dat", "a much longer old content");
    DOSFILE* out = dos_fopen("old.dat", "wb");
    ASSERT_NE(out, nullptr);
    for (char c : std::string("new"))
        EXPECT_EQ(dos_putc(static_cast<unsigned char>(c), out), c);
    // The result is the byte as written, 0x1FF & 0xFF = 255, which cannot be confused with the
    // negative EOF.
    EXPECT_EQ(dos_putc(0x1FF, out), 0xFF); // only the low byte is written
    EXPECT_EQ(dos_fclose(out), 0);
    EXPECT_EQ(contents(c_ / "Old.Dat"), "new\xFF");
    EXPECT_FALSE(fs::exists(c_ / "old.dat"));
}

TEST_F(DiskTest, OpenFailsWhereThereIsNoFileToStreamOrNoRightToWrite) {
    fs::path locked = temp_.file("c/locked.txt", "keep");
    // Taking the write bit from owner, group and others leaves the file readable, so the refusals
    // below concern writing alone.
    fs::permissions(locked,
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    temp_.dir("c/dir");
    ASSERT_EQ(mkfifo((c_ / "pipe").c_str(), 0644), 0);
    EXPECT_EQ(dos_fopen("MISSING.TXT", "rb"), nullptr);
    // Opening for writing creates a file but not the folder that should hold it.
    EXPECT_EQ(dos_fopen("NOPE\\NEW.TXT", "wb"), nullptr);
    EXPECT_EQ(dos_fopen("DIR", "rb"), nullptr);
    EXPECT_EQ(dos_fopen("DIR", "wb"), nullptr);
    EXPECT_EQ(dos_fopen("PIPE", "rb"), nullptr); // would wait for a writer for ever
    EXPECT_EQ(dos_fopen("LOCKED.TXT", "wb"), nullptr);
    // Read after the refused open, this shows that the file was not emptied before the right to
    // write was checked.
    EXPECT_EQ(contents(locked), "keep");
    EXPECT_EQ(dos_fopen("bad name.txt", "wb"), nullptr);
    EXPECT_EQ(dos_fopen("LOCKED.TXT", "a"), nullptr);
    EXPECT_EQ(dos_fopen(nullptr, "rb"), nullptr);
    // The same file opens for reading, so neither its name nor a lock left by the refused opens
    // stood in the way.
    DOSFILE* readable = dos_fopen("LOCKED.TXT", "rb");
    ASSERT_NE(readable, nullptr);
    EXPECT_EQ(dos_fclose(readable), 0);
}

TEST_F(DiskTest, AFileOpenForReadingIsNotTruncatedByAnotherStream) {
    temp_.dir("c/shared");
    temp_.file("c/shared/data.txt", "precious");
    // S: is rooted inside C:, so one host file has two DOS paths. A check that compared only the
    // paths as given would let the second open through.
    start_with({DriveSpec{'C', c_.string()}, DriveSpec{'S', (c_ / "shared").string()}});
    DOSFILE* in = dos_fopen("C:\\SHARED\\DATA.TXT", "rb");
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(dos_fopen("S:\\DATA.TXT", "wb"), nullptr); // the same file by another name
    EXPECT_EQ(dos_fclose(in), 0);
    EXPECT_EQ(contents(c_ / "shared" / "data.txt"), "precious");
}

TEST_F(DiskTest, StreamsRefuseTheWrongDirection) {
    temp_.file("c/in.txt", "x");
    DOSFILE* in = dos_fopen("IN.TXT", "rb");
    DOSFILE* out = dos_fopen("OUT.TXT", "wb");
    ASSERT_NE(in, nullptr);
    ASSERT_NE(out, nullptr);
    // A call in the wrong direction returns EOF but does not mark the stream as failed: both
    // closes below still return 0, unlike the close after a failed write.
    EXPECT_EQ(dos_putc('a', in), EOF);
    EXPECT_EQ(dos_getc(out), EOF);
    EXPECT_EQ(dos_fclose(in), 0);
    EXPECT_EQ(dos_fclose(out), 0);
    // The pointer of a closed stream is still recognised as closed, and a second close gives EOF
    // instead of touching the stream.
    EXPECT_EQ(dos_fclose(in), EOF); // closed already
}

TEST_F(DiskTest, TextModeReadsLineEndsAsLineFeedsAndStopsAtControlZ) {
    std::string text = "one\r\ntwo\rthree\n";
    // The text so far has 15 bytes, so 65520 letters fill it up to 65535. The CR then lands at
    // offset 65535, the last byte of the first 65536-byte buffer, and its LF opens the second. The
    // lone CR after "two" is no line end and must come through unchanged.
    text += std::string(65535 - text.size(), 'x') + "\r\nafter\x1A"
                                                    "hidden";
    temp_.file("c/text.txt", text);
    DOSFILE* in = dos_fopen("TEXT.TXT", "r");
    ASSERT_NE(in, nullptr);
    std::string read;
    for (int c; (c = dos_getc(in)) != EOF;)
        read.push_back(static_cast<char>(c));
    // Control-Z is a lasting end: asking again must not go on to the bytes that follow it in the
    // file.
    EXPECT_EQ(dos_getc(in), EOF);
    EXPECT_EQ(dos_fclose(in), 0);
    // The CR LF that straddles two buffers counts as one line end too.
    std::string expected = "one\ntwo\rthree\n" + std::string(65535 - 15, 'x') + "\nafter";
    EXPECT_EQ(read, expected);
}

TEST_F(DiskTest, TheIoTickRunsOnEveryBufferAndNeverElse) {
    temp_.file("c/big.bin", every_byte(3 * 65536 + 10));
    int ticks = 0;
    // The callback holds ticks by reference, so no stream may still do I/O once this test body has
    // returned.
    disk().set_io_tick([&] { ++ticks; });
    DOSFILE* in = dos_fopen("BIG.BIN", "rb");
    DOSFILE* out = dos_fopen("COPY.BIN", "wb");
    ASSERT_NE(in, nullptr);
    ASSERT_NE(out, nullptr);
    EXPECT_TRUE(copy_bytes(in, out));
    EXPECT_EQ(dos_fclose(in), 0);
    // This close writes out the last 10 bytes and so makes the fourth write tick; counting before
    // it would give one too few.
    EXPECT_EQ(dos_fclose(out), 0);
    // Reads: four buffers and the read that finds the end; writes: three full buffers
    // and the rest at the close.
    EXPECT_EQ(ticks, 5 + 4);
}

TEST_F(DiskTest, LengthAndTimeOfAnOpenFile) {
    fs::path file = temp_.file("c/sized.bin", std::string(1048576, 'z'));
    // An odd second is chosen because the packed time counts in steps of two: 5 seconds are stored
    // as 2.
    std::time_t when = local_time(1995, 3, 7, 9, 5, 5);
    timespec times[2] = {{when, 0}, {when, 0}};
    // The time is set after the content is written, since writing would move it to the present
    // again.
    ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);

    DOSFILE* in = dos_fopen("SIZED.BIN", "r");
    ASSERT_NE(in, nullptr);
    int handle = dos_fileno(in);
    // DOS gives handles 0 to 4 to the standard devices, so a file's handle starts at 5.
    EXPECT_GE(handle, 5);
    EXPECT_EQ(dos_filelength(handle), 1048576);
    unsigned short date = 0, time = 0;
    EXPECT_EQ(dos_getftime(handle, &date, &time), 0u);
    // Years count from 1980 in the top seven bits, then four bits of month and five of day: 7680 +
    // 96 + 7 = 7783.
    EXPECT_EQ(date, (15 << 9) | (3 << 5) | 7);
    EXPECT_EQ(time, (9 << 11) | (5 << 5) | 2);
    // A length found by seeking to the end without coming back would give EOF here.
    EXPECT_EQ(dos_getc(in), 'z'); // the position did not move
    EXPECT_EQ(dos_fclose(in), 0);
    // The handle dies with its stream: the length turns to -1 and the time call gives an error.
    EXPECT_EQ(dos_filelength(handle), -1);
    EXPECT_NE(dos_getftime(handle, &date, &time), 0u);
    EXPECT_EQ(dos_fileno(nullptr), -1);
}

// Seven bits of year reach from 1980 to 2107. A time outside moves as a whole to the nearer end:
// noon in 1970 becomes midnight on 1 January 1980, and 2200 becomes 31 December 2107, 23:59:58.
// The 2003 case lies inside and is packed as it is, its 58 seconds as 29.
TEST_F(DiskTest, TimesOutsideThePackedRangeAreClampedToItsEnds) {
    struct Case {
        std::time_t when;
        unsigned short date;
        unsigned short time;
    } cases[] = {
        {local_time(1970, 1, 1, 12, 0, 0), (0 << 9) | (1 << 5) | 1, 0},
        {local_time(2200, 1, 1, 12, 0, 30), (127 << 9) | (12 << 5) | 31,
         (23 << 11) | (59 << 5) | 29},
        {local_time(2003, 12, 31, 23, 59, 58), (23 << 9) | (12 << 5) | 31,
         (23 << 11) | (59 << 5) | 29},
    };
    fs::path file = temp_.file("c/when.txt");
    for (const Case& c : cases) {
        timespec times[2] = {{c.when, 0}, {c.when, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
        DOSFILE* in = dos_fopen("WHEN.TXT", "rb");
        ASSERT_NE(in, nullptr);
        unsigned short date = 0, time = 0;
        EXPECT_EQ(dos_getftime(dos_fileno(in), &date, &time), 0u);
        EXPECT_EQ(date, c.date) << c.when;
        EXPECT_EQ(time, c.time) << c.when;
        dos_fclose(in);
    }
}

TEST_F(DiskTest, AFileOfFourGibibytesHasNoLength) {
    fs::path file = temp_.file("c/huge.bin");
    // A sparse file: the length without the blocks.
    if (truncate(file.c_str(), 4294967296LL) != 0)
        GTEST_SKIP() << "the temporary folder takes no 4 GiB sparse file: " << std::strerror(errno);
    // The length is 2^32, one more than 32 bits can hold, so it is reported as -1; the open itself
    // still succeeds.
    DOSFILE* in = dos_fopen("HUGE.BIN", "rb");
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(dos_filelength(dos_fileno(in)), -1);
    dos_fclose(in);
    // One byte less is 2^32 - 1, the largest length that still fits, and it is reported in full.
    ASSERT_EQ(truncate(file.c_str(), 4294967295LL), 0);
    in = dos_fopen("HUGE.BIN", "rb");
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(dos_filelength(dos_fileno(in)), 4294967295L);
    dos_fclose(in);
}

// A file system of 1 MiB, mounted for the test and gone after it.
class FullDisk : public DiskTest {
protected:
    // A skip here leaves out the test body, but TearDown still runs, so it has to cope with
    // nothing being mounted.
    void SetUp() override {
        if (geteuid() != 0)
            GTEST_SKIP() << "mounting a 1 MiB tmpfs to fill needs root; not running as root";
        fs::path mount_point = temp_.dir("small");
        if (mount("tmpfs", mount_point.c_str(), "tmpfs", 0, "size=1m") != 0)
            GTEST_SKIP() << "cannot mount a tmpfs here: " << std::strerror(errno);
        // Set only once the mount has succeeded: a path that is not empty is what tells TearDown
        // to unmount.
        mounted_ = mount_point;
        // The source is three times the size of the small disk, so copying it there cannot
        // succeed.
        temp_.file("c/big.bin", every_byte(3 * 1024 * 1024));
        start_with({DriveSpec{'C', c_.string()}, DriveSpec{'F', mounted_.string()}});
    }
    // The detaching unmount works even while a file on the disk is open, as when a failed ASSERT
    // left the body before its closes.
    void TearDown() override {
        if (!mounted_.empty())
            umount2(mounted_.c_str(), MNT_DETACH);
    }
    fs::path mounted_;
};

TEST_F(FullDisk, AWriteThatDoesNotFitIsReportedByPutOrClose) {
    DOSFILE* in = dos_fopen("C:\\BIG.BIN", "rb");
    DOSFILE* out = dos_fopen("F:\\BIG.BIN", "wb");
    ASSERT_NE(in, nullptr);
    ASSERT_NE(out, nullptr);
    // The full disk shows when a full buffer is written out, so the refusal comes at a later byte
    // than the one that did not fit, yet long before the 3 MiB are through.
    EXPECT_FALSE(copy_bytes(in, out));
    EXPECT_EQ(dos_putc('x', out), EOF); // and it stays failed
    EXPECT_EQ(dos_fclose(in), 0);
    // The close repeats the failure, so a program that checks only the close still learns of it.
    EXPECT_EQ(dos_fclose(out), EOF);
    EXPECT_TRUE(fs::is_empty(mounted_)) << "no partial file, and nothing hidden";
}

// The old file stays whole until a new one is complete: a replacement that does not fit
// leaves it as it was.
TEST_F(FullDisk, AReplacementThatDoesNotFitLeavesTheOldFile) {
    {
        // The inner scope closes this host stream, so the old content is on the disk before the
        // DOS stream opens the name.
        std::ofstream old(mounted_ / "big.bin", std::ios::binary);
        old << "old content";
    }
    DOSFILE* in = dos_fopen("C:\\BIG.BIN", "rb");
    DOSFILE* out = dos_fopen("F:\\BIG.BIN", "wb");
    ASSERT_NE(in, nullptr);
    ASSERT_NE(out, nullptr);
    EXPECT_FALSE(copy_bytes(in, out));
    EXPECT_EQ(dos_fclose(in), 0);
    EXPECT_EQ(dos_fclose(out), EOF);
    EXPECT_EQ(contents(mounted_ / "big.bin"), "old content");
    // One entry means that the unfinished replacement was removed and did not stay under another
    // name.
    EXPECT_EQ(std::distance(fs::directory_iterator(mounted_), fs::directory_iterator()), 1);
}

TEST_F(FullDisk, ALastBufferThatDoesNotFitFailsTheClose) {
    // Leave 16 KiB free, then write less than a buffer: only the close writes it out.
    {
        std::ofstream filler(mounted_ / "filler.bin", std::ios::binary);
        // 1048576 - 16384 = 1032192 bytes are taken up.
        filler << std::string(1024 * 1024 - 16 * 1024, 'f');
        ASSERT_TRUE(filler.good());
    }
    DOSFILE* out = dos_fopen("F:\\LAST.BIN", "wb");
    ASSERT_NE(out, nullptr);
    // 60000 bytes are fewer than the 65536 of a buffer, so each put succeeds, but more than the
    // 16384 left free, so the write at the close must fail.
    for (int i = 0; i < 60000; ++i)
        ASSERT_NE(dos_putc('l', out), EOF); // still in the buffer
    EXPECT_EQ(dos_fclose(out), EOF);
    EXPECT_FALSE(fs::exists(mounted_ / "LAST.BIN"));
    EXPECT_EQ(std::distance(fs::directory_iterator(mounted_), fs::directory_iterator()), 1);
}

} // namespace
} // namespace win16::dos::test
