/*
 * Runs a cell grid on a terminal: polls the terminal and a signal descriptor for input, and writes
 * damaged cells and a busy spinner back. Bytes read go through the parser, which may hold back an
 * unfinished sequence until more bytes come or the escape delay passes. The spinner is painted
 * over the grid's cells on the terminal only, so the grid always holds what to put back. Any end
 * request or read failure leads to hang_up, which closes the terminal before reporting the event.
 */
#include "win16/display/tty/tty_driver.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <thread>

#include <poll.h>
#include <unistd.h>

#include "win16/display/tty/tty_output.h"
#include "win16/display/tty/tty_signals.h"
#include "win16/display/tty/tty_terminal.h"

namespace win16::display {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

TtyDriver::Opened TtyDriver::open(TtyOptions options) {
    Opened out;
    // The handlers go in before ncurses starts, so that ncurses leaves SIGINT, SIGTERM
    // and SIGWINCH to them rather than installing its own.
    std::unique_ptr<tty::SignalWatch> signals = tty::SignalWatch::install(out.error);
    if (!signals)
        return out;
    std::unique_ptr<tty::TtyTerminal> terminal = tty::TtyTerminal::open(options, out.error);
    if (!terminal)
        return out;
    // The handlers can be given the descriptor, restore bytes and saved modes only now, because
    // these come from the opened terminal.
    signals->arm(terminal->output_fd(), terminal->restore_bytes(), terminal->saved_modes());
    out.driver.reset(new TtyDriver(std::move(options), std::move(signals), std::move(terminal)));
    return out;
}

// The base class reads its size from the parameter before terminal_ takes it over. The writer's
// callback holds a raw pointer to the terminal, so terminal_ must stay declared before writer_: it
// is then built first and destroyed last.
TtyDriver::TtyDriver(TtyOptions options, std::unique_ptr<tty::SignalWatch> signals,
                     std::unique_ptr<tty::TtyTerminal> terminal)
    : CellDisplay(terminal->size().width, terminal->size().height), options_(std::move(options)),
      opened_(steady_clock::now()), signals_(std::move(signals)), terminal_(std::move(terminal)),
      writer_(std::make_unique<tty::CellWriter>(
          terminal_->look(), [t = terminal_.get()](std::string_view bytes) { t->write(bytes); })),
      parser_(cell_size) {}

TtyDriver::~TtyDriver() { close(); }

bool TtyDriver::is_open() const { return terminal_->is_open(); }

// Does nothing once the terminal is closed, so the destructor may follow a hang-up or an explicit
// close. The pointer's default shape has to be written while the terminal still accepts output.
void TtyDriver::close() {
    if (!terminal_->is_open())
        return;
    if (pointer_changed_)
        terminal_->write(tty::pointer_sequence(tty::default_pointer_name));
    terminal_->close();
    signals_->disarm();
}

// Without a clock in the options, time counts from opening, and the 32-bit value wraps after about
// 49.7 days.
std::uint32_t TtyDriver::now_ms() const {
    if (options_.clock)
        return options_.clock();
    auto elapsed = std::chrono::duration_cast<milliseconds>(steady_clock::now() - opened_);
    return static_cast<std::uint32_t>(elapsed.count());
}

void TtyDriver::append(std::vector<user::InputEvent>& events,
                       const std::vector<tty::InputWhat>& what) {
    if (what.empty())
        return;
    const std::uint32_t time = now_ms();
    for (const tty::InputWhat& w : what)
        events.push_back(user::InputEvent{w, time});
}

// Returns as soon as an event has been added or the deadline has passed. A wake-up that yields no
// event, such as half an escape sequence, goes round again with the time that is left. The count
// taken at the start matters because the caller's vector may already hold events.
void TtyDriver::wait_input(milliseconds timeout, std::vector<user::InputEvent>& events) {
    const std::size_t before = events.size();
    const auto deadline = steady_clock::now() + std::max(timeout, milliseconds(0));
    // Sleeping out the timeout keeps a caller that loops on this from spinning after the hang-up.
    if (hung_up_) {
        std::this_thread::sleep_until(deadline);
        return;
    }
    for (;;) {
        auto now = steady_clock::now();
        // Rounded up, because 0.4 ms cut to 0 would make poll return at once, over and over, until
        // the deadline.
        auto wait =
            std::chrono::ceil<milliseconds>(std::max(deadline - now, steady_clock::duration(0)));
        // Waiting bytes shorten the wait to the rest of the escape delay: with a delay of 50 ms,
        // 20 ms of it gone and 500 ms to the deadline, poll gets 30 ms.
        if (parser_.pending()) {
            auto escape_left =
                std::chrono::ceil<milliseconds>(last_input_ + options_.escape_delay - now);
            wait = std::clamp(escape_left, milliseconds(0), wait);
        }
        pollfd fds[2] = {{terminal_->input_fd(), POLLIN, 0}, {signals_->fd(), POLLIN, 0}};
        const auto wait_ms = std::min<milliseconds::rep>(wait.count(), INT_MAX);
        int ready = ::poll(fds, 2, static_cast<int>(wait_ms));
        // An interrupted poll is no failure: ready stays negative, both descriptor checks are
        // skipped and the loop polls again.
        if (ready < 0 && errno != EINTR) {
            hang_up(events);
            return;
        }
        // Signals come before input, so a request to end returns before the closed terminal could
        // be read.
        if (ready > 0 && (fds[1].revents & POLLIN)) {
            tty::SignalWatch::Pending pending = signals_->take();
            if (pending.end) {
                hang_up(events);
                return;
            }
            if (pending.resized)
                handle_resize(events);
        }
        // Any flag counts, not just POLLIN: a hang-up or error flag must reach read, which then
        // tells the end of the input.
        if (ready > 0 && fds[0].revents != 0) {
            read_input(events);
            if (hung_up_)
                return;
        }
        now = steady_clock::now();
        // The clock is read afresh because read_input may just have moved last_input_. The flush
        // turns a lone Escape into a key once nothing has followed it for the delay.
        if (parser_.pending() && now - last_input_ >= options_.escape_delay) {
            std::vector<tty::InputWhat> what;
            parser_.flush(what);
            append(events, what);
        }
        if (events.size() > before || now >= deadline)
            return;
    }
}

void TtyDriver::read_input(std::vector<user::InputEvent>& events) {
    char bytes[4096];
    ssize_t n = ::read(terminal_->input_fd(), bytes, sizeof bytes);
    if (n < 0 && (errno == EINTR || errno == EAGAIN))
        return;
    if (n <= 0) { // end of file, or the terminal hung up (EIO)
        hang_up(events);
        return;
    }
    // Each read restarts the escape delay, so it runs from the latest bytes, not from the first of
    // a sequence.
    last_input_ = steady_clock::now();
    std::vector<tty::InputWhat> what;
    parser_.feed(std::string_view(bytes, static_cast<std::size_t>(n)), what);
    append(events, what);
}

// A size equal to the present one adds no event. The grid and the event both use the size the
// terminal holds after its resize; the event is in pixels, so 80 by 25 cells of 8 by 16 become 640
// by 400.
void TtyDriver::handle_resize(std::vector<user::InputEvent>& events) {
    std::optional<gdi::Size> cells = terminal_->window_size();
    if (!cells || *cells == terminal_->size())
        return;
    terminal_->resize(*cells);
    const gdi::Size now = terminal_->size();
    resize(now.width, now.height);
    events.push_back(user::InputEvent{
        user::ResizeEvent{{now.width * cell_size.width, now.height * cell_size.height}}, now_ms()});
}

void TtyDriver::hang_up(std::vector<user::InputEvent>& events) {
    close();
    hung_up_ = true;
    events.push_back(user::InputEvent{user::HangupEvent{}, now_ms()});
}

void TtyDriver::present() {
    if (!terminal_->is_open() || !grid().damaged())
        return;
    // The spinner goes on after the damage, since sending the grid's cells may have overwritten
    // it; one flush then covers both.
    writer_->put_damage(grid());
    grid().clear_damage();
    if (busy_.visible())
        put_busy_mark();
    writer_->flush();
}

void TtyDriver::redraw() {
    grid().damage_all();
    writer_->repaint_all();
}

void TtyDriver::beep() { terminal_->bell(); }

void TtyDriver::put_grid_cell(int column, int row) {
    writer_->put(grid(), column, row, grid().at(column, row));
}

void TtyDriver::put_busy_mark() {
    auto put = [&](int column, int row) {
        if (column < 0 || row < 0 || column >= grid().columns() || row >= grid().rows())
            return;
        // Works on a copy: the cell keeps its other attributes and colours, and the grid keeps its
        // own character for put_busy_cells_back.
        Cell mark = grid().at(column, row);
        mark.ch = busy_.glyph();
        mark.attributes |= cell_bold;
        writer_->put(grid(), column, row, mark);
    };
    if (busy_cells_.empty())
        put(grid().columns() - 1, 0);
    for (gdi::Point cell : busy_cells_)
        put(cell.x, cell.y);
}

// Must choose the same cells as put_busy_mark, including the top-right one for an empty list, or a
// stale mark would stay on the screen.
void TtyDriver::put_busy_cells_back() {
    auto put = [&](int column, int row) {
        if (column >= 0 && row >= 0 && column < grid().columns() && row < grid().rows())
            put_grid_cell(column, row);
    };
    if (busy_cells_.empty())
        put(grid().columns() - 1, 0);
    for (gdi::Point cell : busy_cells_)
        put(cell.x, cell.y);
}

void TtyDriver::set_busy_places(gdi::Point pointer, gdi::Rect caption) {
    // The old cells are restored before the list is cleared, as the list is the only record of
    // where the spinner stands.
    if (busy_.visible())
        put_busy_cells_back();
    busy_cells_.clear();
    const gdi::Size cell = cell_size;
    busy_cells_.push_back({pointer.x / cell.width, pointer.y / cell.height});
    // One cell into the caption, clear of its left end.
    const int first = gdi::ceil_div(caption.left, cell.width);
    const int last = caption.right / cell.width; // past the last whole cell
    // The caption needs three whole cells. With cells 8 wide, a caption from 20 to 100 gives first
    // 3 and last 12, so the mark goes in column 4.
    if (!caption.empty() && last - first >= 3) {
        gdi::Point in_caption{first + 1, gdi::ceil_div(caption.top, cell.height)};
        if (in_caption != busy_cells_.front())
            busy_cells_.push_back(in_caption);
    }
    if (busy_.visible() && terminal_->is_open()) {
        put_busy_mark();
        writer_->flush();
    }
}

// cursor_ starts empty, so the first call passes the comparison whatever the shape.
// pointer_changed_ tells close that there is a shape to undo.
void TtyDriver::set_cursor(gdi::CursorShape shape) {
    if (!terminal_->is_open() || cursor_ == shape)
        return;
    cursor_ = shape;
    if (terminal_->pointer_shapes()) {
        terminal_->write(tty::pointer_sequence(tty::pointer_name(shape)));
        pointer_changed_ = true;
    }
    if (!busy_.follow(shape, steady_clock::now()))
        return;
    if (busy_.visible())
        put_busy_mark();
    else
        put_busy_cells_back();
    writer_->flush();
}

int TtyDriver::end_signal() const { return signals_->end_signal(); }

// The spinner is drawn and flushed directly, without waiting for present, because the grid itself
// has no damage to send. Visibility is tested first, so a hidden spinner costs no clock read.
void TtyDriver::busy_tick() {
    // Called from a copy's byte loop: the clock read is the whole cost until a frame is due.
    if (!busy_.visible() || !busy_.tick(steady_clock::now()) || !terminal_->is_open())
        return;
    put_busy_mark();
    writer_->flush();
}

} // namespace win16::display
