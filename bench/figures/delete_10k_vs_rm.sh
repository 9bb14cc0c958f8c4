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
cat >"$work/start.script" <<'SCRIPT'
menu "&File" "&Window"
menu "&File" "&Select All"
menu "&File" "E&xit"
SCRIPT

ratios=()
for ((round = 0; round < rounds; ++round)); do
    make_files
    start=$(run_zelvan "$work/start.script" "$work/c" "$work/c/many")
    delete=$(run_zelvan "$work/delete.script" "$work/c" "$work/c/many")
    left=$(find "$work/c/many" -type f | wc -l)
    if ((left != 0)); then
        echo "delete_10k_vs_rm: $left files were left after the delete" >&2
        exit 1
    fi
    make_files
    rm_time=$(elapsed rm -f -- "$work/c/many"/*)
    ratios+=("$(ratio "$((delete - start))" "$rm_time")")
    echo "delete_10k_vs_rm: round $round: zelvan $((delete / 1000)) us, of which start-up $((start / 1000)) us; rm $((rm_time / 1000)) us" >&2
done
report delete_10k_vs_rm "${ratios[@]}"
