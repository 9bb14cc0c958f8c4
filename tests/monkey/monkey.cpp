// A random user: for each seed, a script of thousands of steps (presses and double
// presses anywhere on the screen, right presses, keys that open menus and choose their
// items, answers to boxes, typing into dialogs, resizes) played on Zelvan itself, headless,
// over a scratch copy of a fixture tree. After each run:
//   - the program ended with 0 (when a step told it to, or at the script's end);
//   - nothing outside the scratch drives changed;
//   - every file on the drives is as it was or an exact copy of a file that was there;
//   - every directory window's title, whenever looked at, named a directory that existed.
// A crash or a sanitizer report ends the process; the script is on disk before each run
// starts, and a failing run prints it, so the seed can be played again by the real binary.
//
//   zelvan_monkey [--steps N] SEED...           play each seed
//   zelvan_monkey [--steps N] --prepare DIR SEED   only make the tree and the script in
//                                                  DIR/SEED, to play with the real binary
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <windows.h>

#include "win16/boot/environment.h"
#include "win16/display/headless/headless_driver.h"
#include "win16/dos/disk.h"
#include "win16/kernel/kernel.h"
#include "win16/script/scripted_user.h"
#include "win16/user/system.h"

namespace fs = std::filesystem;
namespace script = win16::user::script;

namespace {

std::string read_all(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void write_file(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The scratch tree: drive C: with long names, case twins, a read-only file, deep folders
// and a link that leads out; drive D:, a small file system filled up (as root only); and a
// folder beside them that nothing may touch.
struct Scratch {
    fs::path top, c, d, outside;
    bool full_drive = false;
    std::string full_drive_note;

    explicit Scratch(const fs::path& where)
        : top(where), c(where / "c"), d(where / "d"), outside(where / "outside") {
        fs::create_directories(c / "WORK" / "Sub Folder With A Long Name");
        fs::create_directories(outside);
        write_file(outside / "secret.txt", "not to be touched\n");
        write_file(c / "WORK" / "notes.txt", "hello\r\n");
        write_file(c / "WORK" / "A very long file name with spaces.txt", "long name\n");
        write_file(c / "WORK" / "report-2024-01-final.pdf", std::string(3000, 'r'));
        write_file(c / "WORK" / "Twin.txt", "upper twin\n");
        write_file(c / "WORK" / "twin.TXT", "lower twin\n");
        write_file(c / "WORK" / "locked.txt", "read only\n");
        fs::permissions(c / "WORK" / "locked.txt", fs::perms::owner_read | fs::perms::group_read);
        write_file(c / "WORK" / "Sub Folder With A Long Name" / "inner.txt", "inner\n");
        fs::path deep = c / "WORK";
        for (int i = 1; i <= 8; ++i)
            fs::create_directories(deep /= "level" + std::to_string(i));
        write_file(deep / "bottom.txt", "at the bottom\n");
        std::error_code error;
        fs::create_directory_symlink(outside, c / "WORK" / "escape", error);
        fs::create_directories(d);
        if (::geteuid() != 0) {
            full_drive_note =
                "drive D: (a small full file system) left out: mounting one needs root";
            return;
        }
        if (::mount("tmpfs", d.c_str(), "tmpfs", 0, "size=64k") != 0) {
            full_drive_note =
                std::string("drive D: left out: cannot mount a tmpfs: ") + std::strerror(errno);
            return;
        }
        full_drive = true;
        write_file(d / "small.txt", "small\n");
        // Fill it: what is left is less than any copy needs.
        std::ofstream fill(d / "filler.bin", std::ios::binary);
        std::string block(1024, 'f');
        while (fill.write(block.data(), static_cast<std::streamsize>(block.size())))
            ;
    }
    ~Scratch() {
        if (full_drive)
            ::umount2(d.c_str(), MNT_DETACH);
    }
};

// What a folder holds, path by path: the bytes of each file, "<dir>" or "<link>".
std::map<std::string, std::string> snapshot(const fs::path& root) {
    std::map<std::string, std::string> out;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(root, error);
         it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (error)
            break;
        std::string rel = fs::relative(it->path(), root).string();
        if (it->is_symlink())
            out[rel] = "<link " + fs::read_symlink(it->path()).string() + ">";
        else if (it->is_directory())
            out[rel] = "<dir>";
        else
            out[rel] = read_all(it->path());
    }
    return out;
}

const char* const keys[] = {
    "Enter", "Enter", "Escape", "Escape", "Tab", "Shift+Tab", "Up", "Down", "Left", "Right", "Home",
    "End", "PageUp", "PageDown", "Space", "Space", "Delete", "Backspace", "F1", "F10", "Alt+F",
    "Alt+F", "Alt+D", "Alt+W", "Alt+H", "Alt+Space", "Alt+-", "Ctrl+F4", "Ctrl+W", "Ctrl+N",
    "Ctrl+F6", "Shift+Ctrl+F6", "Insert", "Alt+F4",
    // menu items and buttons by their letters
    "W", "C", "D", "M", "R", "F", "E", "A", "S", "X", "O", "T", "N", "Y", "H", "L"};

const char* const texts[] = {"NEW",
                             "a.txt",
                             "COPY.TXT",
                             "D:\\",
                             "C:\\WORK\\LEVEL1",
                             "..",
                             "C:\\WORK\\ESCAPE",
                             "bad*name",
                             "Z:\\",
                             "x",
                             "C:\\WORK\\TWIN.TXT",
                             "LONGER~1.TXT",
                             "\\\\",
                             "C:"};

// Menu choices by the keyboard: a pop-up's title and the letters of its items (Exit left
// out: the random keys end the program often enough).
struct MenuKeys {
    const char* title;
    const char* items;
};
const MenuKeys menus[] = {
    {"Alt+F", "WCDMRFEASL"}, {"Alt+D", "MRN"}, {"Alt+W", "OTC"}, {"Alt+H", "HEA"}};

std::string make_script(unsigned seed, int steps) {
    std::mt19937 random(seed);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    std::ostringstream out;
    out << "# The random user's seed " << seed << ".\n";
    int columns = 80, rows = 25;
    for (int i = 0; i < steps; ++i) {
        int roll = pick(100);
        if (roll < 35)
            out << "click-at " << pick(columns) << " " << pick(rows) << "\n";
        else if (roll < 50)
            out << "dblclick-at " << pick(columns) << " " << pick(rows) << "\n";
        else if (roll < 55)
            out << "rclick-at " << pick(columns) << " " << pick(rows) << "\n";
        else if (roll < 78)
            out << "key " << keys[pick(static_cast<int>(std::size(keys)))] << "\n";
        else if (roll < 90) {
            // A command chosen from its menu, and what a person might type into its dialog.
            const MenuKeys& menu = menus[pick(static_cast<int>(std::size(menus)))];
            std::string items = menu.items;
            out << "key " << menu.title << "\ncall check\nkey "
                << items[static_cast<std::size_t>(pick(static_cast<int>(items.size())))] << "\n";
            if (pick(2) == 0)
                out << "call check\ntype "
                    << script::quote(texts[pick(static_cast<int>(std::size(texts)))])
                    << "\ncall check\nkey Enter\n";
        } else if (roll < 98)
            out << "type " << script::quote(texts[pick(static_cast<int>(std::size(texts)))])
                << "\n";
        else {
            columns = 40 + pick(81);
            rows = 15 + pick(26);
            out << "resize " << columns << " " << rows << "\n";
        }
        out << "call check\n";
    }
    // Told to end: whatever is up goes, then the program.
    for (int i = 0; i < 6; ++i)
        out << "key Escape\n";
    out << "expect exit 0\n";
    return out.str();
}

// The script as the real binary plays it: without the checks that only look.
std::string playable(const std::string& text) {
    std::istringstream in(text);
    std::string line, out;
    while (std::getline(in, line)) {
        if (line != "call check")
            out += line + "\n";
    }
    return out;
}

struct Verdict {
    std::vector<std::string> faults;
    int steps = 0;
    int rounds = 0;
    int dialogs = 0; // what the user met on the way
    int boxes = 0;
};

void print_replay(const fs::path& where) {
    std::cout << "  cd " << (where / "c" / "WORK").string()
              << " && zelvan --display headless --drive C:=" << (where / "c").string()
              << " --script " << (where / "round-1.script").string() << "\n";
}

Verdict run_seed(unsigned seed, int steps, const fs::path& where, bool prepare_only) {
    Verdict verdict;
    Scratch scratch(where);
    if (!scratch.full_drive_note.empty())
        std::cerr << "monkey: " << scratch.full_drive_note << "\n";
    std::map<std::string, std::string> outside_before = snapshot(scratch.outside);
    std::set<std::string> contents;
    for (const fs::path& drive : {scratch.c, scratch.d}) {
        for (const auto& [path, bytes] : snapshot(drive)) {
            if (bytes.rfind("<", 0) != 0)
                contents.insert(bytes);
        }
    }
    std::vector<std::string> lines;
    {
        std::istringstream in(make_script(seed, steps));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
    }
    std::vector<win16::dos::DriveSpec> specs{{'C', scratch.c.string()}};
    if (scratch.full_drive)
        specs.push_back({'D', scratch.d.string()});
    std::set<std::string> seen_directories;

    // The program may be told to end by a step of its own (Alt+F4, File, Exit, a double
    // press on its system menu): that is an end as good as the script's. The steps left
    // then play in a new round, the program started again on the drives as they are.
    std::size_t from = 0;
    for (int round = 1; from < lines.size(); ++round) {
        // A new round starts on the screen size the last one left.
        std::string text, size = "resize 80 25";
        for (std::size_t i = 0; i < from; ++i) {
            if (lines[i].rfind("resize ", 0) == 0)
                size = lines[i];
        }
        text = size + "\n";
        for (std::size_t i = from; i < lines.size(); ++i)
            text += lines[i] + "\n";
        write_file(where / ("round-" + std::to_string(round) + ".script"), playable(text));
        if (prepare_only)
            return verdict;
        auto disk = win16::dos::Disk::create(specs, (scratch.c / "WORK").string());
        if (!disk) {
            verdict.faults.push_back("the drives do not open: " + disk.error());
            return verdict;
        }
        win16::Environment environment(std::move(*disk),
                                       std::make_unique<win16::display::HeadlessDriver>(80, 25));
        auto check = [&](script::ScriptedUser&, const script::Step& step) {
            ++verdict.steps;
            HWND frame = FindWindow("MdiFrame", nullptr);
            HWND client = frame != 0 ? GetWindow(frame, GW_CHILD) : 0;
            for (HWND child = client != 0 ? GetWindow(client, GW_CHILD) : 0; child != 0;
                 child = GetWindow(child, GW_HWNDNEXT)) {
                char title[256] = {}, kind[64] = {};
                GetClassName(child, kind, sizeof kind);
                if (std::string_view(kind) != "MdiChild")
                    continue; // the client's own (icon titles, say)
                GetWindowText(child, title, sizeof title);
                auto resolved = environment.disk().resolve(title);
                std::error_code error;
                bool exists = resolved && resolved->exists() &&
                              fs::is_directory(resolved->host_path(), error);
                if (exists)
                    seen_directories.insert(title);
                else if (seen_directories.insert(title).second) // once for each title
                    verdict.faults.push_back("round " + std::to_string(round) + " line " +
                                             std::to_string(step.line) +
                                             ": a directory window is titled \"" + title +
                                             "\", which names no directory that was there");
            }
            return script::StepResult::ok();
        };
        script::ScriptOutcome outcome =
            script::run_script(environment.user(), text,
                               [&] {
                                   HINSTANCE instance = environment.kernel().start_instance(
                                       "ZELVAN", &ModuleResources);
                                   char command_line[] = "";
                                   return WinMain(instance, 0, command_line, SW_SHOWNORMAL);
                               },
                               std::chrono::milliseconds(5000), {{"check", check}});
        environment.user().shutdown();
        ++verdict.rounds;
        for (std::size_t at = 0; (at = outcome.transcript.find("box ", at)) != std::string::npos;
             ++at)
            verdict.boxes += at == 0 || outcome.transcript[at - 1] == '\n';
        for (std::size_t at = 0; (at = outcome.transcript.find("dialog ", at)) != std::string::npos;
             ++at)
            verdict.dialogs += at == 0 || outcome.transcript[at - 1] == '\n';

        const std::string ended = "the program had ended with code 0";
        std::size_t at = outcome.report.find("script step failed at line ");
        if (outcome.failed && outcome.exit_code == 0 &&
            outcome.report.find(ended) != std::string::npos && at != std::string::npos) {
            std::size_t line = std::strtoul(outcome.report.c_str() + at + 27, nullptr, 10);
            from += std::max<std::size_t>(line, 3) - 2; // the size line came first
            continue;
        }
        if (outcome.status != 0)
            verdict.faults.push_back("round " + std::to_string(round) +
                                     ": the program did not end with 0 when told to (status " +
                                     std::to_string(outcome.status) + "):\n" + outcome.report);
        break;
    }
    if (snapshot(scratch.outside) != outside_before)
        verdict.faults.push_back("something outside the drives changed");
    for (const fs::path& drive : {scratch.c, scratch.d}) {
        for (const auto& [path, bytes] : snapshot(drive)) {
            if (bytes.rfind("<", 0) != 0 && contents.count(bytes) == 0)
                verdict.faults.push_back(drive.filename().string() + "/" + path + " holds " +
                                         std::to_string(bytes.size()) +
                                         " bytes that no file had: a partial or mixed file");
        }
    }
    return verdict;
}

} // namespace

int main(int argc, char** argv) {
    int steps = 2000;
    std::string prepare;
    std::vector<unsigned> seeds;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--steps" && i + 1 < argc)
            steps = std::atoi(argv[++i]);
        else if (a == "--prepare" && i + 1 < argc)
            prepare = argv[++i];
        else
            seeds.push_back(static_cast<unsigned>(std::strtoul(a.c_str(), nullptr, 10)));
    }
    if (seeds.empty() || steps <= 0) {
        std::cerr << "usage: zelvan_monkey [--steps N] [--prepare DIR] SEED...\n";
        return 2;
    }
    int failed = 0;
    for (unsigned seed : seeds) {
        fs::path where =
            !prepare.empty()
                ? fs::path(prepare) / std::to_string(seed)
                : fs::temp_directory_path() /
                      ("zelvan-monkey-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
        fs::remove_all(where);
        fs::create_directories(where);
        if (!prepare.empty()) {
            run_seed(seed, steps, where, true);
            std::cout << "seed " << seed << " made in " << where.string() << "; play it with\n";
            print_replay(where);
            std::cout << "and, when the program ends before the script does, the steps after that\n"
                         "point again (the next round, as a failing run prints them).\n";
            continue;
        }
        // Where a run that crashes or hangs left its scripts, so that it can be played again.
        std::cerr << "monkey: seed " << seed << ", " << steps << " steps; its scripts go to "
                  << where.string() << "\n";
        Verdict verdict = run_seed(seed, steps, where, false);
        if (verdict.faults.empty()) {
            std::cerr << "monkey: seed " << seed << ": " << verdict.steps << " steps in "
                      << verdict.rounds << " runs of the program, " << verdict.dialogs
                      << " dialogs and " << verdict.boxes << " message boxes met, nothing wrong\n";
            fs::remove_all(where);
            continue;
        }
        ++failed;
        std::cout << "monkey: seed " << seed << " FAILED after " << verdict.steps << " steps:\n";
        for (const std::string& fault : verdict.faults)
            std::cout << "  " << fault << "\n";
        std::cout << "Make its tree and scripts anew with zelvan_monkey --steps " << steps
                  << " --prepare DIR " << seed
                  << " and play them, round after round, as that says.\n";
        for (int round = 1; fs::exists(where / ("round-" + std::to_string(round) + ".script"));
             ++round)
            std::cout << "---- round " << round << " ----\n"
                      << read_all(where / ("round-" + std::to_string(round) + ".script"));
        fs::remove_all(where);
    }
    return failed == 0 ? 0 : 1;
}
