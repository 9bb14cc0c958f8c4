#include "win16/display/tty/tty_terminal.h"

#include <cerrno>
#include <clocale>
#include <cstring>

#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "win16/display/tty/tty_curses.h"
#include "win16/display/tty/tty_cursor.h"
#include "win16/display/tty/tty_terminfo.h"

namespace win16::display::tty {

namespace {

bool utf8_codeset() {
    std::string_view codeset = nl_langinfo(CODESET);
    return codeset == "UTF-8" || codeset == "utf8";
}

// A terminfo string without its padding ("$<5>"), which only tputs understands.
std::string capability(const char* name) {
    const char* value = tigetstr(name);
    if (value == nullptr || value == reinterpret_cast<const char*>(-1))
        return {};
    std::string out;
    for (const char* p = value; *p != '\0'; ++p) {
        if (p[0] == '$' && p[1] == '<') {
            const char* end = std::strchr(p, '>');
            if (end != nullptr) {
                p = end;
                continue;
            }
        }
        out += *p;
    }
    return out;
}

// A stream on a copy of the descriptor, so that closing it leaves the caller's open.
bool decide(TtyOptions::Use use, bool automatic) {
    switch (use) {
    case TtyOptions::Use::always: return true;
    case TtyOptions::Use::never: return false;
    case TtyOptions::Use::automatic: break;
    }
    return automatic;
}

} // namespace

// A stream on a copy of the descriptor, so that closing it leaves the caller's open.
TtyTerminal::File TtyTerminal::stream_on(int fd, const char* mode) {
    int copy = ::dup(fd);
    if (copy < 0)
        return nullptr;
    File file(::fdopen(copy, mode));
    if (!file)
        ::close(copy);
    return file;
}

std::unique_ptr<TtyTerminal> TtyTerminal::open(const TtyOptions& options, std::string& error) {
    std::unique_ptr<TtyTerminal> terminal(new TtyTerminal);
    if (!terminal->start(options, error))
        return nullptr; // the destructor undoes what start did
    return terminal;
}

bool TtyTerminal::start(const TtyOptions& options, std::string& error) {
    input_fd_ = options.input_fd;
    output_fd_ = options.output_fd;
    has_modes_ = ::tcgetattr(output_fd_, &saved_modes_) == 0;

    // The cells hold Unicode; ncurses sends it in the locale's character set, and where
    // that is not UTF-8 the writer keeps to what the set and the line-drawing set hold.
    const char* current = std::setlocale(LC_CTYPE, nullptr);
    previous_locale_ = current != nullptr ? current : "C";
    const std::string& wanted = options.character_type;
    if (std::setlocale(LC_CTYPE, wanted.empty() ? "" : wanted.c_str()) == nullptr)
        std::setlocale(LC_CTYPE, "C");
    unicode_ = utf8_codeset();

    in_ = stream_on(input_fd_, "r");
    out_ = stream_on(output_fd_, "w");
    if (!in_ || !out_) {
        error = std::string("cannot use the terminal: ") + std::strerror(errno);
        return false;
    }
    const char* type = options.terminal_type.empty() ? nullptr : options.terminal_type.c_str();
    if (!terminfo_knows(type, output_fd_, error))
        return false;
    screen_ = newterm(type, out_.get(), in_.get());
    if (screen_ == nullptr) {
        error = "ncurses cannot start on the terminal";
        return false;
    }
    set_term(screen_);
    raw(); // every key reaches the program: Ctrl+C, Ctrl+S and Ctrl+Z are keys here
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    leaveok(stdscr, TRUE);
    curs_set(0);

    // ncurses opens the session and tells what the terminal can do; the cells go out
    // through the display's own writer.
    if (has_colors() && start_color() == OK) {
        use_default_colors();
        depth_ = colour_depth(COLORS, tigetflag("RGB") > 0);
    }
    // no_color_video's bit 2 (value 2): underline cannot go with colours.
    const int no_colour_video = tigetnum("ncv");
    underline_ =
        (termattrs() & A_UNDERLINE) != 0 &&
        !(depth_ != ColourDepth::monochrome && no_colour_video > 0 && (no_colour_video & 2));
    size_ = gdi::Size{COLS, LINES};
    if (std::optional<gdi::Size> actual = window_size(); actual && *actual != size_)
        resize(*actual);

    mouse_ = decide(options.mouse, !capability("kmous").empty());
    pointer_shapes_ = decide(options.pointer_shapes, takes_pointer_shapes(termname()));

    wnoutrefresh(stdscr);
    doupdate();
    if (mouse_)
        write(mouse_on_sequence);
    write(alt_escape_on_sequence);
    // Without the automatic margin the bottom-right cell can be written without a scroll.
    const std::string margin_off = capability("rmam"), margin_on = capability("smam");
    if (!margin_off.empty() && !margin_on.empty()) {
        write(margin_off);
        margin_off_ = true;
        restore_bytes_ += margin_on;
    }

    if (mouse_)
        restore_bytes_ += mouse_off_sequence;
    restore_bytes_ += alt_escape_off_sequence;
    if (pointer_shapes_)
        restore_bytes_ += pointer_sequence(default_pointer_name);
    restore_bytes_ += capability("sgr0");
    restore_bytes_ += capability("cnorm");
    restore_bytes_ += capability("rmkx");
    restore_bytes_ += capability("rmcup");
    return true;
}

void TtyTerminal::close() {
    if (screen_ != nullptr) {
        if (mouse_)
            write(mouse_off_sequence);
        write(alt_escape_off_sequence);
        if (margin_off_)
            write(capability("smam"));
        endwin();
        delscreen(screen_);
        screen_ = nullptr;
    }
    in_.reset();
    out_.reset();
    if (previous_locale_) {
        std::setlocale(LC_CTYPE, previous_locale_->c_str());
        previous_locale_.reset();
    }
}

TerminalLook TtyTerminal::look() const {
    TerminalLook look;
    look.depth = depth_;
    look.underline = underline_;
    look.unicode = unicode_;
    look.erase_in_colour = tigetflag("bce") > 0;
    look.last_cell = margin_off_;
    if (!margin_off_) {
        look.insert_before = capability("ich1");
        if (const std::string ich = capability("ich"); look.insert_before.empty() && !ich.empty())
            look.insert_before = tiparm(ich.c_str(), 1);
        if (look.insert_before.empty() && !capability("smir").empty() &&
            !capability("rmir").empty()) {
            look.insert_before = capability("smir");
            look.insert_after = capability("rmir");
        }
    }
    look.enter_line_drawing = capability("smacs");
    look.leave_line_drawing = capability("rmacs");
    if (look.enter_line_drawing.empty() || look.leave_line_drawing.empty()) {
        look.enter_line_drawing.clear();
        look.leave_line_drawing.clear();
    }
    const int utf8_ignores_set = tigetnum("U8");
    look.line_drawing_with_unicode = !look.enter_line_drawing.empty() && utf8_ignores_set != 1;
    // acsc pairs a VT100 letter with the character that shows it in the terminal's set.
    std::string pairs = look.enter_line_drawing.empty() ? std::string() : capability("acsc");
    look.line_drawing_char = [pairs](char letter, bool& line_drawing) {
        for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
            if (pairs[i] == letter) {
                line_drawing = true;
                return pairs[i + 1];
            }
        }
        line_drawing = false;
        return plain_line_drawing(letter);
    };
    return look;
}

std::optional<gdi::Size> TtyTerminal::window_size() const {
    struct winsize ws {};
    if (::ioctl(output_fd_, TIOCGWINSZ, &ws) != 0 || ws.ws_col == 0 || ws.ws_row == 0)
        return std::nullopt;
    return gdi::Size{ws.ws_col, ws.ws_row};
}

void TtyTerminal::resize(gdi::Size cells) {
    if (screen_ == nullptr)
        return;
    resize_term(cells.height, cells.width);
    size_ = gdi::Size{COLS, LINES};
    // What the terminal shows after a resize is its own business: send every cell.
    clearok(curscr, TRUE);
}

void TtyTerminal::write(std::string_view bytes) const {
    if (screen_ == nullptr)
        return;
    while (!bytes.empty()) {
        ssize_t n = ::write(output_fd_, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return; // the terminal is gone; the hang-up is noticed on the input side
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

void TtyTerminal::bell() const {
    if (screen_ != nullptr)
        beep();
}

} // namespace win16::display::tty
