#!/usr/bin/env bash
# Mistakes at start give status 2 and a message naming what is wrong; --help and --version
# answer and end with 0. A scripted run that cannot go on ends with 1 and says why.
set -u
binary=$1
failures=0
expect() { # status, text the message holds, then the command's arguments
    local want=$1 says=$2
    shift 2
    local out status
    out=$("$binary" "$@" </dev/null 2>&1)
    status=$?
    if [[ $status -ne $want || $out != *"$says"* ]]; then
        echo "FAIL: zelvan $* gave $status and: $out"
        failures=$((failures + 1))
    fi
}
expect 2 "drive Q: folder /nonexistent-folder does not exist" --drive Q:=/nonexistent-folder
expect 2 "unknown option: --bogus" --bogus
expect 2 "needs a terminal" --display tty
expect 2 "cannot read the script" --script /nonexistent-script
expect 2 "Windows directory must be an absolute DOS path" --windows WINDOWS
expect 2 "drive Q:, which is not mapped" --drive C:=/tmp --windows 'Q:\WIN' --script /dev/null
expect 2 "the script /dev/zero is longer than 4 MiB" --script /dev/zero
expect 2 "cannot write the transcript /nonexistent-folder/t.txt: No such file or directory" \
    --drive C:=/tmp --script /dev/null --transcript /nonexistent-folder/t.txt
expect 0 "in a window where a graphical" --help
expect 0 "--drive X:=DIR" --help
expect 0 "--windows X:\DIR" --help
expect 0 "Zelvan 1.1" --version
# Without a graphical session, auto falls back to the terminal, which needs one too.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$binary" --display auto </dev/null 2>&1)
if [[ $? -ne 2 || $out != *"needs a terminal"* ]]; then
    echo "FAIL: zelvan --display auto without a desktop or terminal said: $out"
    failures=$((failures + 1))
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
printf 'resize 100000 100000\n' >"$scratch/huge.script"
printf 'resize 80x25 10\n' >"$scratch/garbled.script"
printf 'resize 1000 1000\nresize 80 25\n' >"$scratch/largest.script"
expect 1 "not a size: 100000 100000 (columns and rows are each 1 to 1000)" \
    --drive C:="$scratch" --script "$scratch/huge.script"
expect 1 "not a size: 80x25 10" --drive C:="$scratch" --script "$scratch/garbled.script"
expect 0 "" --drive C:="$scratch" --script "$scratch/largest.script"
printf 'click-at 80 0\n' >"$scratch/off.script"
printf 'click-at 79 24\ndblclick-at 0 0\nrclick-at 40 12\nkey Escape\n' >"$scratch/corners.script"
expect 1 "the place 80 0 is off the screen" --drive C:="$scratch" --script "$scratch/off.script"
expect 0 "" --drive C:="$scratch" --script "$scratch/corners.script"
# A disk that takes no transcript ends the run at its first line.
expect 1 "cannot write the transcript /dev/full: No space left on device" \
    --drive C:="$scratch" --script "$scratch/largest.script" --transcript /dev/full
# A transcript written over its own script would lose it: refused, and the script stays.
cp "$scratch/largest.script" "$scratch/kept.script"
expect 2 "--transcript $scratch/./kept.script names the script itself" \
    --drive C:="$scratch" --script "$scratch/kept.script" --transcript "$scratch/./kept.script"
if ! cmp -s "$scratch/kept.script" "$scratch/largest.script"; then
    echo "FAIL: the script was changed: $(cat "$scratch/kept.script")"
    failures=$((failures + 1))
fi
expect 0 "" --drive C:="$scratch" --script "$scratch/largest.script" --transcript "$scratch/t.txt"
if [[ $(tail -n 1 "$scratch/t.txt") != "exit 0" ]]; then
    echo "FAIL: the transcript holds: $(cat "$scratch/t.txt")"
    failures=$((failures + 1))
fi
out=$(env -u DISPLAY -u WAYLAND_DISPLAY "$binary" --display window </dev/null 2>&1)
if [[ $? -ne 2 || $out != *"no graphical session"* ]]; then
    echo "FAIL: zelvan --display window without a desktop said: $out"
    failures=$((failures + 1))
fi
exit $((failures > 0))
