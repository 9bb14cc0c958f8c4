// A scene for the file commands: drives A, C and D on fixture folders, Zelvan started in
// C:\WORK, and the two destination commands described side by side so one test covers
// copy and move.
#pragma once

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/program/zelvan_run.h"

namespace zelvan_test {

// What differs between copy and move, as the user meets it.
struct DestinationCommand {
    const char* name;    // for the test's name
    const char* item;    // the File menu's item
    const char* caption; // the destination dialog's caption
    const char* label;   // the text over its edit box
    const char* edit;    // the edit box, as a script names it
    const char* list;    // the list of subdirectories and drives
    const char* problem; // the failure message
    bool move;
};

// How a failing test names the command.
inline void PrintTo(const DestinationCommand& command, std::ostream* out) { *out << command.name; }

extern const DestinationCommand copy_command;
extern const DestinationCommand move_command;

// Replaces $ITEM, $DIALOG, $LABEL, $EDIT, $LIST and $PROBLEM in a script with the command's own.
std::string for_command(const DestinationCommand& command, std::string script);

// The name a parameterised test takes from its command.
std::string command_name(const ::testing::TestParamInfo<DestinationCommand>& param);

// The script that opens a window on C:\WORK, selects a.txt and sends it to the destination
// typed into the dialog, then goes on with `then`.
std::string send_a_to(const DestinationCommand& command, const std::string& destination,
                      const std::string& then = "");

// What the source holds afterwards: a copy leaves it, a move takes it away.
std::string source_left(const DestinationCommand& command, const std::string& contents);

// The transcript's message box lines, in order, up to the owner.
std::vector<std::string> boxes(const std::string& transcript);
// The lines of the same-path refusal, the overwrite question and the command's failure.
extern const std::string same_path_box;
std::string question_box(const std::string& name);
std::string problem_box(const DestinationCommand& command);

// A file's bytes; "<missing>" when there is no such file.
std::string bytes(const std::filesystem::path& file);

class FileScene {
public:
    FileScene();
    // Starts the environment, if no run has; drives and files made before it are there.
    void start();
    // Drives A, C and D; extra drives ("F:=DIR") may be added before the first run.
    win16::user::script::ScriptOutcome run(const std::string& script, Calls calls = {},
                                           const RESOURCETABLE* resources = nullptr);

    std::filesystem::path work() const { return c.path() / "WORK"; }

    win16::test::TempDir a, c, d;
    std::vector<std::string> extra_drives;
    std::unique_ptr<win16::test::Headless> env;
};

} // namespace zelvan_test
