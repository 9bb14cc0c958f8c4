# copy_command_vs_cp: a 1 GiB file in the page cache copied by the whole Copy command, as a
# user gives it (the scripted user selects it in a directory window, chooses File, Copy,
# types the target folder into the dialog and presses OK), over cp of the same file. The
# clock covers the whole process of each; the program's start-up, the opening of its window
# and the selection are measured alone in the same round and taken off. copy_vs_cp times the
# program's byte loop alone. Prints the median of the rounds; the notes give min, median
# and max.
set -euo pipefail
work=$1
rounds=${COPY_ROUNDS:-3}
mib=${COPY_MIB:-1024}
zelvan="$ZELVAN_BUILD/zelvan/zelvan"
source "$(dirname "$0")/lib/rounds.sh"

need_kib=$((3 * mib * 1024 + 64 * 1024))
free_kib=$(df -Pk "$work" | awk 'NR == 2 { print $4 }')
if ((free_kib < need_kib)); then
    echo "copy_command_vs_cp: only $((free_kib / 1024)) MiB free in $work; it needs $((need_kib / 1024)) MiB" >&2
    exit 1
fi

rm -rf "$work/c"
mkdir -p "$work/c/src"
head -c $((mib * 1024 * 1024)) /dev/urandom >"$work/c/src/big.dat"

write_copy_all_script "$work/copy.script"

copied() {
    if ! cmp "$work/c/src/big.dat" "$work/c/dest/big.dat" >&2; then
        echo "copy_command_vs_cp: the copy differs from its source" >&2
        exit 1
    fi
}

against_peer copy_command_vs_cp "$work/copy.script" "$work/c/src" fresh_target copied \
    'cp -- "$work/c/src/big.dat" "$work/c/dest/"'
