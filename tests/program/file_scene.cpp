/*
 * Runs the whole program against temporary drive folders and supplies the script text and expected
 * results that tests share between the copy and move commands. A DestinationCommand holds what
 * differs between the two, and for_command writes it into a script's placeholders. FileScene::run
 * builds the environment on first use, starts an instance and drives WinMain with the script; the
 * transcript it returns can then be reduced by boxes to its message boxes.
 */
#include "tests/program/file_scene.h"
#include "tests/support/host_limits.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "win16/kernel/kernel.h"

namespace zelvan_test {

const DestinationCommand copy_command = {
    "Copy", "&Copy", "Copy files",           "Copy Destination?",
    "#113", "#114",  "Problem Copying File", false};
const DestinationCommand move_command = {
    "Move", "&Move", "Move File", "Move Destination?", "#118", "#122", "Problem Moving File", true};

namespace {

// The search resumes after the inserted text, so a replacement that contains the pattern is not
// expanded again and the loop ends.
void replace_all(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string drive(char letter, const win16::test::TempDir& dir) {
    return std::string(1, letter) + ":=" + dir.path().string();
}

} // namespace

// Texts are put in quotes here, so scripts write those placeholders bare. $EDIT and $LIST become
// control numbers such as #113 and stay unquoted.
std::string for_command(const DestinationCommand& command, std::string script) {
    replace_all(script, "$ITEM", std::string("\"") + command.item + "\"");
    replace_all(script, "$DIALOG", std::string("\"") + command.caption + "\"");
    replace_all(script, "$LABEL", std::string("\"") + command.label + "\"");
    replace_all(script, "$EDIT", command.edit);
    replace_all(script, "$LIST", command.list);
    replace_all(script, "$PROBLEM", std::string("\"") + command.problem + "\"");
    return script;
}

std::string command_name(const ::testing::TestParamInfo<DestinationCommand>& param) {
    return param.param.name;
}

std::string send_a_to(const DestinationCommand& command, const std::string& destination,
                      const std::string& then) {
    std::string script = for_command(command, R"(
        menu "&File" "&Window"
        expect active "C:\WORK"
        click #12 "a.txt"
        menu "&File" $ITEM
        expect dialog $DIALOG
        set $EDIT "DESTINATION"
        click "OK"
    )");
    // 11 is the length of the marker. The search is case-sensitive, so the caption "Copy
    // Destination?" earlier in the script does not match. Filling it in after for_command leaves a
    // $ in the destination untouched; placeholders in the following steps are likewise not
    // expanded.
    script.replace(script.find("DESTINATION"), 11, destination);
    return script + then;
}

std::string source_left(const DestinationCommand& command, const std::string& contents) {
    return command.move ? "<missing>" : contents;
}

const std::string same_path_box =
    "box '  The target path can not be\\n the same as the source path.' \"Error\" "
    "MB_ICONEXCLAMATION";

std::string question_box(const std::string& name) {
    return "box \"" + name + "\" \"File already EXISTS! Do you wish to overwrite?\" " +
           "MB_SYSTEMMODAL|MB_ICONHAND|MB_YESNO";
}

std::string problem_box(const DestinationCommand& command) {
    return std::string("box \"") + command.problem + "\" \"ERROR\" MB_SYSTEMMODAL";
}

std::vector<std::string> boxes(const std::string& transcript) {
    std::vector<std::string> out;
    std::istringstream lines(transcript);
    for (std::string line; std::getline(lines, line);) {
        // Only lines that begin with "box " count. The owner is cut off so that results compare
        // with strings like problem_box; without one, rfind gives npos and the whole line is kept.
        if (line.rfind("box ", 0) == 0)
            out.push_back(line.substr(0, line.rfind(" owner=")));
    }
    return out;
}

std::string bytes(const std::filesystem::path& file) { return win16::test::host_contents(file); }

FileScene::FileScene() { c.dir("WORK"); }

// Later calls keep the first environment, so extra_drives must be filled before the first start or
// run.
void FileScene::start() {
    if (env != nullptr)
        return;
    std::vector<std::string> drives = {drive('A', a), drive('C', c), drive('D', d)};
    drives.insert(drives.end(), extra_drives.begin(), extra_drives.end());
    env = std::make_unique<win16::test::Headless>(100, 30, drives, work().string());
}

win16::user::script::ScriptOutcome FileScene::run(const std::string& script, Calls calls,
                                                  const RESOURCETABLE* resources) {
    start();
    auto& kernel = env->environment().kernel();
    HINSTANCE instance = kernel.start_instance("ZELVAN", resources ? resources : &ModuleResources);
    HINSTANCE previous = kernel.previous_instance(instance);
    auto outcome = win16::user::script::run_script(
        env->environment().user(), script,
        [&] {
            // WinMain takes a writable command line, which a string literal is not.
            char command_line[] = "";
            return WinMain(instance, previous, command_line, SW_SHOWNORMAL);
        },
        std::chrono::milliseconds(5000), std::move(calls));
    // Every dialog's procedure instance is freed again.
    EXPECT_EQ(kernel.live_proc_instances(), 0);
    return outcome;
}

} // namespace zelvan_test
