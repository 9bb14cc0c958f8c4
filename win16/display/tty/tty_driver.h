// The terminal display: the cell grid shown on a terminal through ncursesw, with the
// keyboard and the mouse read from it.
//
// Opening takes the terminal over (alternate screen, raw modes, mouse reports, hidden
// cursor); close() or the destructor gives it back as it was, and so does a crash or a
// request to end by signal. Only one terminal display can be open in a process: while it
// is, it holds the handlers of SIGWINCH, SIGINT, SIGTERM, SIGHUP and of the crash signals
// (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGQUIT), and puts the earlier ones back when
// it is destroyed. A second request to end that comes before the first was acted on (a
// program stuck in a loop) gives the terminal back and ends the process at once.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "win16/display/cells/cell_display.h"
#include "win16/display/tty/tty_cursor.h"
#include "win16/display/tty/tty_input_parser.h"
#include "win16/display/tty/tty_options.h"

namespace win16::display {

namespace tty {
class CellWriter;
class SignalWatch;
class TtyTerminal;
} // namespace tty

class TtyDriver final : public CellDisplay {
public:
    struct Opened {
        std::unique_ptr<TtyDriver> driver; // empty when the terminal cannot be used
        std::string error;                 // why, for the user
    };
    static Opened open(TtyOptions options = {});
    ~TtyDriver() override;

    std::string_view name() const override { return "tty"; }

    // Waits for input, a resize or a request to end, up to the timeout. Events are stamped
    // with the clock of the options. A request to end (SIGINT, SIGTERM, SIGHUP) or the
    // terminal's hang-up gives the terminal back and is reported once, as a HangupEvent;
    // after it nothing more is shown or read.
    void wait_input(std::chrono::milliseconds timeout,
                    std::vector<user::InputEvent>& events) override;
    // Sends the grid's damage, and clears it.
    void present() override;
    void beep() override;
    // The pointer's shape where the terminal takes it, and while the shape is the wait
    // cursor a spinner in the pointer's cell and in the caption of the window waited on
    // (in the screen's top-right cell until the places are told).
    void set_cursor(gdi::CursorShape shape) override;
    // Moves the spinner on, at most ten times a second; cheap to call far more often.
    void busy_tick() override;
    int end_signal() const override;
    bool takes_outside_input() const override { return is_open(); }
    void release() override { close(); }
    void set_busy_places(gdi::Point pointer, gdi::Rect caption) override;

    // Clears the terminal and sends every cell at the next present (after the terminal's
    // screen has been spoilt, say).
    void redraw();
    // Gives the terminal back now; the destructor does it otherwise.
    void close();
    bool is_open() const;

private:
    TtyDriver(TtyOptions options, std::unique_ptr<tty::SignalWatch> signals,
              std::unique_ptr<tty::TtyTerminal> terminal);

    std::uint32_t now_ms() const;
    void append(std::vector<user::InputEvent>& events, const std::vector<tty::InputWhat>& what);
    void read_input(std::vector<user::InputEvent>& events);
    void handle_resize(std::vector<user::InputEvent>& events);
    void hang_up(std::vector<user::InputEvent>& events);
    // The spinner's cells, over the grid's cells there; and the grid's own again.
    void put_busy_mark();
    void put_busy_cells_back();
    void put_grid_cell(int column, int row);

    TtyOptions options_;
    std::chrono::steady_clock::time_point opened_;
    std::unique_ptr<tty::SignalWatch> signals_;
    std::unique_ptr<tty::TtyTerminal> terminal_;
    std::unique_ptr<tty::CellWriter> writer_;
    tty::InputParser parser_;
    std::chrono::steady_clock::time_point last_input_{};
    std::optional<gdi::CursorShape> cursor_;
    bool pointer_changed_ = false;
    tty::BusyMark busy_;
    std::vector<gdi::Point> busy_cells_; // where the spinner shows; none: the top-right cell
    bool hung_up_ = false;
};

} // namespace win16::display
