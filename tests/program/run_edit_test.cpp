// Run and Edit File: which selected file each hands over, the command line it builds, what
// it reports, and what stays selected afterwards.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include <msdos.h>

#include "tests/program/zelvan_run.h"
#include "win16/kernel/kernel.h"
#include "zelvan/dirwin/dirwin.h"

namespace {

using namespace zelvan_test;
using win16::test::Headless;
using win16::test::TempDir;
namespace fs = std::filesystem;

std::string drive(char letter, const TempDir& dir) {
    // For 'C' and a folder /tmp/x this gives "C:=/tmp/x", the drive and the host folder behind it.
    return std::string(1, letter) + ":=" + dir.path().string();
}

// A host program that leaves "ran-NAME" in the folder it starts in.
void make_program(const TempDir& dir, const std::string& relative) {
    // Only the last part of the path goes into the marker's name: "WORK/setup.exe" leaves
    // "ran-setup.exe". The script writes it relative to its current folder, so where the marker
    // turns up tells where the program was started.
    std::string name = fs::path(relative).filename().string();
    fs::path path = dir.file(relative, "#!/bin/sh\n: > ran-" + name + "\n");
    // Adds the execute bit and keeps the other permissions. Without it the host would refuse to
    // start the script.
    fs::permissions(path, fs::perms::owner_exec, fs::perm_options::add);
}

// The launched program runs beside the test and may leave its marker after the script has ended,
// so this polls up to 1000 times, 10 ms apart, or about ten seconds. A marker that is already
// there costs no wait.
bool appears(const fs::path& path) {
    for (int i = 0; i < 1000 && !fs::exists(path); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return fs::exists(path);
}

// The transcript's lines that start with the word.
std::vector<std::string> lines_of(const std::string& transcript, const std::string& word) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < transcript.size()) {
        std::size_t end = transcript.find('\n', start);
        // For a last line without a newline end is npos, and substr cuts the oversized count down
        // to what is left.
        std::string line = transcript.substr(start, end - start);
        // The space after the word keeps "box" from matching a longer word, and rfind from
        // position 0 tests the start of the line only.
        if (line.rfind(word + " ", 0) == 0)
            lines.push_back(line);
        // Without this break, npos + 1 would wrap to 0 and the loop would begin again at the first
        // line.
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return lines;
}

// The number after "result=" in a launch line.
unsigned result_of(const std::string& launch_line) {
    // A line without a result gives 0, which is below 32 and so cannot pass for a successful
    // launch. The 7 is the length of "result=".
    std::size_t at = launch_line.find("result=");
    return at == std::string::npos ? 0
                                   : static_cast<unsigned>(std::stoul(launch_line.substr(at + 7)));
}

// Puts an entry the directory fill never makes into the active window's file list, selected.
win16::user::script::StepHandler add_selected_entry(const char* entry) {
    // The handler keeps the pointer and not a copy, so the text must live until the step runs; the
    // callers pass string literals. The active window is looked up when the step runs, not when
    // the handler is made.
    return check([entry] {
        HWND files = GetDlgItem(hwndActiveDir, ID_FILELIST);
        LRESULT index = SendMessage(files, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
        // A list box reports failure with a negative index, which must not go on to LB_SETSEL:
        // there -1 means every entry.
        ASSERT_GE(index, 0);
        SendMessage(files, LB_SETSEL, TRUE, index);
    });
}

class RunEdit : public ::testing::Test {
protected:
    RunEdit() : env(80, 25, {drive('C', c)}, c.path().string()) {}
    // Must be called before run_zelvan, which is when the program uses the environment. An empty
    // optional is the answer for success.
    void set_windows_directory(const char* path) {
        ASSERT_EQ(env.environment().kernel().set_windows_directory(path), std::nullopt);
    }
    // Declared before env because members are built in this order, and env's constructor already
    // needs the folder's path.
    TempDir c;
    Headless env;
};

TEST_F(RunEdit, RunReportsATextFileThenStartsTheProgramInTheWindowsDirectory) {
    c.file("WORK/readme.txt");
    make_program(c, "WORK/setup.exe");
    // Both files are selected when Run walks the list. The text file is reported and stays
    // selected, and the program is launched and deselected. The file made by "new-file" is absent
    // from the list expected afterwards, so Run must leave the list as it was filled.
    auto r = run_zelvan(env, R"(
        menu "&File" "&Window"
        dblclick #11 "[work]"
        expect active "C:\WORK"
        click #12 "readme.txt"
        click #12 "setup.exe"
        call new-file
        menu "&File" "&Run"
        expect box "Unable to execute file." "Error" MB_ICONEXCLAMATION
        answer OK
        expect launch "setup.exe"
        expect selected #12 "readme.txt"
        expect list #12 "readme.txt" "setup.exe"
        expect active "C:\WORK"
    )",
                        {{"new-file", check([this] { c.file("WORK/later.txt"); })}});
    ASSERT_EQ(r.status, 0) << r.report;
    auto boxes = lines_of(r.transcript, "box");
    // The count guards the index below and also shows that the program itself raised no box.
    ASSERT_EQ(boxes.size(), 1u) << r.transcript;
    EXPECT_EQ(boxes[0],
              R"(box "Unable to execute file." "Error" MB_ICONEXCLAMATION owner="C:\WORK")");
    auto launches = lines_of(r.transcript, "launch");
    ASSERT_EQ(launches.size(), 1u) << r.transcript;
    // Compares the line up to "result=", because the number after it can differ from run to run;
    // the next check covers it.
    EXPECT_EQ(launches[0].rfind(R"(launch "setup.exe" SW_SHOW result=)", 0), 0u) << launches[0];
    // WinExec reports errors with values below 32.
    EXPECT_GE(result_of(launches[0]), 32u);
    EXPECT_LT(r.transcript.find("box "), r.transcript.find("launch ")) << "reported first";
    // The drive starts at its root, so a marker under WORK shows that the program was started in
    // the folder of the directory window.
    EXPECT_TRUE(appears(c.path() / "WORK" / "ran-setup.exe")) << "started in the window's folder";
}

TEST_F(RunEdit, RunStartsOnlyTheFirstProgramAndVisitsNoFurther) {
    // Run would launch either program and would report c.txt. One launch and no box therefore show
    // that the walk ended at a.exe, and the other two stay selected.
    make_program(c, "a.exe");
    make_program(c, "b.com");
    c.file("c.txt");
    auto r = run_zelvan(env, R"(
        menu "&File" "&Window"
        click #12 "a.exe"
        click #12 "b.com"
        click #12 "c.txt"
        menu "&File" "&Run"
        expect launch "a.exe"
        expect selected #12 "b.com" "c.txt"
    )");
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(lines_of(r.transcript, "launch").size(), 1u) << r.transcript;
    EXPECT_TRUE(lines_of(r.transcript, "box").empty())
        << "c.txt is never visited: " << r.transcript;
}

TEST(RunEditExtensions, RunTakesTheFourProgramExtensionsExactly) {
    struct Case {
        const char* entry;
        bool program;         // made executable on the host
        const char* launched; // nullptr: refused before any launch
        const char* box;      // nullptr: no box
    };
    // The .pif entry passes the extension check but is not executable on the host, so it gives
    // both a launch line and a box. The entry tool.ex is executable and still refused, which shows
    // that the name decides and not the host's permissions.
    const Case cases[] = {
        {"go.bat", true, "go.bat", nullptr},
        {"x.com", true, "x.com", nullptr},
        {"dosapp.pif", false, "dosapp.pif",
         R"(box "Problem running program" "ERROR" MB_SYSTEMMODAL owner="C:\")"},
        {"readme", false, nullptr,
         R"(box "Unable to execute file." "Error" MB_ICONEXCLAMATION owner="C:\")"},
        {"tool.ex", true, nullptr,
         R"(box "Unable to execute file." "Error" MB_ICONEXCLAMATION owner="C:\")"},
    };
    for (const Case& k : cases) {
        // A new folder for each case, so that the file list holds just the entry under test.
        TempDir c;
        if (k.program)
            make_program(c, k.entry);
        else
            c.file(k.entry);
        Headless env(80, 25, {drive('C', c)}, c.path().string());
        std::string script = "menu \"&File\" \"&Window\"\n"
                             "click #12 \"" +
                             std::string(k.entry) +
                             "\"\n"
                             "menu \"&File\" \"&Run\"\n";
        // The answer is scripted only where a box is expected.
        if (k.box != nullptr)
            script += "answer OK\n";
        // A launch deselects the entry even when it fails, as with dosapp.pif, while a refused
        // entry stays selected.
        script += k.launched != nullptr ? "expect selected #12\n"
                                        : "expect selected #12 \"" + std::string(k.entry) + "\"\n";
        auto r = run_zelvan(env, script);
        ASSERT_EQ(r.status, 0) << k.entry << "\n" << r.report;
        auto launches = lines_of(r.transcript, "launch");
        auto boxes = lines_of(r.transcript, "box");
        if (k.launched != nullptr) {
            ASSERT_EQ(launches.size(), 1u) << r.transcript;
            // The opening quote is part of the searched text, so a command line with a path in
            // front of the name would not match.
            EXPECT_NE(launches[0].find(std::string("\"") + k.launched + "\" SW_SHOW"),
                      std::string::npos);
        } else {
            EXPECT_TRUE(launches.empty()) << r.transcript;
        }
        if (k.box != nullptr) {
            ASSERT_EQ(boxes.size(), 1u) << r.transcript;
            EXPECT_EQ(boxes[0], k.box);
        } else {
            EXPECT_TRUE(boxes.empty()) << r.transcript;
        }
    }
}

// The list shows names in lower case; an entry in upper case is compared as it stands.
TEST_F(RunEdit, ExtensionsInUpperCaseAreNotTheLowerCaseOnes) {
    // The files are on the drive in lower case, and the steps add upper-case entries for the same
    // names beside them. Only the added entries are selected.
    c.file("setup.exe");
    c.file("notes.wri");
    // Run refuses SETUP.EXE and leaves it selected, so Edit File finds it next and hands it to
    // Notepad, since ".EXE" is not taken for the ".exe" it refuses. In the same way NOTES.WRI goes
    // to Notepad and not to Write.
    auto r = run_zelvan(env, R"(
        menu "&File" "&Window"
        call add-setup
        menu "&File" "&Run"
        expect box "Unable to execute file." "Error" MB_ICONEXCLAMATION
        answer OK
        expect selected #12 "SETUP.EXE"
        menu "&File" "&Edit File"
        expect launch "C:\WINDOWS\NOTEPAD.EXE C:\SETUP.EXE"
        expect window "Notepad - SETUP.EXE"
        key Alt+F4
        expect active "C:\"
        call add-notes
        menu "&File" "&Edit File"
        expect launch "C:\WINDOWS\NOTEPAD.EXE C:\NOTES.WRI"
        expect window "Notepad - NOTES.WRI"
    )",
                        {{"add-setup", add_selected_entry("SETUP.EXE")},
                         {"add-notes", add_selected_entry("NOTES.WRI")}});
    ASSERT_EQ(r.status, 0) << r.report;
    // The single box is the one from Run.
    EXPECT_EQ(lines_of(r.transcript, "box").size(), 1u) << "Edit refused nothing: " << r.transcript;
}

TEST_F(RunEdit, NothingSelectedGivesOnlyTheEmptySelectionsBox) {
    // The script tries two cases: a list with an entry that is not selected, and a list with no
    // entries. Run and Edit File each report both, which makes the four boxes counted below.
    c.dir("EMPTY");
    c.file("a.exe");
    const char* script = R"(
        menu "&File" "&Window"
        menu "&File" "&Run"
        expect box "No program selected" "ERROR" MB_ICONEXCLAMATION
        answer OK
        menu "&File" "&Edit File"
        expect box "No file selected" "ERROR" MB_ICONEXCLAMATION
        answer OK
        dblclick #11 "[empty]"
        expect list #12
        menu "&File" "&Run"
        expect box "No program selected" "ERROR" MB_ICONEXCLAMATION
        answer OK
        menu "&File" "&Edit File"
        expect box "No file selected" "ERROR" MB_ICONEXCLAMATION
        answer OK
    )";
    auto r = run_zelvan(env, script);
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(lines_of(r.transcript, "box").size(), 4u) << r.transcript;
    EXPECT_TRUE(lines_of(r.transcript, "launch").empty()) << r.transcript;
}

TEST_F(RunEdit, OnlyTextFilesSelectedAreEachReportedAndStaySelected) {
    // Two extensions that Run does not take, and a name with none.
    for (const char* name : {"a.txt", "b.doc", "c"})
        c.file(name);
    auto r = run_zelvan(env, R"(
        menu "&File" "&Window"
        menu "&File" "&Select All"
        menu "&File" "&Run"
        expect box "Unable to execute file." "Error" MB_ICONEXCLAMATION
        answer OK
        expect box "Unable to execute file." "Error" MB_ICONEXCLAMATION
        answer OK
        expect box "Unable to execute file." "Error" MB_ICONEXCLAMATION
        answer OK
        expect selected #12 "a.txt" "b.doc" "c"
    )");
    ASSERT_EQ(r.status, 0) << r.report;
    // One box for each refused file. Something was selected, so the message for an empty selection
    // must not follow even though nothing was launched.
    EXPECT_EQ(lines_of(r.transcript, "box").size(), 3u)
        << "and no \"No program selected\": " << r.transcript;
    EXPECT_TRUE(lines_of(r.transcript, "launch").empty());
}

TEST_F(RunEdit, ADoubleClickRunsTheFirstSelectedProgramNotTheEntryUnderThePointer) {
    // The double click adds z.txt to the two selected programs and then acts as Run does, from the
    // top of the list: a.exe starts. Enter repeats this on what is still selected, so c.exe comes
    // next and z.txt is left.
    make_program(c, "a.exe");
    make_program(c, "c.exe");
    c.file("z.txt");
    auto r = run_zelvan(env, R"(
        menu "&File" "&Window"
        click #12 "a.exe"
        click #12 "c.exe"
        dblclick #12 "z.txt"
        expect launch "a.exe"
        expect selected #12 "c.exe" "z.txt"
        expect active "C:\"
        key Enter
        expect launch "c.exe"
        expect selected #12 "z.txt"
    )");
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_TRUE(lines_of(r.transcript, "box").empty())
        << "z.txt was never visited: " << r.transcript;
    // One launch from the double click and one from Enter.
    EXPECT_EQ(lines_of(r.transcript, "launch").size(), 2u) << r.transcript;
}

TEST_F(RunEdit, EditOpensWriteForWriFilesAndNotepadForTheRest) {
    c.file("DOCS/notes.wri", "dear reader\n");
    c.file("autoexec.bat", "@echo off\n");
    c.file("DOCS/todo.txt");
    auto r = run_zelvan(env, R"(
        menu "&File" "&Window"
        click #12 "autoexec.bat"
        menu "&File" "&Edit File"
        expect launch "C:\WINDOWS\NOTEPAD.EXE C:\autoexec.bat"
        expect window "Notepad - AUTOEXEC.BAT"
        in "C:\" expect selected #12
        key Alt+F4
        expect active "C:\"
        dblclick #11 "[docs]"
        click #12 "notes.wri"
        click #12 "todo.txt"
        menu "&File" "&Edit File"
        expect launch "C:\WINDOWS\WRITE.EXE C:\DOCS\notes.wri"
        expect window "Write - NOTES.WRI"
        in "C:\DOCS" expect selected #12 "todo.txt"
    )");
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_TRUE(lines_of(r.transcript, "box").empty()) << r.transcript;
}

TEST_F(RunEdit, AWindowsDirectoryAtARootGivesOneBackslash) {
    // Here both the editor and the Windows directory are at the root.
    c.file("NOTEPAD.EXE");
    c.file("DOCS/readme.txt", "hello\n");
    // This path already ends in a backslash, unlike "C:\WINDOWS". Adding another before the
    // editor's name would give "C:\\NOTEPAD.EXE", while the launch expected below has one.
    set_windows_directory("C:\\");
    auto r = run_zelvan(env, R"(
        menu "&File" "&Window"
        dblclick #11 "[docs]"
        click #12 "readme.txt"
        menu "&File" "&Edit File"
        expect launch "C:\NOTEPAD.EXE C:\DOCS\readme.txt"
        expect window "Notepad - README.TXT"
    )");
    ASSERT_EQ(r.status, 0) << r.report;
}

TEST_F(RunEdit, EditReportsAProgramAndOpensTheNextFile) {
    // app.exe comes first in the list. It is refused and stays selected, and the walk goes on to
    // readme.txt: a refusal does not end the walk, but a launch does.
    c.file("app.exe");
    c.file("readme.txt", "hello\n");
    auto r = run_zelvan(env, R"(
        menu "&File" "&Window"
        click #12 "app.exe"
        click #12 "readme.txt"
        menu "&File" "&Edit File"
        expect box "Unable to edit that file." "Error" MB_ICONEXCLAMATION
        answer OK
        expect launch "C:\WINDOWS\NOTEPAD.EXE C:\readme.txt"
        expect window "Notepad - README.TXT"
        in "C:\" expect selected #12 "app.exe"
    )");
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(lines_of(r.transcript, "box").size(), 1u) << r.transcript;
}

TEST_F(RunEdit, AFailedLaunchIsReportedDeselectsAndEndsTheWalk) {
    c.file("WIN/NOTEPAD.EXE"); // a Windows directory without WRITE.EXE
    c.file("DOCS/notes.wri");
    c.file("DOCS/readme.txt");
    set_windows_directory("C:\\WIN");
    // The .wri file picks Write, which this Windows directory lacks. The attempt still deselects
    // notes.wri and ends the walk, so readme.txt stays selected although Notepad could have opened
    // it.
    auto r = run_zelvan(env, R"(
        menu "&File" "&Window"
        dblclick #11 "[docs]"
        click #12 "notes.wri"
        click #12 "readme.txt"
        menu "&File" "&Edit File"
        expect box "Problem running program" "ERROR" MB_SYSTEMMODAL
        answer OK
        expect launch "C:\WIN\WRITE.EXE C:\DOCS\notes.wri"
        expect selected #12 "readme.txt"
        expect-not window "Write - NOTES.WRI"
    )");
    ASSERT_EQ(r.status, 0) << r.report;
    auto launches = lines_of(r.transcript, "launch");
    // A failed attempt still leaves a launch line in the transcript, so its result can be read
    // from there.
    ASSERT_EQ(launches.size(), 1u) << r.transcript;
    // 2 is the code for a file that was not found.
    EXPECT_EQ(result_of(launches[0]), 2u);
    EXPECT_EQ(lines_of(r.transcript, "box").size(), 1u) << r.transcript;
}

// 144 bytes hold the Windows directory, the editor, a space and the path with its zero.
TEST_F(RunEdit, AnEditorCommandLineThatWouldNotFitIsNotLaunched) {
    // The lengths are chosen around the limit. The Windows directory has 64 characters,
    // "\NOTEPAD.EXE " 13 and the folder 56. With "\a.txt" that makes 139, or 140 bytes with the
    // zero, which fits; with "\notes123.txt" it makes 146, or 147 bytes, which does not.
    const std::string deep = "D1234567/D2345678/D3345678/D4345678/D5345678/D6345678";
    c.file(deep + "/a.txt");
    c.file(deep + "/notes123.txt");
    set_windows_directory(
        "C:\\AAAAAAAA\\BBBBBBBB\\CCCCCCCC\\DDDDDDDD\\EEEEEEEE\\FFFFFFFF\\GGGGGGG");
    const char* windows = "C:\\AAAAAAAA\\BBBBBBBB\\CCCCCCCC\\DDDDDDDD\\EEEEEEEE\\FFFFFFFF\\GGGGGGG";
    const char* folder = "C:\\D1234567\\D2345678\\D3345678\\D4345678\\D5345678\\D6345678";
    std::string fits = std::string(windows) + "\\NOTEPAD.EXE " + folder + "\\a.txt";
    // Keeps the arithmetic honest: a changed folder name would shift both command lines against
    // the limit, and the test could pass without testing it.
    ASSERT_EQ(fits.size(), 139u);
    // The "deep" step changes the current directory before the window is opened, so the window
    // opens in the long folder. The first Edit File launches a.txt and leaves notes123.txt, which
    // the second one reports and deselects without a launch.
    auto r = run_zelvan(env,
                        R"(
        call deep
        menu "&File" "&Window"
        expect active "C:\D1234567\D2345678\D3345678\D4345678\D5345678\D6345678"
        click #12 "notes123.txt"
        click #12 "a.txt"
        menu "&File" "&Edit File"
        expect launch ")" + fits +
                            R"("
        in "C:\D1234567\D2345678\D3345678\D4345678\D5345678\D6345678" expect selected #12 "notes123.txt"
        key Alt+F4
        menu "&File" "&Edit File"
        expect box "Problem running program" "ERROR" MB_SYSTEMMODAL
        answer OK
        expect selected #12
    )",
                        {{"deep", check([folder] { ASSERT_EQ(dos_chdir(folder), 0); })}});
    ASSERT_EQ(r.status, 0) << r.report;
    // The box alone would not tell a command line that was refused from one that was tried and
    // failed; the missing second launch line does.
    EXPECT_EQ(lines_of(r.transcript, "launch").size(), 1u)
        << "the one of 147 bytes is not made: " << r.transcript;
}

} // namespace
