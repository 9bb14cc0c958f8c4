#!/usr/bin/env bash
# Starts Zelvan in a detached tmux pane of a fixed size on a fixture drive, works it with
# keys and mouse reports as a person would, and reads the pane.
set -u
binary=$1
source "$(dirname "$0")/tmux_pane.sh"

work=$(mktemp -d)
socket="zelvan-e2e-$$"
cleanup() {
    tmux -L "$socket" kill-server >/dev/null 2>&1
    rm -rf "$work"
}
trap cleanup EXIT

drive="$work/c"
mkdir -p "$drive/work/alpha" "$drive/work/beta"
printf 'hello\n' >"$drive/work/notes.txt"
printf 'x' >"$drive/work/setup.exe"

# A press and release of the left button at a cell (1-based column and row), in the
# extended mouse reports the program asks for.
click() {
    keys -l $'\e[<0;'"$1;$2"'M'
    keys -l $'\e[<0;'"$1;$2"'m'
}

# The screen is read in UTF-8, and a column is counted in characters.
export LC_ALL=C.UTF-8
tmux -L "$socket" -f /dev/null new-session -d -s zelvan -x 100 -y 30 \
    "cd '$drive/work' && TERM=xterm-256color LC_ALL=C.UTF-8 exec '$binary' --drive C:='$drive'; sleep 2"
tmux -L "$socket" set -s escape-time 0 >/dev/null

wait_for "Zelvan" || fail "the frame window's caption did not show"
for title in File Disk Windows Help; do
    screen | head -n 3 | grep -q "$title" || fail "the menu bar does not show $title"
done

# Open a directory window with the keyboard: Alt+F, then the mnemonic of "&Window".
keys M-f
wait_for "Deselect All" || fail "the File menu did not open"
keys w
wait_for "C:\\WORK" || fail "no directory window titled C:\\WORK"
wait_for "[-c-]" || fail "no drive button"
wait_for "[alpha]" || fail "the directory list does not show [alpha]"
wait_for "[..]" || fail "the directory list does not show the parent"
wait_for "notes.txt" || fail "the file list does not show notes.txt"
wait_for "setup.exe" || fail "the file list does not show setup.exe"

# The 1-based row and column where a text first shows on the screen.
row_of() { screen | grep -n -F -- "$1" | head -n 1 | cut -d: -f1; }
column_of() {
    local line prefix
    line=$(screen | sed -n "$(row_of "$1")p")
    prefix=${line%%"$1"*}
    echo $((${#prefix} + 1))
}

# Two quick presses on neighbouring rows are two clicks, not a double click: the window
# stays in its directory. Two quick presses on one row enter the subdirectory.
click "$(column_of "[alpha]")" "$(row_of "[alpha]")"
click "$(column_of "[beta]")" "$(row_of "[beta]")"
sleep 0.8
screen | grep -qF "C:\WORK\ALPHA" && fail "presses on two rows made a double click"
screen | grep -qF "C:\WORK\BETA" && fail "presses on two rows made a double click"
click "$(column_of "[alpha]")" "$(row_of "[alpha]")"
click "$(column_of "[alpha]")" "$(row_of "[alpha]")"
wait_for "C:\WORK\ALPHA" || fail "a double click on [alpha] did not enter it"

# Close it all from the menu bar with the mouse: the File title, then E&xit.
row=$(screen | grep -n "File" | head -n 1 | cut -d: -f1)
column=$(screen | sed -n "${row}p" | awk '{ print index($0, "File") }')
click "$column" "$row"
wait_for "Exit" || fail "the File menu did not open with the mouse"
exit_row=$(screen | grep -n "Exit" | head -n 1 | cut -d: -f1)
exit_column=$(screen | sed -n "${exit_row}p" | awk '{ print index($0, "Exit") }')
click "$exit_column" "$exit_row"
for _ in $(seq 1 50); do
    screen | grep -qF "Zelvan" || break
    sleep 0.1
done
screen | grep -qF "Zelvan" && fail "Exit did not end the program"

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "PASS"
