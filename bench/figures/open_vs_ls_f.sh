# open_100k_vs_ls_f, open_1m_vs_ls_f and open_100k_rss_mb: the program started in a folder of
# 100,000 (and of 1,000,000) files, its directory window opened there by the scripted user
# (File, Window) until both lists are filled, then ended with File, Exit; against `ls -f` of
# the same folder (its entries unsorted, as the folder gives them). The clock covers the
# whole process of each, from the command to its exit: for the program that is start-up,
# reading the folder and naming its entries, filling and drawing both lists, and ending.
# open_100k_rss_mb is the largest peak resident memory of the whole process over the rounds.
# Prints the median ratio of the rounds; the notes give min, median and max.
set -euo pipefail
work=$1
rounds=${OPEN_ROUNDS:-5}
zelvan="$ZELVAN_BUILD/zelvan/zelvan"
source "$(dirname "$0")/lib/rounds.sh"
export LC_ALL=C

free_inodes=$(df -Pi "$work" | awk 'NR == 2 { print $4 }')
if [[ $free_inodes =~ ^[0-9]+$ ]] && ((free_inodes < 1200000)); then
    echo "open_vs_ls_f: only $free_inodes inodes free in $work; it needs 1200000" >&2
    exit 1
fi

# nanoseconds COMMAND...: runs it with its output thrown away and prints the time it took.
nanoseconds() {
    local begin end
    begin=$(date +%s%N)
    "$@" >/dev/null
    end=$(date +%s%N)
    echo $((end - begin))
}

# peak_kib SCRIPT FOLDER: the whole run's peak resident memory, in KiB.
peak_kib() {
    local out="$work/time.out"
    (cd "$2" && /usr/bin/time -o "$out" -f %M "$zelvan" --display headless --drive "C:=$work/c" \
        --script "$1") >&2
    tail -n 1 "$out"
}

measure() {
    local name=$1 files=$2 rounds=$3 folder="$work/c/many$2"
    mkdir -p "$folder"
    (cd "$folder" && seq -f 'f%07g.txt' 0 $((files - 1)) | xargs touch)
    printf -v last 'f%07d.txt' $((files - 1))
    cat >"$work/open.script" <<SCRIPT
menu "&File" "&Window"
expect list-has #12 "$last"
menu "&File" "E&xit"
SCRIPT
    ls -f "$folder" >/dev/null # the folder in the caches for both
    local ratios=() round zelvan_ns ls_ns
    for ((round = 0; round < rounds; ++round)); do
        zelvan_ns=$(run_zelvan "$work/open.script" "$work/c" "$folder")
        ls_ns=$(nanoseconds ls -f "$folder")
        ratios+=("$(ratio "$zelvan_ns" "$ls_ns")")
        echo "$name: round $round: zelvan $((zelvan_ns / 1000)) us, ls -f $((ls_ns / 1000)) us" >&2
    done
    report "$name" "${ratios[@]}"
    if ((files == 100000)); then
        local peaks=() kib
        for ((round = 0; round < rounds; ++round)); do
            kib=$(peak_kib "$work/open.script" "$folder")
            peaks+=("$(awk -v k="$kib" 'BEGIN { printf "%.1f", k / 1024 }')")
        done
        local sorted
        sorted=$(printf '%s\n' "${peaks[@]}" | sort -g)
        echo "open_100k_rss_mb: min $(head -n 1 <<<"$sorted") max $(tail -n 1 <<<"$sorted") over $rounds rounds" >&2
        echo "figure open_100k_rss_mb $(tail -n 1 <<<"$sorted")"
    fi
    rm -rf "$folder"
}

measure open_100k_vs_ls_f 100000 "$rounds"
measure open_1m_vs_ls_f 1000000 "${OPEN_1M_ROUNDS:-3}"
