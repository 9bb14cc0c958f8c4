#!/usr/bin/env bash
# Installs the build into a staging prefix and runs the installed binary from a folder that
# has nothing to do with the build: it tells its version, finds its help file with no option
# (in share/zelvan of its own prefix) and copies a file, which the disk then holds.
set -u
build=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

prefix=$work/prefix
if ! cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
    cat "$work/install.log"
    fail "cmake --install failed"
    exit 1
fi

for file in bin/zelvan share/zelvan/ruzaduvo.vaz share/man/man1/zelvan.1 \
    share/doc/zelvan/scripts.md share/applications/zelvan.desktop \
    share/icons/hicolor/32x32/apps/zelvan.png; do
    [[ -f $prefix/$file ]] || fail "the install has no $file"
done
[[ -x $prefix/bin/zelvan ]] || fail "bin/zelvan is not executable"

# The icon stands in the theme at each size as a PNG of that size: its signature, then the
# IHDR chunk's width and height.
for size in 16 32 48 64 128; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/zelvan.png
    header=$(od -An -tx1 -N24 "$icon" 2>/dev/null | tr -d ' \n')
    hex=$(printf '%08x' "$size")
    [[ $header == 89504e470d0a1a0a0000000d49484452$hex$hex ]] ||
        fail "the icon at ${size}x$size is no PNG of that size: $header"
done

# The desktop entry starts the installed program by name, with its icon.
grep -qx 'Exec=zelvan --display window' "$prefix/share/applications/zelvan.desktop" ||
    fail "the desktop entry does not start zelvan --display window"
grep -qx 'Icon=zelvan' "$prefix/share/applications/zelvan.desktop" ||
    fail "the desktop entry does not name the icon zelvan"

# The desktop entry's command line is one the installed binary takes.
exec_line=$(sed -n 's/^Exec=zelvan //p' "$prefix/share/applications/zelvan.desktop")
read -r -a exec_args <<<"$exec_line"
said=$("$prefix/bin/zelvan" "${exec_args[@]}" --version 2>&1)
[[ $said == "Zelvan $version" ]] || fail "zelvan $exec_line --version said: $said"

elsewhere=$work/elsewhere
drive=$work/drive
mkdir -p "$elsewhere" "$drive/SUB"
printf 'hello\r\n' >"$drive/a.txt"
cd "$elsewhere" || exit 1

said=$("$prefix/bin/zelvan" --version 2>&1)
[[ $said == "Zelvan $version" ]] || fail "--version said: $said"

cat >"$work/copy.script" <<'SCRIPT'
menu "&Help" "&Help on Zelvan"
expect window "Zelvan Help"
click-window "Zelvan"
menu "&File" "&Window"
click #12 "a.txt"
menu "&File" "&Copy"
expect dialog "Copy files"
set #113 "C:\SUB"
click "OK"
in "C:\" expect list #12 "a.txt"
menu "&File" "E&xit"
expect exit 0
SCRIPT
"$prefix/bin/zelvan" --drive "C:=$drive" --script "$work/copy.script" \
    --transcript "$work/transcript" >"$work/out" 2>&1
status=$?
if [[ $status -ne 0 ]]; then
    fail "the script ended with status $status"
    sed 's/^/  /' "$work/out"
fi
grep -q '^help ".*ruzaduvo.vaz" HELP_INDEX$' "$work/transcript" 2>/dev/null ||
    fail "the transcript shows no call for the help file"
grep -q '^box ' "$work/transcript" 2>/dev/null &&
    fail "a message box came up: $(grep '^box ' "$work/transcript")"
[[ $(cat "$drive/SUB/a.txt" 2>/dev/null) == $'hello\r' ]] || fail "C:\\SUB\\a.txt does not hold the copy"
[[ $(cat "$drive/a.txt") == $'hello\r' ]] || fail "the source a.txt changed"
# A folder given with --help-dir comes before the installed one.
own_help=$work/own-help
mkdir -p "$own_help"
printf '@title Our Own Help\nA help file of the user'"'"'s own.\n' >"$own_help/RUZADUVO.VAZ"
printf 'menu "&Help" "&Help on Zelvan"\nexpect window "Our Own Help"\n' >"$work/own.script"
if ! "$prefix/bin/zelvan" --drive "C:=$drive" --help-dir "$own_help" --script "$work/own.script" \
    >"$work/own.out" 2>&1; then
    fail "--help-dir did not come before the installed help"
    sed 's/^/  /' "$work/own.out"
fi

[[ -z $(ls -A "$elsewhere") ]] || fail "the run left files in the folder it was started in"

[[ $failures -eq 0 ]] && echo "PASS"
exit $((failures > 0))
