// The moment a terminal program's first frame shows: reads what the program writes to its
// terminal (tmux's pipe-pane hands it on) until a text appears among the characters it
// shows, escape sequences left out, and prints that moment, in nanoseconds of the real-time
// clock, as `date +%s%N` gives it. For startup_vs_mc.
//
//   frame_watch_bench TEXT
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == '\0') {
        std::fprintf(stderr, "usage: %s TEXT\n", argv[0]);
        return 2;
    }
    const std::string wanted = argv[1];
    std::string shown;
    enum class State { text, escape, sequence } state = State::text;
    char buffer[65536];
    for (;;) {
        ssize_t got = ::read(0, buffer, sizeof buffer);
        if (got <= 0)
            return 1;
        for (ssize_t i = 0; i < got; ++i) {
            auto c = static_cast<unsigned char>(buffer[i]);
            switch (state) {
            case State::text:
                if (c == 0x1b)
                    state = State::escape;
                else if (c >= 0x20)
                    shown.push_back(static_cast<char>(c));
                break;
            case State::escape: state = c == '[' ? State::sequence : State::text; break;
            case State::sequence:
                if (c >= 0x40 && c <= 0x7e)
                    state = State::text;
                break;
            }
        }
        if (shown.find(wanted) != std::string::npos) {
            timespec now{};
            clock_gettime(CLOCK_REALTIME, &now);
            std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
            return 0;
        }
        // Only the end can still make the text with what comes next.
        if (shown.size() > wanted.size())
            shown.erase(0, shown.size() - wanted.size());
    }
}
