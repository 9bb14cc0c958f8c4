# startup_vs_mc: Zelvan's start-up in a terminal (tmux, 80x25) against Midnight Commander's
# (`mc -u`, no subshell), both started in the same small folder. The clock runs from the
# command that opens the terminal window with the program in it until the terminal shows
# the program's first frame (Zelvan's menu bar with "Help" on it; mc's key bar with
# "Quit"), as a user waits for it; both are watched by the same polling of the pane. What
# tmux itself takes to open a window and show its first text (as much as either program,
# on a loaded machine) is timed the same way in each round, with a command that prints the
# marker at once, and taken off both. Prints the median of the rounds' ratios; the notes
# give min, median and max.
set -euo pipefail
work=$1
rounds=${STARTUP_ROUNDS:-9}
zelvan="$ZELVAN_BUILD/zelvan/zelvan"
source "$(dirname "$0")/lib/rounds.sh"

for tool in tmux mc; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "startup_vs_mc: $tool is not installed" >&2
        exit 1
    fi
done

mkdir -p "$work/c/folder" "$work/home"
for ((i = 1; i <= 20; ++i)); do
    : >"$work/c/folder/file$i.txt"
done
socket="zelvan-bench-$$"
export HOME="$work/home" # mc keeps its settings there, not in the user's home
tmux -L "$socket" new-session -d -s bench -x 80 -y 25 "sleep 600"
trap 'tmux -L "$socket" kill-server 2>/dev/null || true' EXIT

# first_frame MARKER COMMAND: nanoseconds from starting the command in a new tmux window
# until the pane shows MARKER.
first_frame() {
    local marker=$1 command=$2 begin end pane
    begin=$(date +%s%N)
    pane=$(tmux -L "$socket" new-window -d -P -F '#{pane_id}' -c "$work/c/folder" "$command")
    until tmux -L "$socket" capture-pane -p -t "$pane" 2>/dev/null | grep -q -- "$marker"; do
        if (($(date +%s%N) - begin > 10000000000)); then
            echo "startup_vs_mc: no \"$marker\" within 10 s of: $command" >&2
            tmux -L "$socket" capture-pane -p -t "$pane" >&2 || true
            return 1
        fi
    done
    end=$(date +%s%N)
    tmux -L "$socket" kill-pane -t "$pane"
    echo $((end - begin))
}

ratios=()
for ((round = 0; round < rounds; ++round)); do
    tmux_alone=$(first_frame Help "echo Help; exec sleep 60")
    ours=$(first_frame Help "exec '$zelvan' --display tty --drive 'C:=$work/c'")
    theirs=$(first_frame Quit "exec mc -u")
    ratios+=("$(ratio "$((ours - tmux_alone))" "$((theirs - tmux_alone))")")
    echo "startup_vs_mc: round $round: zelvan $((ours / 1000)) us, mc $((theirs / 1000)) us, tmux alone $((tmux_alone / 1000)) us" >&2
done
report startup_vs_mc "${ratios[@]}"
