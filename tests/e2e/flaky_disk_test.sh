#!/usr/bin/env bash
# A disk that fails under the program, through a small FUSE file system built here
# (flaky_fs.c): a source whose second half cannot be read is never put in place, whether
# the copy replaces a file (the old one stays) or a move goes to an empty folder (nothing
# appears, the source stays); a read that blocks gives way to SIGTERM and SIGINT, headless
# and on the terminal display, within about a second, leaving nothing of the file being
# written, not even the hidden name a folder without unnamed files needs.
set -u
binary=$1
here=$(dirname "$0")
skip() {
    echo "SKIP: $*"
    exit 77
}
[ -c /dev/fuse ] || skip "there is no /dev/fuse on this machine, so no FUSE file system can be mounted"
{ : </dev/fuse; } 2>/dev/null || skip "/dev/fuse cannot be opened here"
command -v cc >/dev/null && pkg-config --exists fuse3 ||
    skip "the FUSE library (libfuse3-dev) or a C compiler is missing"

work=$(mktemp -d)
fs_pid=
socket=
cleanup() {
    [ -n "$socket" ] && tmux -L "$socket" kill-server >/dev/null 2>&1
    if [ -n "$fs_pid" ]; then
        fusermount3 -u "$work/mnt" 2>/dev/null || umount "$work/mnt" 2>/dev/null
        kill "$fs_pid" 2>/dev/null
        wait "$fs_pid" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# shellcheck disable=SC2046
cc -O1 -o "$work/flaky_fs" "$here/flaky_fs.c" $(pkg-config --cflags --libs fuse3) ||
    { echo "FAIL: flaky_fs.c does not build"; exit 1; }
mkdir -p "$work/back/sub" "$work/mnt" "$work/d/empty"
head -c 2097152 /dev/urandom >"$work/back/flaky.bin"
cp "$work/back/flaky.bin" "$work/flaky.orig"
head -c 65536 /dev/zero >"$work/back/blocking.bin"
printf 'old' >"$work/d/flaky.bin"
"$work/flaky_fs" "$work/back" "$work/mnt" -f >"$work/fs.log" 2>&1 &
fs_pid=$!
for _ in $(seq 1 100); do
    [ -e "$work/mnt/flaky.bin" ] && break
    kill -0 "$fs_pid" 2>/dev/null || break
    sleep 0.1
done
[ -e "$work/mnt/flaky.bin" ] || skip "the FUSE file system would not mount here: $(cat "$work/fs.log")"

source "$here/tmux_pane.sh" # counts failures; a failure shows the pane, when there is one
run() { # runs a script headless over C: (the FUSE folder) and D:
    (cd "$work/mnt" && ASAN_OPTIONS=detect_leaks=0 timeout 60 "$binary" \
        --drive C:="$work/mnt" --drive D:="$work/d" --script "$1")
}

# 1. Copy over a file of the same name, answered Yes: the copy fails, the old file stays.
cat >"$work/copy.script" <<'SCRIPT'
menu "&File" "&Window"
expect active "C:\"
click #12 "flaky.bin"
menu "&File" "&Copy"
expect dialog "Copy files"
set #113 "D:\"
click "OK"
expect box "flaky.bin" "File already EXISTS! Do you wish to overwrite?" MB_SYSTEMMODAL|MB_ICONHAND|MB_YESNO
answer Yes
expect box "Problem Copying File" "ERROR" MB_SYSTEMMODAL
answer OK
menu "&File" "E&xit"
expect exit 0
SCRIPT
out=$(run "$work/copy.script" 2>&1) || fail "the copy over a file: $out"
[ "$(cat "$work/d/flaky.bin")" = old ] ||
    fail "the copy over a file replaced it with $(stat -c %s "$work/d/flaky.bin") bytes"
[ "$(ls -A "$work/d" | tr '\n' ' ')" = "empty flaky.bin " ] ||
    fail "the copy left on D: $(ls -A "$work/d")"

# 2. Move to an empty folder: the move fails, nothing appears there, the source stays.
cat >"$work/move.script" <<'SCRIPT'
menu "&File" "&Window"
expect active "C:\"
click #12 "flaky.bin"
menu "&File" "&Move"
expect dialog "Move File"
set #118 "D:\EMPTY"
click "OK"
expect box "Problem Moving File" "ERROR" MB_SYSTEMMODAL
answer OK
menu "&File" "E&xit"
expect exit 0
SCRIPT
out=$(run "$work/move.script" 2>&1) || fail "the move: $out"
[ -z "$(ls -A "$work/d/empty")" ] || fail "the move left in the empty folder: $(ls -A "$work/d/empty")"
cmp -s "$work/back/flaky.bin" "$work/flaky.orig" || fail "the move lost its source"

# Waits, up to ten seconds, for the command to hold; true when it did.
within_ten_seconds() {
    for _ in $(seq 1 100); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
part_written() { compgen -G "$work/back/sub/.blocking.bin.*.part" >/dev/null; }
exited() { ! kill -0 "$1" 2>/dev/null; }

# 3. Headless, a copy into a folder of the FUSE file system (no unnamed files there, so the
# file being written has a hidden name) from a source whose read blocks; then a signal.
cat >"$work/blocked.script" <<'SCRIPT'
menu "&File" "&Window"
expect active "C:\"
click #12 "blocking.bin"
menu "&File" "&Copy"
expect dialog "Copy files"
set #113 "C:\SUB"
click "OK"
expect box "Problem Copying File" "ERROR" MB_SYSTEMMODAL
SCRIPT
for signal in TERM INT; do
    (cd "$work/mnt" && ASAN_OPTIONS=detect_leaks=0 exec "$binary" --drive C:="$work/mnt" \
        --script "$work/blocked.script") >"$work/headless.log" 2>&1 &
    pid=$!
    if ! within_ten_seconds part_written; then
        fail "headless $signal: the copy did not start: $(cat "$work/headless.log")"
        kill -KILL "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        continue
    fi
    sleep 0.2 # the read is waiting by now
    kill -s "$signal" "$pid"
    # A second, and as much again for a machine busy with other tests; then it is stuck.
    for _ in $(seq 1 20); do
        exited "$pid" && break
        sleep 0.1
    done
    exited "$pid" || { fail "headless $signal: still running two seconds after the signal"; kill -KILL "$pid"; }
    wait "$pid"
    status=$?
    want=$((128 + $(kill -l "$signal")))
    [ "$status" = "$want" ] || fail "headless $signal: status $status, not $want"
    left=$(ls -A "$work/back/sub")
    [ -z "$left" ] || fail "headless $signal: the folder holds: $left"
    rm -rf "${work:?}/back/sub/".* 2>/dev/null
done

# 4. The same on the terminal display, into D:.
socket="zelvan-flaky-$$"
tmux -L "$socket" -f /dev/null new-session -d -s zelvan -x 100 -y 30 \
    "cd '$work/mnt' && stty -g >'$work/modes-before' && TERM=xterm-256color \
     ASAN_OPTIONS=detect_leaks=0 '$binary' --drive C:='$work/mnt' --drive D:='$work/d/empty'; \
     echo \$? >'$work/status'; stty -g >'$work/modes-after'; sleep 30"
tmux -L "$socket" set -s escape-time 0 >/dev/null
started() {
    wait_for "Zelvan" && keys M-f && wait_for "Deselect All" && keys w && wait_for "blocking.bin"
}
if started; then
    row=$(screen | grep -nF -- "blocking.bin" | tail -n 1 | cut -d: -f1)
    column=$(screen | sed -n "${row}p" | awk '{ print index($0, "blocking.bin") }')
    keys -l $'\e[<0;'"$((column + 1));$row"'M'$'\e[<0;'"$((column + 1));$row"'m'
    sleep 0.3
    keys M-f
    wait_for "Deselect All" && keys c && wait_for "Copy Destination?" || fail "terminal: no copy dialog"
    keys -l 'D:\'
    keys Enter
    sleep 1 # the read is waiting by now: it never gives a byte
    [ -s "$work/status" ] && fail "terminal: the copy ended before the signal"
    pane=$(tmux -L "$socket" list-panes -t zelvan -F '#{pane_pid}')
    pid=$(pgrep -P "$pane" | head -n 1)
    kill -s TERM "$pid"
    for _ in $(seq 1 20); do
        [ -s "$work/status" ] && break
        sleep 0.1
    done
    status=$(cat "$work/status" 2>/dev/null)
    [ "$status" = 143 ] || fail "terminal: status '${status:-none within two seconds}', not 143"
    sleep 0.2
    cmp -s "$work/modes-before" "$work/modes-after" || fail "terminal: the modes were not given back"
    [ -z "$(ls -A "$work/d/empty")" ] || fail "terminal: D: holds $(ls -A "$work/d/empty")"
else
    fail "terminal: Zelvan did not show the FUSE folder"
fi

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "PASS"
