// A folder of far more files than a 16-bit index counts: the file list holds every one of
// them, and a command acts on exactly the files selected, wherever they stand in the list.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/program/file_scene.h"
#include "tests/program/zelvan_run.h"

namespace {

namespace fs = std::filesystem;
using namespace zelvan_test;

constexpr int file_count = 200000;

std::string file_name(int i) {
    char name[16];
    std::snprintf(name, sizeof name, "f%06d.txt", i);
    return name;
}

// Empty files f000000.txt upward, made as quickly as the host makes files.
void make_files(const fs::path& dir, int count) {
    fs::create_directories(dir);
    for (int i = 0; i < count; ++i) {
        int fd = ::open((dir / file_name(i)).c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0) << file_name(i);
        ::close(fd);
    }
}

// The files of a folder, by name.
std::vector<std::string> names_in(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Indices 32,768 and 70,000 are the first past a signed and past an unsigned 16-bit
// count's reach (70,000 would wrap to 4,464); 199,999 is the list's last item.
TEST(ManyFiles, ACopyOfFilesPastAnyShortIndexCopiesExactlyThose) {
    FileScene scene;
    fs::path many = scene.c.path() / "MANY";
    make_files(many, file_count);
    const std::vector<int> picked = {32768, 70000, file_count - 1};
    for (int i : picked)
        scene.c.file("MANY/" + file_name(i), "bytes of " + file_name(i));

    std::string script = R"(
        menu "&File" "&Window"
        dblclick #11 "[..]"
        dblclick #11 "[many]"
        expect active "C:\MANY"
    )";
    for (int i : picked)
        script += "click #12 \"" + file_name(i) + "\"\n";
    script += R"(
        menu "&File" "&Copy"
        expect dialog "Copy files"
        set #113 "D:\"
        click "OK"
        call count
    )";
    auto r = scene.run(script, {{"count", check([] {
                                     HWND files = GetDlgItem(directory_window("C:\\MANY"), 12);
                                     EXPECT_EQ(SendMessage(files, LB_GETCOUNT, 0, 0), file_count);
                                     EXPECT_EQ(SendMessage(files, LB_GETSEL, 70000, 0), 0)
                                         << "the refresh leaves nothing selected";
                                 })}});
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(boxes(r.transcript), std::vector<std::string>{});

    std::vector<std::string> expected;
    for (int i : picked)
        expected.push_back(file_name(i));
    EXPECT_EQ(names_in(scene.d.path()), expected);
    for (int i : picked)
        EXPECT_EQ(bytes(scene.d.path() / file_name(i)), "bytes of " + file_name(i));
}

} // namespace
