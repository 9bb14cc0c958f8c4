// One ncurses session on a terminal, from its opening to the giving back of the terminal
// as it was: the locale's character set, the terminal's modes, the alternate screen, the
// keypad and mouse modes and the hidden cursor.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <termios.h>

#include "win16/display/tty/tty_colours.h"
#include "win16/display/tty/tty_options.h"
#include "win16/display/tty/tty_output.h"
#include "win16/gdi/geometry.h"

struct screen; // ncurses's SCREEN

namespace win16::display::tty {

class TtyTerminal {
public:
    // Opens the session; nothing, with the reason in error, when the terminal cannot be
    // used. Only one session can be open at a time (ncurses keeps a current screen).
    static std::unique_ptr<TtyTerminal> open(const TtyOptions& options, std::string& error);
    ~TtyTerminal() { close(); }
    TtyTerminal(const TtyTerminal&) = delete;
    TtyTerminal& operator=(const TtyTerminal&) = delete;

    // Gives the terminal back as it was. Once closed, nothing more is written.
    void close();
    bool is_open() const { return screen_ != nullptr; }

    // The size ncurses works with, in cells.
    gdi::Size size() const { return size_; }
    // The size the terminal has now, if it tells.
    std::optional<gdi::Size> window_size() const;
    void resize(gdi::Size cells);

    // Sends a control sequence now. Pre: ncurses has flushed (it does at the end of every
    // update), so the sequence keeps its place among what ncurses sends.
    void write(std::string_view bytes) const;
    void bell() const;

    ColourDepth depth() const { return depth_; }
    // Whether underlined text shows: the terminal has underline, and can put it on colours
    // where colours are in use (the Linux console cannot).
    bool underline() const { return underline_; }
    // Whether the locale's character set is UTF-8.
    bool unicode() const { return unicode_; }
    // What the cell writer needs to know of the terminal.
    tty::TerminalLook look() const;
    bool mouse() const { return mouse_; }
    bool pointer_shapes() const { return pointer_shapes_; }
    int input_fd() const { return input_fd_; }
    int output_fd() const { return output_fd_; }

    // What undoes the session's modes, for a process that dies before close(): the bytes
    // to send and the terminal modes to set (none when the output is not a terminal).
    const std::string& restore_bytes() const { return restore_bytes_; }
    const termios* saved_modes() const { return has_modes_ ? &saved_modes_ : nullptr; }

private:
    TtyTerminal() = default;
    bool start(const TtyOptions& options, std::string& error);

    struct FileCloser {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    using File = std::unique_ptr<std::FILE, FileCloser>;
    static File stream_on(int fd, const char* mode);

    // The character-type locale the session set, and the one to put back.
    std::optional<std::string> previous_locale_;
    File in_;
    File out_;
    ::screen* screen_ = nullptr;
    int input_fd_ = -1;
    int output_fd_ = -1;
    gdi::Size size_;
    ColourDepth depth_ = ColourDepth::monochrome;
    bool underline_ = true;
    bool unicode_ = true;
    bool margin_off_ = false; // the automatic margin is off while the session is open
    bool mouse_ = false;
    bool pointer_shapes_ = false;
    std::string restore_bytes_;
    termios saved_modes_{};
    bool has_modes_ = false;
};

// The sequences that turn the mouse reports on and off: button events with every motion
// (1003, so that a pointer resting on an entry can be seen; 1002, motion while a button is
// held, and 1000 for terminals that lack it) in the SGR form (1006).
constexpr std::string_view mouse_on_sequence = "\x1b[?1000h\x1b[?1002h\x1b[?1003h\x1b[?1006h";
constexpr std::string_view mouse_off_sequence = "\x1b[?1006l\x1b[?1003l\x1b[?1002l\x1b[?1000l";

// xterm's metaSendsEscape and altSendsEscape (1036, 1039): Alt and Meta with a key come as
// Escape and the key, not as the key with the eighth bit set, which a UTF-8 locale turns
// into an accented letter. Their values are saved first (XTSAVE) and put back at the end
// (XTRESTORE); terminals without the modes ignore all three.
constexpr std::string_view alt_escape_on_sequence = "\x1b[?1036;1039s\x1b[?1036;1039h";
constexpr std::string_view alt_escape_off_sequence = "\x1b[?1036;1039r";

} // namespace win16::display::tty
