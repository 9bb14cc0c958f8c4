#!/usr/bin/env bash
# A script with mistakes in it is refused before the program starts: every mistake is one
# "line N: what is wrong" line, in line order, the status is 1 and the files the script's
# good steps would have deleted are still there. The sizes --size and resize take follow one
# rule, and an invisible screen without a script is refused at the start.
set -u
binary=$1
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/WORK"
echo keep >"$scratch/WORK/a.txt"

# Each mistake, and what the report says of it. The script's first steps are good ones that
# delete a.txt, so a script that played before it was refused would lose it.
mistakes=(
    'expect exit abc|expect exit: not an exit code: abc'
    'key F13|key: not a key name: F13'
    'key Alt+|key: not a key name: Alt+'
    'key ""|key: not a key name: ""'
    'expect box "x" "y" MB_MAYBE|expect box: not a message box style: MB_MAYBE'
    'click #12abc|not a control identifier: #12abc'
    'click #70000|not a control identifier: #70000 (identifiers are -32768 to 65535)'
    'click|click: too few arguments (click TARGET [ENTRY])'
    'type "a" "b"|type: one argument too many: "b" (type "text")'
    'expect window #12|expect window: a text, not a control identifier: #12'
    'expect-not window|expect-not window: too few arguments (expect window "title")'
    'click-at 5 x|click-at: not a place: 5 x'
    'click-at -1 0|click-at: not a place: -1 0'
    'resize 0 25|resize: not a size: 0 25 (columns and rows are each 1 to 1000)'
    'resize 80x25 10|resize: not a size: 80x25 10'
    'resize 80|resize: too few arguments (resize COLS ROWS)'
    'screenshot ""|screenshot: the name of a file, not an empty text'
    'menu "&File"|menu: too few arguments'
    'dump now|dump: one argument too many: now (dump)'
    'call check|call: only a C++ test has checks to call'
    'fly away|unknown step: fly away'
    "type 'a\\q'|unknown escape \\q"
    'type "open|a double-quoted string is not closed'
    'expect exit 0|'
    'dump|only expect exit may follow expect exit (line 28)'
)
script="$scratch/mistakes.script"
{
    printf 'menu "&File" "&Window"\nclick #12 "a.txt"\nmenu "&File" "&Delete"\n'
    printf 'answer OK\n'
} >"$script"
first=$(($(wc -l <"$script") + 1))
want=()
line=$first
for m in "${mistakes[@]}"; do
    printf '%s\n' "${m%%|*}" >>"$script"
    [[ -n ${m#*|} ]] && want+=("line $line: ${m#*|}")
    line=$((line + 1))
done
out=$(cd "$scratch/WORK" && "$binary" --drive C:="$scratch" --script "$script" \
    --transcript "$scratch/t.txt" </dev/null 2>&1)
status=$?
[[ $status -eq 1 ]] || fail "a script with mistakes ended with $status"
[[ -f $scratch/WORK/a.txt ]] || fail "the script played before it was refused: a.txt is gone"
[[ -e $scratch/t.txt ]] && fail "a refused script wrote a transcript"
[[ $(head -n 1 <<<"$out") == "$script:" ]] || fail "the report does not start with the file"
# One line for each mistake, in line order, and no other.
reported=$(tail -n +2 <<<"$out")
[[ $(wc -l <<<"$reported") -eq ${#want[@]} ]] ||
    fail "the report has $(wc -l <<<"$reported") lines for ${#want[@]} mistakes: $out"
i=0
while IFS= read -r got; do
    [[ $got == "${want[$i]}"* ]] || fail "report line $((i + 1)) is: $got (want: ${want[$i]})"
    i=$((i + 1))
done <<<"$reported"

# The good steps on their own do play, so the refusal above is the mistakes' doing.
head -n $((first - 1)) "$script" >"$scratch/good.script"
(cd "$scratch/WORK" && "$binary" --drive C:="$scratch" --script "$scratch/good.script" \
    </dev/null >/dev/null 2>&1) || fail "the good steps alone failed"
[[ -f $scratch/WORK/a.txt ]] && fail "the good steps alone did not delete a.txt"

# An invisible screen or a transcript without a script: nothing could end the run.
expect2() {
    local says=$1
    shift
    local out status
    out=$(timeout 10 "$binary" --drive C:="$scratch" "$@" </dev/null 2>&1)
    status=$?
    [[ $status -eq 2 && $out == *"$says"* ]] || fail "zelvan $* gave $status and: $out"
}
expect2 "--display headless is an invisible screen that only a script can use" --display headless
expect2 "--display offscreen is an invisible screen" --display offscreen --size 800x600
expect2 "--transcript writes what a script saw: give --script FILE too" --transcript "$scratch/t"

# One rule for the size at the start and for resize: each side from 1 to 1000 character
# cells, or 1 to 16384 pixels on a pixel display.
printf 'resize 100 100\nresize 1 1\nresize 16384 2\n' >"$scratch/pixels.script"
for size in 100x100 1x1; do
    out=$("$binary" --drive C:="$scratch" --display offscreen --size "$size" \
        --script "$scratch/pixels.script" </dev/null 2>&1) ||
        fail "offscreen --size $size with resize 100 100 failed: $out"
done
printf 'resize 16385 2\n' >"$scratch/wide.script"
out=$("$binary" --drive C:="$scratch" --display offscreen --script "$scratch/wide.script" \
    </dev/null 2>&1)
[[ $? -eq 1 && $out == *"not a size: 16385 2 (width and height are each 1 to 16384 pixels)"* ]] ||
    fail "resize 16385 2 on offscreen said: $out"
out=$("$binary" --drive C:="$scratch" --display offscreen --size 16385x2 --script /dev/null \
    </dev/null 2>&1)
[[ $? -eq 2 && $out == *"--size takes"* ]] || fail "--size 16385x2 said: $out"
printf 'resize 1 1\nresize 1000 1000\n' >"$scratch/cells.script"
out=$("$binary" --drive C:="$scratch" --size 1x1 --script "$scratch/cells.script" </dev/null 2>&1) ||
    fail "headless --size 1x1 with resize 1 1 failed: $out"
out=$("$binary" --drive C:="$scratch" --size 1001x25 --script /dev/null </dev/null 2>&1)
[[ $? -eq 2 && $out == *"--size takes"* ]] || fail "--size 1001x25 said: $out"
exit $((failures > 0))
