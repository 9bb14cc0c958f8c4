#!/usr/bin/env bash
# A newcomer's first keys in a terminal whose automatic margin cannot be turned off (tmux
# with TERM=screen): the screen's bottom-right corner is drawn without a scroll, Tab shows
# where the focus went, and Enter acts on the entry the caret is on while none is selected.
set -u
binary=$1
source "$(dirname "$0")/tmux_pane.sh"

work=$(mktemp -d)
socket="zelvan-keys-$$"
cleanup() {
    tmux -L "$socket" kill-server >/dev/null 2>&1
    rm -rf "$work"
}
trap cleanup EXIT

drive="$work/c"
mkdir -p "$drive/work/alpha"
printf 'hello\n' >"$drive/work/notes.txt"

export LC_ALL=C.UTF-8
tmux -L "$socket" -f /dev/null new-session -d -s zelvan -x 100 -y 30 \
    "cd '$drive/work' && TERM=screen LC_ALL=C.UTF-8 exec '$binary' --display tty --drive C:='$drive'; sleep 2"
tmux -L "$socket" set -s escape-time 0 >/dev/null

wait_for "Zelvan" || fail "the frame window's caption did not show"
wait_for "╝" || fail "the frame has no bottom-right corner"
[[ $(screen | tail -n 1) == "╚"*"╝" ]] || fail "the last row does not end in the frame's corner"
screen | head -n 1 | grep -qF "Zelvan" || fail "the screen scrolled: the caption is not on the first row"

keys M-f
wait_for "Deselect All" || fail "the File menu did not open"
keys w
wait_for "C:\\WORK" || fail "no directory window titled C:\\WORK"
wait_for "[alpha]" || fail "the directory list does not show [alpha]"
screen | grep -qF "▸" && fail "a focus mark while no control has the focus"

# Tab to the drive button, then to the directory list: its caret's row shows the mark.
keys Tab Tab
wait_for "▸[..]" || fail "the directory list shows no focus on its caret's entry"

# Nothing is selected; Enter goes where the caret is: up to C:\, and there into [work].
keys Enter
wait_for "[work]" || fail "Enter on the caret's [..] did not go up"
screen | grep -qF "C:\\WORK" && fail "the title still says C:\\WORK"
keys Enter
wait_for "[alpha]" || fail "Enter on the caret's [work] did not enter it"
wait_for "C:\\WORK" || fail "the title does not say C:\\WORK again"

keys M-f
wait_for "Deselect All" || fail "the File menu did not open again"
keys x
for _ in $(seq 1 50); do
    screen | grep -qF "Zelvan" || break
    sleep 0.1
done
screen | grep -qF "Zelvan" && fail "Exit did not end the program"

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "PASS"
