#!/usr/bin/env bash
# Alt in a stock xterm (Debian's, with its default resources) on a virtual X desktop
# (Xvfb), keys pressed there by xdotool, while Zelvan on the terminal display plays a
# script that waits for what they do: Alt+F opens a directory window, Alt+D makes a
# subdirectory, which the disk then holds, and the terminal sends Alt as it did before once
# Zelvan has ended.
set -u
binary=$1

for tool in Xvfb xdotool xterm; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed, so no xterm can be driven"
        exit 77
    fi
done

work=$(mktemp -d)
xvfb_pid=""
xterm_pid=""
cleanup() {
    [[ -n $xterm_pid ]] && kill "$xterm_pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    [[ -f $work/report ]] && cat "$work/report"
    exit 1
}

mkdir -p "$work/c/WORK"
printf 'a' >"$work/c/WORK/a.txt"

# A desktop of its own.
source "$(dirname "$0")/../../scripts/lib/virtual_desktop.sh"
start_virtual_desktop "$work" || fail "Xvfb told no display number"

# Each step waits up to five seconds for the keys below; the program ends after the last.
cat >"$work/alt.script" <<'SCRIPT'
expect active "C:\WORK"
expect dialog "New Sub-Directory"
expect list-has #11 "[newdir]"
SCRIPT

# In the xterm: Zelvan, its status, then what the terminal sends for Alt+F afterwards.
cat >"$work/session.sh" <<SESSION
cd '$work/c/WORK'
'$binary' --display tty --drive C:='$work/c' --script '$work/alt.script' 2>'$work/report'
echo \$? >'$work/status'
stty raw -echo
timeout --foreground 4 dd bs=1 count=2 of='$work/after' 2>/dev/null
SESSION
LC_ALL=C.UTF-8 xterm -geometry 100x30+0+0 -e bash "$work/session.sh" >/dev/null 2>&1 &
xterm_pid=$!
window=""
for _ in $(seq 1 100); do
    window=$(xdotool search --pid "$xterm_pid" 2>/dev/null | head -n 1)
    [[ -n $window ]] && break
    sleep 0.1
done
[[ -n $window ]] || fail "no xterm window"
xdotool windowfocus --sync "$window" 2>/dev/null || xdotool windowfocus "$window"
# Keys pressed before the program has the terminal in its own modes would be lost: wait
# until its terminal is raw (it sets the modes as it starts), however loaded the machine.
zelvan=""
for _ in $(seq 1 200); do
    zelvan=$(pgrep -f -- "--drive C:=$work/c" | head -n 1)
    [[ -n $zelvan ]] && break
    sleep 0.1
done
[[ -n $zelvan ]] || fail "Zelvan did not start in the xterm"
pts=$(readlink "/proc/$zelvan/fd/0")
for _ in $(seq 1 200); do
    stty -F "$pts" -a 2>/dev/null | grep -q -- '-icanon' && break
    sleep 0.1
done
sleep 1

xdotool key alt+f
sleep 0.5
xdotool key w
sleep 1
xdotool key alt+d
sleep 0.5
xdotool key m
sleep 1
xdotool type --delay 60 newdir
xdotool key Return
for _ in $(seq 1 50); do
    [[ -d $work/c/WORK/NEWDIR || -d $work/c/WORK/newdir ]] && break
    sleep 0.1
done
[[ -d $work/c/WORK/NEWDIR || -d $work/c/WORK/newdir ]] ||
    fail "no subdirectory NEWDIR was made: Alt+F and Alt+D did not open their menus"

for _ in $(seq 1 150); do
    [[ -s $work/status ]] && break
    sleep 0.1
done
[[ -s $work/status ]] || fail "Zelvan did not end after its script"
[[ $(cat "$work/status") == 0 ]] || fail "the script did not hold (status $(cat "$work/status"))"

# Given back: xterm sends Alt+F as it does by default, the eighth bit set and, in a UTF-8
# locale, encoded as UTF-8 (C3 A6).
sleep 0.5
xdotool key alt+f
for _ in $(seq 1 50); do
    [[ -s $work/after ]] && [[ $(stat -c %s "$work/after") -ge 2 ]] && break
    sleep 0.1
done
sent=$(od -An -tx1 "$work/after" 2>/dev/null | tr -d ' \n')
[[ $sent == c3a6 ]] || fail "after Zelvan, Alt+F sends '$sent', not xterm's own c3a6"
echo "PASS"
