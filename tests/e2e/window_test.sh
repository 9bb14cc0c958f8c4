#!/usr/bin/env bash
# Starts Zelvan in a window of a virtual X desktop (Xvfb) on fixture drives, works it with
# the mouse and keys at pixel positions (xdotool), and checks the disk. The positions come
# from the same layout played on the offscreen display first: its dump gives every
# window's rectangle in pixels.
set -u
binary=$1

for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed, so no desktop can be driven"
        exit 77
    fi
done

work=$(mktemp -d)
xvfb_pid=""
zelvan_pid=""
cleanup() {
    [[ -n $zelvan_pid ]] && kill "$zelvan_pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$work/c/WORK" "$work/d"
printf 'the bytes of a.txt\r\n\x1a' >"$work/c/WORK/a.txt"
printf 'b' >"$work/c/WORK/b.txt"
drives=(--drive "C:=$work/c" --drive "D:=$work/d")
size=800x600

fail() {
    echo "FAIL: $*"
    exit 1
}

# The geometry, from the offscreen display: the file list's first row, the Copy dialog's
# destination field and its OK button.
cat >"$work/measure.script" <<'SCRIPT'
menu "&File" "&Window"
expect active "C:\WORK"
dump
click #12 "a.txt"
menu "&File" "&Copy"
expect dialog "Copy files"
dump
key Escape
SCRIPT
(cd "$work/c/WORK" && "$binary" --display offscreen --size "$size" "${drives[@]}" \
    --script "$work/measure.script" --transcript "$work/measure.txt") ||
    fail "the offscreen run that measures the layout failed"
# middle LINE-PATTERN: the middle of the window's rectangle on the first line matching.
middle() {
    grep -m1 -E "$1" "$work/measure.txt" |
        sed -E 's/.* (-?[0-9]+),(-?[0-9]+) ([0-9]+)x([0-9]+) client .*/\1 \2 \3 \4/' |
        awk '{ print int($1 + $3 / 2), int($2 + $4 / 2) }'
}
read -r list_x list_y < <(grep -m1 -E '^ +listbox 12 ' "$work/measure.txt" |
    sed -E 's/.* client (-?[0-9]+),(-?[0-9]+) .*/\1 \2/')
[[ -n ${list_y:-} ]] || fail "the dump shows no file list: $(cat "$work/measure.txt")"
# The first row is the list's first 16 pixels; press on its text.
row_x=$((list_x + 20))
row_y=$((list_y + 8))
read -r field_x field_y < <(middle '^ +edit 113 ')
read -r ok_x ok_y < <(middle '^ +button 1 "OK" ')
[[ -n ${ok_y:-} ]] || fail "the dump shows no Copy dialog: $(cat "$work/measure.txt")"

# A desktop of its own.
source "$(dirname "$0")/../../scripts/lib/virtual_desktop.sh"
start_virtual_desktop "$work" || fail "Xvfb told no display number"
desktop_up=""
for _ in $(seq 1 200); do
    xdotool getmouselocation >/dev/null 2>&1 && desktop_up=yes && break
    sleep 0.1
done
[[ -n $desktop_up ]] || fail "the virtual desktop on $DISPLAY does not answer"

# The desktop's libraries (D-Bus, the X drivers) keep some memory to the end; that is
# theirs, not a leak of Zelvan's.
(cd "$work/c/WORK" && ASAN_OPTIONS=detect_leaks=0 exec "$binary" --display window --size "$size" \
    "${drives[@]}") >"$work/zelvan.log" 2>&1 &
zelvan_pid=$!
window=""
for _ in $(seq 1 300); do
    window=$(xdotool search --name '^Zelvan$' 2>/dev/null | head -n 1)
    [[ -n $window ]] && break
    sleep 0.1
done
[[ -n $window ]] || fail "no window titled Zelvan: $(cat "$work/zelvan.log")"
# Without a window manager the window's client area is where the window stands.
eval "$(xdotool getwindowgeometry --shell "$window")"
origin_x=$X
origin_y=$Y
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"

press() { # x y, in the environment's pixels
    xdotool mousemove "$((origin_x + $1))" "$((origin_y + $2))"
    sleep 0.1
    xdotool click 1
    sleep 0.3
}

# A directory window from the keyboard: Alt+F, then the mnemonic of "&Window".
xdotool key alt+f
sleep 0.3
xdotool key w
sleep 0.6
press "$row_x" "$row_y"
xdotool key alt+f
sleep 0.3
xdotool key c
sleep 0.6
# The destination: replace the field's text with D:\ and press OK.
press "$field_x" "$field_y"
xdotool key Home shift+End
xdotool type --delay 50 'D:\'
sleep 0.3
press "$ok_x" "$ok_y"

# A loaded machine (the suite runs side by side) may take seconds; the loops end early.
for _ in $(seq 1 200); do
    [[ -f $work/d/A.TXT || -f $work/d/a.txt ]] && break
    sleep 0.1
done
copied=$work/d/a.txt
[[ -f $copied ]] || copied=$work/d/A.TXT
[[ -f $copied ]] || fail "nothing was copied to D: ($(ls -A "$work/d")); $(cat "$work/zelvan.log")"
cmp -s "$work/c/WORK/a.txt" "$copied" || fail "the copy on D: differs from its source"
cmp -s <(printf 'the bytes of a.txt\r\n\x1a') "$work/c/WORK/a.txt" || fail "the source changed"

# Alt+F4 closes the frame, and with it Zelvan.
xdotool key alt+F4
for _ in $(seq 1 200); do
    kill -0 "$zelvan_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$zelvan_pid" 2>/dev/null; then
    fail "Zelvan did not end on Alt+F4"
fi
wait "$zelvan_pid"
status=$?
zelvan_pid=""
[[ $status -eq 0 ]] || fail "Zelvan ended with status $status: $(cat "$work/zelvan.log")"
echo "PASS"
