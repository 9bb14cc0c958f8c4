// A terminal display's session: taking the terminal and giving it back (also after a
// crash or a signal), input from the terminal, and resizes.
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/display/tty/tty_fixture.h"

namespace {

using namespace tty_test;
using std::chrono::milliseconds;
using win16::display::PtyRecorder;
using win16::display::TtyDriver;
using win16::user::HangupEvent;
using win16::user::InputEvent;
using win16::user::KeyEvent;
using win16::user::MouseEvent;
using win16::user::ResizeEvent;

// A TtyDriver runs on a pseudo terminal here, and the tests compare what goes in with what comes
// out. Bytes typed on the recorder's side or signals raised in the process must come back from
// wait_input as events, while take_output and the termios modes show what the driver did to the
// terminal. A process can hold one open driver, so each test has to drop its own before the next
// begins. The recorder is declared before the driver, so the terminal outlives it and can still be
// inspected after the session. Deaths of the whole process are played out in forked children on a
// bare Pty.
std::unique_ptr<PtyRecorder> open_pty(int columns, int rows, std::string& error) {
    return PtyRecorder::open(columns, rows, error);
}

// A failed tcgetattr is recorded as a test failure, but the function still returns, with zeroed
// modes.
termios modes_of(int fd) {
    termios t{};
    EXPECT_EQ(::tcgetattr(fd, &t), 0);
    return t;
}

// Waits for input until count events came or a few seconds passed.
std::vector<InputEvent> wait_for(TtyDriver& driver, std::size_t count) {
    std::vector<InputEvent> events;
    // Forty waits of 100 ms make four seconds at most. One wait may bring several events, so the
    // result can hold more than count, and callers check the exact size.
    for (int i = 0; i < 40 && events.size() < count; ++i)
        driver.wait_input(milliseconds(100), events);
    return events;
}

TEST(TtyDriverSession, TakesTheTerminalAndGivesItBackAsItWas) {
    std::string error;
    std::unique_ptr<PtyRecorder> pty = open_pty(100, 30, error);
    if (!pty)
        GTEST_SKIP() << "no pseudo terminal: " << error;
    // Taken before the driver opens, since this is the state that must come back at the end.
    const termios before = modes_of(pty->terminal_fd());

    TtyOptions options;
    options.input_fd = options.output_fd = pty->terminal_fd();
    options.terminal_type = "xterm-256color";
    TtyDriver::Opened opened = TtyDriver::open(options);
    ASSERT_TRUE(opened.driver) << opened.error;
    TtyDriver& driver = *opened.driver;
    EXPECT_EQ(driver.grid().columns(), 100);
    EXPECT_EQ(driver.grid().rows(), 30);
    // A cell is 8x16 pixels: 100 columns * 8 = 800 and 30 rows * 16 = 480.
    EXPECT_EQ(driver.screen_size(), (win16::gdi::Size{800, 480}));

    const termios during = modes_of(pty->terminal_fd());
    // Without ICANON input does not wait for a whole line, and without ISIG Ctrl+C arrives as a
    // byte instead of raising SIGINT.
    EXPECT_FALSE(during.c_lflag & (ICANON | ECHO | ISIG)) << "keys must come one by one, unechoed";
    // take_output also empties the record, so the later call sees just what closing the driver
    // writes.
    const std::string start = pty->take_output();
    EXPECT_TRUE(contains(start, "\x1b[?1049h")) << "no alternate screen";
    EXPECT_TRUE(contains(start, "\x1b[?1006h")) << "no SGR mouse reports";
    EXPECT_TRUE(contains(start, "\x1b[?1002h")) << "no motion reports while a button is held";
    EXPECT_TRUE(contains(start, "\x1b[?1003h")) << "no motion reports of a resting pointer";
    EXPECT_TRUE(contains(start, "\x1b[?25l")) << "the cursor is not hidden";
    // The s form saves the two modes and h sets them. They are matched as one string because a
    // save that came after the set would store the session's own values.
    EXPECT_TRUE(contains(start, "\x1b[?1036;1039s\x1b[?1036;1039h"))
        << "Alt does not come as an Escape prefix, or the terminal's own choice is lost";

    // Destroys the driver while the recorder keeps the terminal open, so its modes and last output
    // can still be read.
    opened.driver.reset();
    EXPECT_TRUE(same_modes(modes_of(pty->terminal_fd()), before));
    const std::string end = pty->take_output();
    EXPECT_TRUE(contains(end, "\x1b[?1006l") && contains(end, "\x1b[?1000l"))
        << "mouse reports left on";
    EXPECT_TRUE(contains(end, "\x1b[?25h")) << "the cursor stays hidden";
    EXPECT_TRUE(contains(end, "\x1b[?1049l")) << "the alternate screen stays";
    EXPECT_TRUE(contains(end, "\x1b[?1036;1039r")) << "the Alt modes are not put back";
}

// Two refusals are covered: an unknown terminal type, and a second driver while one is open. Each
// must leave an error text instead of a driver.
TEST(TtyDriverSession, OpeningFailsWithAReason) {
    std::string error;
    std::unique_ptr<PtyRecorder> pty = open_pty(80, 24, error);
    if (!pty)
        GTEST_SKIP() << "no pseudo terminal: " << error;
    TtyOptions options;
    options.input_fd = options.output_fd = pty->terminal_fd();
    options.terminal_type = "no-such-terminal";
    TtyDriver::Opened opened = TtyDriver::open(options);
    EXPECT_FALSE(opened.driver);
    EXPECT_TRUE(contains(opened.error, "no-such-terminal")) << opened.error;

    // Nothing stays behind: a display opens afterwards.
    options.terminal_type = "xterm-256color";
    // Succeeds only if the failed attempt released whatever it had claimed in the process.
    opened = TtyDriver::open(options);
    ASSERT_TRUE(opened.driver) << opened.error;
    // And only one at a time: the signals and ncurses's screen are the process's.
    TtyDriver::Opened second = TtyDriver::open(options);
    EXPECT_FALSE(second.driver);
    EXPECT_FALSE(second.error.empty());
}

TEST(TtyDriverSession, KeysAndMouseReportsBecomeEvents) {
    TtyOptions options;
    // A fixed clock makes the time stamp of each event predictable.
    options.clock = [] { return std::uint32_t(4242); };
    OPEN_TTY_OR_SKIP(tty, 80, 24, options);
    // Four inputs in one write: cursor down, the letter q, a right button press and a left button
    // release, both at column 71, row 6.
    tty.pty->type("\x1b[Bq\x1b[<2;71;6M\x1b[<0;71;6m");
    std::vector<InputEvent> events = wait_for(*tty.driver, 4);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(std::get<KeyEvent>(events[0].what).vk, UINT(VK_DOWN));
    EXPECT_EQ(std::get<KeyEvent>(events[1].what).ch, 'q');
    const auto& press = std::get<MouseEvent>(events[2].what);
    EXPECT_EQ(press.action, MouseEvent::Action::press);
    EXPECT_EQ(press.button, win16::user::MouseButton::right);
    // Reports count cells from 1 and events count pixels from 0, so 71;6 becomes (70 * 8, 5 * 16)
    // = (560, 80).
    EXPECT_EQ(press.at, (win16::gdi::Point{70 * 8, 5 * 16}));
    const auto& release = std::get<MouseEvent>(events[3].what);
    EXPECT_EQ(release.action, MouseEvent::Action::release);
    EXPECT_EQ(release.button, win16::user::MouseButton::left);
    for (const InputEvent& e : events)
        EXPECT_EQ(e.time, 4242u) << "not stamped with the environment's clock";
}

// busy_tick takes no event list, so whatever is typed during the ticks must still be there for the
// first wait_input afterwards, in the order typed.
TEST(TtyDriverSession, KeysTypedWhileBusyAreKeptForAfterwards) {
    OPEN_TTY_OR_SKIP(tty, 80, 24);
    tty.driver->set_cursor(win16::gdi::CursorShape::wait);
    tty.pty->type("ab\r");
    for (int i = 0; i < 5; ++i) { // a byte loop's refills, reading nothing
        // The pauses give the typed bytes time to reach the terminal, so that the ticks run with
        // input waiting.
        std::this_thread::sleep_for(milliseconds(30));
        tty.driver->busy_tick();
    }
    tty.driver->set_cursor(win16::gdi::CursorShape::arrow);
    std::vector<InputEvent> events = wait_for(*tty.driver, 3);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(std::get<KeyEvent>(events[0].what).ch, 'a');
    EXPECT_EQ(std::get<KeyEvent>(events[1].what).ch, 'b');
    EXPECT_EQ(std::get<KeyEvent>(events[2].what).vk, UINT(VK_RETURN));
}

TEST(TtyDriverSession, ALoneEscapeIsTheEscapeKeyAfterTheDelay) {
    OPEN_TTY_OR_SKIP(tty, 80, 24);
    tty.pty->type("\x1b");
    std::vector<InputEvent> events;
    // One long wait instead of wait_for: this single call must notice that the escape delay has
    // run out and return the key, although no further byte arrives.
    tty.driver->wait_input(milliseconds(3000), events);
    ASSERT_EQ(events.size(), 1u) << "the Escape waited for the whole timeout";
    EXPECT_EQ(std::get<KeyEvent>(events[0].what).vk, UINT(VK_ESCAPE));
}

TEST(TtyDriverSession, ASequenceSplitBetweenReadsWaitsForItsEnd) {
    TtyOptions options;
    options.escape_delay = milliseconds(10000); // longer than the test, so nothing ends it early
    OPEN_TTY_OR_SKIP(tty, 80, 24, options);
    // The start of Ctrl+Up, whose final byte A is typed later.
    tty.pty->type("\x1b[1;5");
    std::vector<InputEvent> events;
    // 200 ms is well inside the ten second delay, so the unfinished sequence must be kept and give
    // no event.
    tty.driver->wait_input(milliseconds(200), events);
    EXPECT_TRUE(events.empty());
    tty.pty->type("A");
    events = wait_for(*tty.driver, 1);
    ASSERT_EQ(events.size(), 1u);
    const auto& key = std::get<KeyEvent>(events[0].what);
    EXPECT_EQ(key.vk, UINT(VK_UP));
    // The modifier 5 came in the first read and the A in the second, so Ctrl shows that both
    // halves were joined.
    EXPECT_TRUE(key.mods.ctrl);
}

TEST(TtyDriverSession, AResizeResizesTheGridAndIsReported) {
    OPEN_TTY_OR_SKIP(tty, 80, 24);
    // The first drawing is sent and its output thrown away, so the clear screen looked for at the
    // end can only come from the resize.
    tty.driver->present();
    tty.pty->take_output();
    // The size has to change before the signal, as the driver looks it up in response to SIGWINCH.
    tty.pty->set_size(120, 40);
    std::raise(SIGWINCH); // the pseudo terminal is not this process's own terminal
    std::vector<InputEvent> events = wait_for(*tty.driver, 1);
    ASSERT_EQ(events.size(), 1u);
    // 120 * 8 = 960 and 40 * 16 = 640.
    EXPECT_EQ(std::get<ResizeEvent>(events[0].what).size, (win16::gdi::Size{960, 640}));
    EXPECT_EQ(tty.driver->grid().columns(), 120);
    EXPECT_EQ(tty.driver->grid().rows(), 40);
    EXPECT_TRUE(tty.driver->grid().damaged());
    tty.driver->present();
    EXPECT_TRUE(contains(tty.pty->take_output(), "\x1b[2J")) << "the screen was not sent afresh";
}

TEST(TtyDriverSession, ARequestToEndGivesTheTerminalBackThenHangsUp) {
    std::string error;
    std::unique_ptr<PtyRecorder> pty = open_pty(80, 24, error);
    if (!pty)
        GTEST_SKIP() << "no pseudo terminal: " << error;
    const termios before = modes_of(pty->terminal_fd());
    TtyOptions options;
    options.input_fd = options.output_fd = pty->terminal_fd();
    options.terminal_type = "xterm-256color";
    TtyDriver::Opened opened = TtyDriver::open(options);
    ASSERT_TRUE(opened.driver) << opened.error;
    TtyDriver& driver = *opened.driver;
    pty->take_output();

    // The driver's handler must be in place by now, since the default action of SIGTERM would end
    // the test process.
    std::raise(SIGTERM);
    std::vector<InputEvent> events;
    driver.wait_input(milliseconds(2000), events);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<HangupEvent>(events[0].what));
    // The driver object still exists, but its session is over by the time the hang-up is
    // delivered, so the modes below are checked without destroying it.
    EXPECT_FALSE(driver.is_open());
    EXPECT_TRUE(same_modes(modes_of(pty->terminal_fd()), before))
        << "given back only after the hang-up";
    EXPECT_TRUE(contains(pty->take_output(), "\x1b[?1049l"));

    // Reported once; after it nothing is shown.
    events.clear();
    driver.wait_input(milliseconds(0), events);
    EXPECT_TRUE(events.empty());
    // The grid can still be written to after the hang-up. Neither present nor beep may send
    // anything to a terminal that has been given back.
    driver.grid().set(1, 1, win16::display::Cell{U'x'});
    driver.present();
    driver.beep();
    EXPECT_EQ(pty->take_output(), "");
}

TEST(TtyDriverSession, TheEndOfInputHangsUp) {
    std::string error;
    std::unique_ptr<PtyRecorder> pty = open_pty(80, 24, error);
    if (!pty)
        GTEST_SKIP() << "no pseudo terminal: " << error;
    // Input comes from a pipe and output goes to the pseudo terminal, so the test can end the
    // input by closing the write end without touching the terminal.
    int input[2];
    ASSERT_EQ(::pipe(input), 0);
    TtyOptions options;
    options.input_fd = input[0];
    options.output_fd = pty->terminal_fd();
    options.terminal_type = "xterm-256color";
    TtyDriver::Opened opened = TtyDriver::open(options);
    ASSERT_TRUE(opened.driver) << opened.error;
    ::close(input[1]);
    std::vector<InputEvent> events;
    opened.driver->wait_input(milliseconds(2000), events);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<HangupEvent>(events[0].what));
    // The driver goes first, while the read end it was given is still open.
    opened.driver.reset();
    ::close(input[0]);
}

// A bare pseudo terminal, closed at the end.
struct Pty {
    // -1 marks a descriptor that is not open, and the destructor skips it, so a failed open needs
    // no cleanup.
    int controller = -1;
    int terminal = -1;
    bool open(int columns, int rows) {
        struct winsize size {};
        size.ws_col = static_cast<unsigned short>(columns);
        size.ws_row = static_cast<unsigned short>(rows);
        return ::openpty(&controller, &terminal, nullptr, nullptr, &size) == 0;
    }
    ~Pty() {
        if (terminal >= 0)
            ::close(terminal);
        if (controller >= 0)
            ::close(controller);
    }
};

// Everything the child writes to the terminal, read until it has ended and nothing more
// comes; its wait status in status.
std::string read_until_exit(int controller, pid_t child, int& status) {
    std::string out;
    bool ended = false;
    for (;;) {
        // Output is read while the child runs, as a full terminal buffer would otherwise block the
        // child and it would not end.
        pollfd p{controller, POLLIN, 0};
        int ready = ::poll(&p, 1, 50);
        if (ready > 0 && (p.revents & POLLIN)) {
            char buffer[4096];
            ssize_t n = ::read(controller, buffer, sizeof buffer);
            if (n > 0) {
                out.append(buffer, static_cast<std::size_t>(n));
                // Goes on draining before asking about the child again.
                continue;
            }
        }
        // The child had ended on an earlier pass and this poll found nothing more, so output
        // written just before its death has been collected.
        if (ended)
            return out;
        // With WNOHANG waitpid gives 0 while the child lives. Once it gives the pid the child is
        // reaped, and the loop returns without asking again.
        ended = ::waitpid(child, &status, WNOHANG) == child;
    }
}

// In a child process: a display on the pseudo terminal, then the death given.
void die_with_display(int fd, const std::function<void()>& death) {
    int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDERR_FILENO); // a sanitizer's report of the crash is expected noise here
    TtyOptions options;
    options.input_fd = options.output_fd = fd;
    options.terminal_type = "xterm-256color";
    TtyDriver::Opened opened = TtyDriver::open(options);
    // Status 3 means that no display opened and 4 below that the death did not happen. _exit keeps
    // the child from running the test program's exit handlers.
    if (!opened.driver)
        ::_exit(3);
    // The # marks in the output the point at which the display was up.
    opened.driver->grid().set(0, 0, win16::display::Cell{U'#'});
    opened.driver->present();
    death();
    ::_exit(4); // the death did not come
}

// Each case kills a forked child that has a display open, then checks from the parent that the
// terminal was restored.
TEST(TtyDriverSession, ACrashOrAnUnheededSignalGivesTheTerminalBack) {
    struct Case {
        const char* name;
        std::function<void()> death;
    };
    const Case cases[] = {
        {"abort", [] { std::abort(); }},
        {"segmentation fault", [] { std::raise(SIGSEGV); }},
        {"a second SIGTERM before the first was acted on",
         [] {
             // Nothing in the child calls wait_input, so the first signal stays unheeded and the
             // second has to end the process, restoring the terminal on the way.
             std::raise(SIGTERM);
             std::raise(SIGTERM);
         }},
        {"SIGINT twice",
         [] {
             std::raise(SIGINT);
             std::raise(SIGINT);
         }},
    };
    for (const Case& c : cases) {
        // No recorder here: its reading thread could hold the allocator's lock at the
        // fork, and the child would wait for it for ever. The child's output is read here.
        Pty pty;
        if (!pty.open(80, 24))
            GTEST_SKIP() << "no pseudo terminal: " << std::strerror(errno);
        // The parent keeps its terminal end open, so the modes can be compared after the child is
        // gone.
        const termios before = modes_of(pty.terminal);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child does not come back from this call: it dies or leaves through _exit, so it
        // cannot run the parent's checks.
        if (child == 0)
            die_with_display(pty.terminal, c.death);
        int status = 0;
        const std::string out = read_until_exit(pty.controller, child, status);
        // Statuses from 3 up are die_with_display's own reports of failure. Being killed by a
        // signal is an expected end.
        EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) >= 3)
            << c.name << ": status " << status;
        EXPECT_TRUE(same_modes(modes_of(pty.terminal), before)) << c.name;
        EXPECT_TRUE(contains(out, "#")) << c.name << ": the display never showed";
        // Searched from the # on, so the sequence counts only when it was sent after the display
        // was showing.
        EXPECT_TRUE(contains(out.substr(out.find('#')), "\x1b[?1049l"))
            << c.name << ": alternate screen left";
        EXPECT_TRUE(contains(out, "\x1b[?1006l")) << c.name << ": mouse reports left on";
        EXPECT_TRUE(contains(out, "\x1b[?25h")) << c.name << ": cursor left hidden";
        EXPECT_TRUE(contains(out.substr(out.find('#')), "\x1b[?1036;1039r"))
            << c.name << ": the Alt modes left as the session set them";
    }
}

} // namespace
