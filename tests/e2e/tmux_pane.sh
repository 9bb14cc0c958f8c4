# What the terminal tests share, sourced by each: the pane of the tmux server on $socket,
# session "zelvan", read and driven. Counts failures in $failures.

if ! command -v tmux >/dev/null 2>&1; then
    echo "SKIP: tmux is not installed, so the terminal cannot be driven"
    exit 77
fi
failures=0
fail() {
    echo "FAIL: $*"
    echo "---- screen ----"
    screen
    echo "----------------"
    failures=$((failures + 1))
}

screen() { tmux -L "$socket" capture-pane -p -t zelvan 2>/dev/null; }

# Waits until the screen holds the text (a fixed string), up to about ten seconds.
wait_for() {
    for _ in $(seq 1 100); do
        if screen | grep -qF -- "$1"; then
            return 0
        fi
        sleep 0.1
    done
    return 1
}

keys() { tmux -L "$socket" send-keys -t zelvan "$@"; }
