#!/usr/bin/env bash
# Mistakes at start give status 2 and a message naming what is wrong; --help and --version
# answer and end with 0.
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
expect 2 "drive Q:, which is not mapped" --drive C:=/tmp --windows 'Q:\WIN' --display headless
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
exit $((failures > 0))
