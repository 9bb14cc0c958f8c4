// The scripted user: plays a script's steps as a person's mouse and keyboard, each time
// the window system is idle, and keeps the transcript of what the person saw and heard.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <windows.h>

#include "win16/kernel/events.h"
#include "win16/script/script_parser.h"
#include "win16/user/automation_parts.h"

namespace win16::user::script {

struct StepResult {
    enum class Outcome { done, waiting, failed };
    Outcome outcome = Outcome::done;
    // While waiting or on failure: what was found instead of what the step waits for.
    std::string found;

    static StepResult ok() { return {Outcome::done, {}}; }
    static StepResult wait(std::string found) { return {Outcome::waiting, std::move(found)}; }
    static StepResult fail(std::string why) { return {Outcome::failed, std::move(why)}; }
    // For waiting steps: done when the condition holds, else waiting with what was found.
    static StepResult check(bool holds, std::string found) {
        return holds ? ok() : wait(std::move(found));
    }
};

class ScriptedUser;
using StepHandler = std::function<StepResult(ScriptedUser&, const Step&)>;

// The kinds of argument a step takes. Each is checked before the script plays, so that a
// mistake is refused before the program has done anything.
enum class Arg {
    control,   // #ID, or a control's text
    text,      // a string (or a word), not a #ID
    file,      // a text that is not empty
    key,       // a key name: Enter, Alt+F4
    style,     // message box styles joined by '|'
    place,     // two whole numbers from 0: a column and a row (x and y on a pixel display)
    size,      // two whole numbers from 1 to the display's largest side
    exit_code, // a whole number
    call,      // the name of one of a C++ test's checks
};

// A step's arguments: those it needs, then those it may take, then (when more_texts) any
// number of texts. `usage` writes them as the documents do, for the report of a mistake.
struct Signature {
    Signature(std::string usage_, std::vector<Arg> required_, std::vector<Arg> optional_ = {},
              bool more_texts_ = false)
        : usage(std::move(usage_)), required(std::move(required_)), optional(std::move(optional_)),
          more_texts(more_texts_) {}
    std::string usage;
    std::vector<Arg> required;
    std::vector<Arg> optional;
    bool more_texts = false;
};

// What a script's steps are checked against before it plays: the display's largest side
// for `resize`, and the checks `call` may name.
struct ScriptLimits {
    int largest_screen_side = max_screen_side;
    bool pixels = false; // the sides are pixels, not character cells
    std::vector<std::string> calls;
};

// The steps the scripted user knows, by keyword ("click") or by keyword and noun
// ("expect window").
class StepRegistry {
public:
    void add(const std::string& key, Signature signature, StepHandler handler) {
        add(key, std::move(signature), std::move(handler), false);
    }
    // A step that can hold only once the program has ended ("expect exit"): reaching it
    // closes the program, it is played again after the end, and only such steps may follow.
    void add_final(const std::string& key, Signature signature, StepHandler handler) {
        add(key, std::move(signature), std::move(handler), true);
    }
    const StepHandler* find(const Step& step) const;
    bool is_final(const Step& step) const;
    // What is wrong with the step as written (an unknown step, a missing, surplus or bad
    // argument), or nothing when it may play.
    std::optional<std::string> check(const Step& step, const ScriptLimits& limits) const;

private:
    struct Entry {
        std::string key;
        Signature signature;
        StepHandler handler;
        bool final = false;
    };
    void add(const std::string& key, Signature signature, StepHandler handler, bool final) {
        entries_.insert_or_assign(key, Entry{key, std::move(signature), std::move(handler), final});
    }
    const Entry* entry(const Step& step) const;

    std::map<std::string, Entry> entries_;
};

// The problem with a step's arguments, from the token `first` on, or nothing.
std::optional<std::string> check_arguments(const Step& step, std::size_t first,
                                           const Signature& signature, const ScriptLimits& limits);

// Every step of every part of the window system.
const StepRegistry& all_steps();

class ScriptedUser final : public Automation, public EventObserver {
public:
    ScriptedUser(System& system, std::vector<Step> steps);
    ~ScriptedUser() override;
    ScriptedUser(const ScriptedUser&) = delete;
    ScriptedUser& operator=(const ScriptedUser&) = delete;

    // Reads a script and checks every step's arguments: each mistake is one
    // "line N: what is wrong" line of `errors`, in line order, reported before anything runs.
    static std::vector<Step> parse(std::string_view text, std::string& errors,
                                   const ScriptLimits& limits = {});

    bool on_idle() override;
    // The program has ended with this code: the steps left may only expect that.
    void finish(int exit_code);

    bool failed() const { return failed_; }
    bool finished_steps() const { return index_ >= steps_.size(); }
    const std::string& report() const { return report_; }
    const std::string& transcript() const { return transcript_; }
    // Sends each transcript line, as it is written, to the sink instead of keeping it. A
    // sink that cannot take a line returns false with a message: the run then ends as a
    // failed step ends it, with that message in the report.
    using TranscriptSink = std::function<bool(std::string_view text, std::string& error)>;
    void set_transcript_sink(TranscriptSink sink) { sink_ = std::move(sink); }
    // How long a waiting step may wait while timers run; with no timer it fails at once,
    // since nothing can change any more.
    void set_wait_budget(std::chrono::milliseconds budget) { budget_ = budget; }
    // Steps of a C++ test's own, played by `call NAME`: they look at what no script step
    // shows (a window's place, the current directory) in the middle of a run.
    void set_calls(std::map<std::string, StepHandler> calls) { calls_ = std::move(calls); }
    // `call NAME`: plays the step of that name.
    StepResult play_call(const Step& step);

    // What steps use: the window system to inspect, and the parts they act through.
    System& system() { return system_; }
    const AutomationParts& parts() const { return parts_; }
    // The window a step acts on: the one named by `in "TITLE"`, else the input's.
    HWND target(const Step& step);
    HWND input_target();
    // The active MDI child of a top-level window (0 when none is), or nothing when the
    // window holds no MDI client.
    std::optional<HWND> active_mdi_child(HWND top);
    HWND find_window(std::string_view title);
    // A control among a window's descendants, by #ID or by its text (with or without '&').
    HWND find_control(HWND parent, const Token& name);
    // The point to press for a screen rectangle: its middle as the display shows it (on a
    // display of cells, its middle cell's top-left pixel), so the press lands where the
    // rectangle shows.
    Point press_point(const Rect& screen_rect) const;
    void press(Point screen, MouseButton button = MouseButton::left, int clicks = 1);
    void drag(Point from, Point to);
    void key(const KeyEvent& key);
    void type(std::string_view text);
    void resize(int columns, int rows);
    // Parses a key name ("Enter", "Alt+X", "Ctrl+F4"); nothing when it is not one.
    static std::optional<KeyEvent> key_named(std::string_view name);
    std::string screen() const;
    void write_transcript(const std::string& line);
    const std::optional<std::string>& last_launch() const { return last_launch_; }
    // The exit code, once the program has ended.
    const std::optional<int>& exit_code() const { return exit_code_; }

    // EventObserver: the transcript.
    void on_beep(UINT type) override;
    void on_message_box(HWND owner, std::string_view text, std::string_view caption,
                        UINT style) override;
    void on_dialog(HWND dialog, std::string_view caption) override;
    void on_menu(std::string_view title) override;
    void on_launch(std::string_view command_line, UINT show, UINT result) override;
    void on_help(std::string_view file, UINT command) override;

private:
    void fail(const Step& step, const std::string& found);
    void close_program();
    std::uint32_t next_time(std::uint32_t gap);

    System& system_;
    AutomationParts parts_;
    std::vector<Step> steps_;
    std::size_t index_ = 0;
    bool running_ = false;          // a step's handler is running
    std::size_t running_index_ = 0; // which one
    bool failed_ = false;
    bool closing_ = false;
    std::string report_;
    std::string transcript_;
    TranscriptSink sink_;
    std::optional<std::string> last_launch_;
    std::optional<int> exit_code_;
    std::chrono::milliseconds budget_{5000};
    std::optional<std::chrono::steady_clock::time_point> waiting_since_;
    std::uint32_t clock_ = 0;
    std::map<std::string, StepHandler> calls_;
};

// Names of message box styles as scripts write them ("MB_ICONQUESTION|MB_OKCANCEL").
std::string message_box_style_name(UINT style);
std::optional<UINT> parse_message_box_style(std::string_view names);

// Runs a program function under a script, as `--script` does for the real binary: the
// outcome holds the exit status (the program's code, or 1 when a step failed), the report
// and the transcript.
struct ScriptOutcome {
    int status = 0;
    int exit_code = 0;
    bool failed = false;
    std::string report;
    std::string transcript;
};
ScriptOutcome run_script(System& system, std::string_view script,
                         const std::function<int()>& program,
                         std::chrono::milliseconds budget = std::chrono::milliseconds(5000),
                         std::map<std::string, StepHandler> calls = {});

} // namespace win16::user::script
