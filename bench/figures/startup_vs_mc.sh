# startup_vs_mc: Zelvan's start-up in a terminal (tmux, 80x25) against Midnight Commander's
# (`mc -u`, no subshell), both started in the same small folder. Each program waits in its
# tmux window until the clock starts, then is started; the clock runs until its first frame
# shows among what it writes to the terminal (Zelvan's menu bar with "Help" on it; mc's key
# bar with "Quit"), seen by bench/frame_watch_bench through tmux's pipe-pane as the bytes
# come. Prints the median of the rounds' ratios; the notes give min, median and max.
set -euo pipefail
work=$1
rounds=${STARTUP_ROUNDS:-9}
zelvan="$ZELVAN_BUILD/zelvan/zelvan"
watch="$ZELVAN_BUILD/bench/frame_watch_bench"
source "$(dirname "$0")/lib/rounds.sh"

require_tools startup_vs_mc tmux mc

mkdir -p "$work/c/folder" "$work/home"
for ((i = 1; i <= 20; ++i)); do
    : >"$work/c/folder/file$i.txt"
done
socket="zelvan-bench-$$"
export HOME="$work/home" # mc keeps its settings there, not in the user's home
tmux -L "$socket" new-session -d -s bench -x 80 -y 25 "sleep 600"
trap 'tmux -L "$socket" kill-server 2>/dev/null || true' EXIT

# first_frame MARKER COMMAND: nanoseconds from starting the command in its tmux window until
# the pane shows MARKER.
first_frame() {
    local marker=$1 command=$2 begin end pane
    rm -f "$work/go" "$work/end"
    mkfifo "$work/go"
    pane=$(tmux -L "$socket" new-window -d -P -F '#{pane_id}' -c "$work/c/folder" \
        "read -r _ <'$work/go'; $command")
    tmux -L "$socket" pipe-pane -O -t "$pane" "exec '$watch' '$marker' >'$work/end'"
    begin=$(date +%s%N)
    echo go >"$work/go"
    until [[ -s $work/end ]]; do
        if (($(date +%s%N) - begin > 10000000000)); then
            echo "startup_vs_mc: no \"$marker\" within 10 s of: $command" >&2
            tmux -L "$socket" capture-pane -p -t "$pane" >&2 || true
            return 1
        fi
        sleep 0.01
    done
    end=$(head -n 1 "$work/end")
    tmux -L "$socket" kill-pane -t "$pane"
    echo $((end - begin))
}

ratios=()
for ((round = 0; round < rounds; ++round)); do
    ours=$(first_frame Help "exec '$zelvan' --display tty --drive 'C:=$work/c'")
    theirs=$(first_frame Quit "exec mc -u")
    ratios+=("$(ratio "$ours" "$theirs")")
    echo "startup_vs_mc: round $round: zelvan $((ours / 1000)) us, mc $((theirs / 1000)) us" >&2
done
report startup_vs_mc "${ratios[@]}"
