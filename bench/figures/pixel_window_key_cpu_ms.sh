# pixel_window_key_cpu_ms: the program's processor time for each cursor-down key in the file
# list of a directory window over 2,000 files, on the window display in a virtual desktop
# (Xvfb, as the tests install it). The keys come from the desktop (xdotool), 40 of them; the
# clock is the time every thread of the program spent on a processor (/proc, schedstat),
# from just before the first key until the program is idle again after the last, over 40.
# The desktop's own work is not counted. Prints the median of the rounds, in milliseconds;
# the notes give min, median and max.
set -euo pipefail
work=$1
rounds=${KEY_ROUNDS:-3}
keys=40
zelvan="$ZELVAN_BUILD/zelvan/zelvan"
source "$(dirname "$0")/lib/rounds.sh"

require_tools pixel_window_key_cpu_ms Xvfb xdotool

mkdir -p "$work/c/many"
(cd "$work/c/many" && seq -f 'f%07g.txt' 0 1999 | xargs touch)

xvfb_pid=""
program=""
cleanup() {
    [[ -n $program ]] && kill "$program" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null || true
}
trap cleanup EXIT
# A desktop of its own.
source "$(dirname "$0")/../../scripts/lib/virtual_desktop.sh"
if ! start_virtual_desktop "$work"; then
    echo "pixel_window_key_cpu_ms: Xvfb told no display number" >&2
    exit 1
fi

# cpu_ns PID: the processor time of every thread of the process so far.
cpu_ns() {
    cat /proc/"$1"/task/*/schedstat | awk '{ total += $1 } END { printf "%d", total }'
}

values=()
for ((round = 0; round < rounds; ++round)); do
    (cd "$work/c/many" && exec "$zelvan" --display window --drive "C:=$work/c") &
    program=$!
    xdotool search --sync --name '^Zelvan$' >/dev/null
    sleep 0.5
    xdotool key alt+f
    sleep 0.3
    xdotool key w
    sleep 1
    # From the window's first control to its file list.
    xdotool key Tab Tab Tab
    sleep 0.5
    before=$(cpu_ns "$program")
    downs=()
    for ((k = 0; k < keys; ++k)); do
        downs+=(Down)
    done
    xdotool key --delay 30 "${downs[@]}"
    sleep 0.5
    after=$(cpu_ns "$program")
    kill "$program"
    wait "$program" 2>/dev/null || true
    program=""
    value=$(awk -v a="$after" -v b="$before" -v k="$keys" 'BEGIN { printf "%.3f", (a - b) / k / 1e6 }')
    echo "pixel_window_key_cpu_ms: round $round: $value ms a key" >&2
    values+=("$value")
done
report pixel_window_key_cpu_ms "${values[@]}"
