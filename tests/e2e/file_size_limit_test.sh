#!/usr/bin/env bash
# Under a file-size limit (prlimit --fsize) a copy past it fails as on a full disk: the
# program says "Problem Copying File" and goes on, nothing of the copy is left, and the
# run ends as the script does instead of with the signal of the limit.
set -u
binary=$1
command -v prlimit >/dev/null || { echo "SKIP: prlimit is missing"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/c/src" "$work/c/dst"
head -c 2097152 /dev/urandom >"$work/c/src/big.bin"
cat >"$work/copy.script" <<'SCRIPT'
menu "&File" "&Window"
expect active "C:\SRC"
click #12 "big.bin"
menu "&File" "&Copy"
expect dialog "Copy files"
set #113 "C:\DST"
click "OK"
expect box "Problem Copying File" "ERROR" MB_SYSTEMMODAL
answer OK
menu "&File" "E&xit"
expect exit 0
SCRIPT
out=$(cd "$work/c/src" && ASAN_OPTIONS=detect_leaks=0 timeout 60 prlimit --fsize=1048576 \
    "$binary" --drive C:="$work/c" --script "$work/copy.script" 2>&1)
status=$?
failures=0
if [ "$status" -ne 0 ]; then
    echo "FAIL: the run under the limit ended with $status: $out"
    failures=1
fi
if [ -n "$(ls -A "$work/c/dst")" ]; then
    echo "FAIL: the copy left: $(ls -A "$work/c/dst")"
    failures=1
fi
[ "$failures" -eq 0 ] && echo "PASS"
exit "$failures"
