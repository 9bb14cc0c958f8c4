# delete_10k_vs_rm: 10,000 files selected in a directory window and deleted (Select All,
# Delete, OK) by the scripted user, over rm of the same files. The program's start-up,
# the opening of the window and the selection are measured alone in the same round and
# taken off. Prints the median of the rounds; the notes give min, median and max.
set -euo pipefail
work=$1
files=${DELETE_FILES:-10000}
rounds=${DELETE_ROUNDS:-5}
zelvan="$ZELVAN_BUILD/zelvan/zelvan"
source "$(dirname "$0")/lib/rounds.sh"

make_files() {
    rm -rf "$work/c/many"
    mkdir -p "$work/c/many"
    (cd "$work/c/many" && seq -f "f%05g.txt" 1 "$files" | xargs touch)
}

cat >"$work/delete.script" <<'SCRIPT'
menu "&File" "&Window"
menu "&File" "&Select All"
menu "&File" "&Delete"
expect box "Are you sure?" "DELETE"
answer OK
expect list #12
menu "&File" "E&xit"
SCRIPT
all_deleted() {
    local left
    left=$(find "$work/c/many" -type f | wc -l)
    if ((left != 0)); then
        echo "delete_10k_vs_rm: $left files were left after the delete" >&2
        exit 1
    fi
}

against_peer delete_10k_vs_rm "$work/delete.script" "$work/c/many" make_files all_deleted \
    'rm -f -- "$work/c/many"/*'
