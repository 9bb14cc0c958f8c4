#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP end Zelvan in a real terminal (a tmux pane) within a second,
# also in the middle of a copy's byte loop: the exit status is 128 + the signal, the
# terminal's modes are as they were before, and nothing of the file being copied is left
# on the destination drive, under its name or any other. Ctrl+C, a key there, ends nothing.
set -u
binary=$1
source "$(dirname "$0")/tmux_pane.sh"

work=$(mktemp -d)
socket=
cleanup() {
    [ -n "$socket" ] && tmux -L "$socket" kill-server >/dev/null 2>&1
    rm -rf "$work"
}
trap cleanup EXIT

# Presses at the cell (1-based column and row) where a text starts on the screen, once or
# twice (a double click), on its last row that holds it.
press_on() {
    local text=$1 times=${2:-1} row column i
    row=$(screen | grep -nF -- "$text" | tail -n 1 | cut -d: -f1)
    column=$(screen | sed -n "${row}p" | awk -v t="$text" '{ print index($0, t) }')
    for ((i = 0; i < times; i++)); do
        keys -l $'\e[<0;'"$((column + 1));$row"'M'$'\e[<0;'"$((column + 1));$row"'m'
    done
}

# One run: start Zelvan, open a directory window and, for "copy", start copying a file of
# 4 GiB (sparse, so it costs no disk) to D:; then send the signal.
run_case() {
    local signal=$1 when=$2
    local drive="$work/$signal-$when"
    mkdir -p "$drive/c/work" "$drive/d"
    truncate -s 4G "$drive/c/work/big.bin"
    [ -n "$socket" ] && tmux -L "$socket" kill-server >/dev/null 2>&1
    socket="zelvan-signals-$$-$signal-$when" # a server of its own for each run
    tmux -L "$socket" -f /dev/null new-session -d -s zelvan -x 100 -y 30 \
        "cd '$drive/c/work' && stty -g >'$drive/modes-before' && TERM=xterm-256color \
         ASAN_OPTIONS=detect_leaks=0 '$binary' \
         --drive C:='$drive/c' --drive D:='$drive/d'; echo \$? >'$drive/status'; \
         stty -g >'$drive/modes-after'; sleep 30"
    tmux -L "$socket" set -s escape-time 0 >/dev/null
    wait_for "Zelvan" || { fail "$signal: Zelvan did not start"; return; }
    keys M-f
    wait_for "Deselect All" || { fail "$signal: the File menu did not open"; return; }
    keys w
    wait_for "big.bin" || { fail "$signal: no directory window"; return; }
    if [ "$when" = copy ]; then
        press_on "big.bin"
        sleep 0.3
        keys M-f
        wait_for "Deselect All" || { fail "$signal: the File menu did not open"; return; }
        keys c
        wait_for "Copy Destination?" || { fail "$signal: no copy dialog"; return; }
        press_on "[-d-]" 2
        wait_for "[D:\\" || { fail "$signal: the dialog did not go to D:"; return; }
        keys Enter
        sleep 1.5 # well into the byte loop: 4 GiB take far longer
        [ -s "$drive/status" ] && { fail "$signal: the copy ended before the signal"; return; }
    else
        # Ctrl+C in the terminal is a key like any other, not a signal: nothing ends.
        keys C-c
        sleep 0.5
        [ -s "$drive/status" ] && { fail "Ctrl+C ended the program"; return; }
    fi
    local pane pid
    pane=$(tmux -L "$socket" list-panes -t zelvan -F '#{pane_pid}')
    pid=$(pgrep -P "$pane" | head -n 1)
    kill -s "$signal" "$pid"
    # A second, and as much again for a machine busy with other tests.
    for _ in $(seq 1 20); do
        [ -s "$drive/status" ] && break
        sleep 0.1
    done
    local status
    status=$(cat "$drive/status" 2>/dev/null)
    local want=$((128 + $(kill -l "$signal")))
    [ "$status" = "$want" ] || fail "$signal during $when: status '${status:-none within a second}', not $want"
    sleep 0.2
    cmp -s "$drive/modes-before" "$drive/modes-after" ||
        fail "$signal during $when: the terminal's modes were not given back"
    local left
    left=$(ls -A "$drive/d")
    [ -z "$left" ] || fail "$signal during $when: the destination holds: $left"
    screen | grep -qF "Zelvan" && fail "$signal during $when: the program's screen is still up"
}

run_case TERM copy
run_case INT copy
run_case HUP copy
run_case TERM idle

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "PASS"
