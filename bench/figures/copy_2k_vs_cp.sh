# copy_2k_vs_cp: 2,000 files of 4 KiB selected in a directory window and copied to another
# folder (Select All, Copy, the folder typed into the dialog, OK) by the scripted user, over
# cp of the same files. The program's start-up, the opening of the window and the selection
# are measured alone in the same round and taken off. Prints the median of the rounds; the
# notes give min, median and max.
set -euo pipefail
work=$1
files=${COPY_FILES:-2000}
rounds=${COPY_ROUNDS:-5}
zelvan="$ZELVAN_BUILD/zelvan/zelvan"
source "$(dirname "$0")/lib/rounds.sh"

rm -rf "$work/c"
mkdir -p "$work/c/src"
head -c 4096 /dev/urandom >"$work/block"
for ((i = 1; i <= files; ++i)); do
    printf -v name 'f%05d.dat' "$i"
    cp "$work/block" "$work/c/src/$name"
done

write_copy_all_script "$work/copy.script"

all_copied() {
    if ! diff -rq "$work/c/src" "$work/c/dest" >&2; then
        echo "copy_2k_vs_cp: the copies differ from their sources" >&2
        exit 1
    fi
}

against_peer copy_2k_vs_cp "$work/copy.script" "$work/c/src" fresh_target all_copied \
    'cp -- "$work/c/src"/* "$work/c/dest/"'
