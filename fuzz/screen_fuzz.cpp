// The program on the scripted display, over a scratch drive of fuzzed host names (control
// bytes, bytes that are no UTF-8, long names), driven by fuzzed keys, clicks, double
// clicks, right clicks, typing and resizes. Property: after every input the screen holds
// only printable cells, so no name's control bytes can ever reach a terminal.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <windows.h>

#include "fuzz/fuzz_check.h"
#include "win16/boot/environment.h"
#include "win16/display/cells/cell_grid.h"
#include "win16/display/headless/headless_driver.h"
#include "win16/dos/disk.h"
#include "win16/kernel/kernel.h"
#include "win16/script/scripted_user.h"
#include "win16/user/system.h"

namespace fs = std::filesystem;

namespace {

// Turns one fuzzed input into a folder of files and a run of the whole program. Bytes before the
// first 0xFE are host names separated by 0xFF; those after it are user actions of three bytes
// each. The entry point makes the files, builds an environment on a headless display and calls
// WinMain, which runs with a FuzzedUser installed as the queue's automation. Each on_idle call
// checks the screen left by the last action, then plays the next one, until the actions run out
// and it hangs up the queue.
const char* const key_names[] = {"Enter",   "Escape",    "Tab",
                                 "Space",   "Up",        "Down",
                                 "Left",    "Right",     "Home",
                                 "End",     "PageUp",    "PageDown",
                                 "Delete",  "Backspace", "F1",
                                 "F10",     "Alt+F",     "Alt+D",
                                 "Alt+W",   "Alt+H",     "Alt+F4",
                                 "Ctrl+F4", "Ctrl+W",    "Ctrl+N",
                                 "Ctrl+F6", "Shift+Tab", "Alt+Space",
                                 "Alt+-",   "Y",         "N",
                                 "C",       "R",         "M",
                                 "E",       "W",         "O",
                                 "A",       "X",         "Shift+Ctrl+F6",
                                 "Insert"};

// Refuses the control characters below 0x20, 0x7F to 0x9F, the surrogates and whatever lies beyond
// Unicode's last code point. Escape, 0x1B, fails; 0xA0 passes.
bool printable(char32_t ch) {
    return ch >= 0x20 && !(ch >= 0x7F && ch < 0xA0) && !(ch >= 0xD800 && ch < 0xE000) &&
           ch <= 0x10FFFF;
}

void check_screen(const win16::display::HeadlessDriver& driver) {
    const auto& grid = driver.grid();
    for (int row = 0; row < grid.rows(); ++row) {
        for (int column = 0; column < grid.columns(); ++column) {
            char32_t ch = grid.at(column, row).ch;
            // The second cell of a wide character holds a mark of its own, never alone.
            if (ch == win16::display::cell_wide_rest) {
                // The column test comes first, as a mark in column 0 has no cell to its left to
                // look at.
                FUZZ_CHECK(column > 0 && win16::display::is_wide(grid.at(column - 1, row).ch),
                           "half of a wide character on the screen");
                continue;
            }
            FUZZ_CHECK(printable(ch), "a control character on the screen");
        }
    }
}

// Plays the fuzzed inputs, one each time the window system is idle, with the scripted
// user's hands; then ends the program.
class FuzzedUser final : public win16::user::Automation {
public:
    // Keeps references and a view, not copies, so the system, hands, driver and input bytes must
    // outlive this object.
    FuzzedUser(win16::user::System& system, win16::user::script::ScriptedUser& hands,
               win16::display::HeadlessDriver& driver, std::string_view inputs)
        : system_(system), hands_(hands), driver_(driver), inputs_(inputs) {}

    // Returns true after it has done something and false once it has nothing left to do. The check
    // comes before any action, so it sees the finished result of the one before.
    bool on_idle() override {
        check_screen(driver_);
        if (!opened_) {
            // A directory window on the drive first, so that its names are on the screen.
            opened_ = true;
            // Posted rather than sent, so the window opens after on_idle has returned and its
            // names are checked at a later idle.
            PostMessage(FindWindow("MdiFrame", nullptr), WM_COMMAND, 101, 0);
            return true;
        }
        // An action needs three bytes, so 7 bytes give two actions and the last byte is dropped.
        // The limit of 48 bounds the length of a run.
        if (inputs_.size() < 3 || played_ >= 48) {
            if (!ended_) {
                ended_ = true;
                system_.queue().hang_up();
                return true;
            }
            return false;
        }
        auto op = static_cast<std::uint8_t>(inputs_[0]);
        auto a = static_cast<std::uint8_t>(inputs_[1]);
        auto b = static_cast<std::uint8_t>(inputs_[2]);
        inputs_.remove_prefix(3);
        ++played_;
        auto size = driver_.screen_size();
        auto cell = system_.metrics().char_size;
        // Brings the two bytes onto the screen in whole cells: on 80 columns, a = 200 gives column
        // 40. The max keeps the remainder from dividing by zero on a screen smaller than one cell.
        win16::gdi::Point at{(a % std::max(1, size.width / cell.width)) * cell.width,
                             (b % std::max(1, size.height / cell.height)) * cell.height};
        switch (op % 8) {
        case 0:
            // With 40 names, a = 45 picks index 5, "Down". A name that yields no key is skipped
            // but still counts as played.
            if (auto key = hands_.key_named(key_names[a % std::size(key_names)]))
                hands_.key(*key);
            break;
        case 1: hands_.press(at); break;
        case 2: hands_.press(at, win16::user::MouseButton::left, 2); break;
        case 3: hands_.press(at, win16::user::MouseButton::right); break;
        // The byte goes in as it is, so control bytes and halves of multibyte characters are typed
        // too.
        case 4: hands_.type(std::string(1, static_cast<char>(a))); break;
        case 5: PostMessage(FindWindow("MdiFrame", nullptr), WM_COMMAND, 101, 0); break;
        case 6: {
            // From 1x1 up to 120 columns by 50 rows.
            hands_.resize(1 + a % 120, 1 + b % 50);
            break;
        }
        default:
            // The low four bits of b move the drag by -8 to 7 columns, the next three by -4 to 3
            // rows. b = 156 gives 12 - 8 = 4 to the right and 1 - 4 = 3 up. The end may lie off
            // the screen.
            hands_.drag(at,
                        {at.x + (b % 16 - 8) * cell.width, at.y + (b / 16 % 8 - 4) * cell.height});
            break;
        }
        return true;
    }

private:
    win16::user::System& system_;
    win16::user::script::ScriptedUser& hands_;
    win16::display::HeadlessDriver& driver_;
    std::string_view inputs_;
    int played_ = 0;
    bool opened_ = false;
    bool ended_ = false;
};

// Made on the first call and used again for every later input in the process, which is why each
// run empties it first.
fs::path scratch_drive() {
    static fs::path drive = [] {
        char pattern[] = "/tmp/zelvan-fuzz-screen-XXXXXX";
        return fs::path(::mkdtemp(pattern));
    }();
    return drive;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Neither 0xFE nor 0xFF occurs in valid UTF-8, so the separators never cut a well-formed name.
    // Without a 0xFE all the bytes are names and there are no actions.
    std::size_t split = bytes.find('\xFE');
    std::string_view names = bytes.substr(0, split);
    std::string_view inputs =
        split == std::string_view::npos ? std::string_view() : bytes.substr(split + 1);

    fs::path drive = scratch_drive();
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(drive, error))
        fs::remove_all(entry.path(), error);
    int made = 0;
    while (!names.empty() && made < 24) {
        std::size_t end = names.find('\xFF');
        std::string_view piece = names.substr(0, end);
        names = end == std::string_view::npos ? std::string_view() : names.substr(end + 1);
        std::string name;
        for (char c : piece) {
            // A host name can hold neither of these; a slash would also lead into another folder.
            if (c != '/' && c != '\0')
                name += c;
        }
        if (name.empty() || name == "." || name == ".." || name.size() > 255)
            continue;
        // The lowest bit of the first byte chooses the kind: "a" (0x61) becomes a folder, "b"
        // (0x62) an empty file.
        if (name[0] & 1)
            fs::create_directory(drive / name, error);
        else if (FILE* f = std::fopen((drive / name).c_str(), "w"))
            std::fclose(f);
        // Names skipped above do not use up the limit of 24, but one the host refuses to create
        // does.
        ++made;
    }

    auto disk =
        win16::dos::Disk::create({win16::dos::DriveSpec{'C', drive.string()}}, drive.string());
    FUZZ_CHECK(disk, "the scratch drive does not open");
    auto owned = std::make_unique<win16::display::HeadlessDriver>(80, 25);
    // Taken before owned is moved into the environment, so the checks can still reach the grid.
    win16::display::HeadlessDriver& driver = *owned;
    win16::Environment environment(std::move(*disk), std::move(owned));
    {
        win16::user::script::ScriptedUser hands(environment.user(), {});
        FuzzedUser user(environment.user(), hands, driver, inputs);
        environment.user().queue().set_automation(&user);
        HINSTANCE instance = environment.kernel().start_instance("ZELVAN", &ModuleResources);
        char command_line[] = "";
        int code = WinMain(instance, 0, command_line, SW_SHOWNORMAL);
        (void)code;
        // The queue holds a plain pointer to user, which dies at the end of this block, so it is
        // cleared before that and before shutdown.
        environment.user().queue().set_automation(nullptr);
        // Catches what was drawn after the last idle, while the program was ending.
        check_screen(driver);
    }
    environment.user().shutdown();
    return 0;
}
