# Shared by the figures that time whole runs of the program against a host command.

# run_zelvan SCRIPT DRIVE_C_FOLDER START_FOLDER [DRIVE...]: plays the script headless,
# started in START_FOLDER, and prints the nanoseconds the run took; fails when it failed.
run_zelvan() {
    local script=$1 drive_c=$2 start=$3
    shift 3
    local drives=(--drive "C:=$drive_c")
    for extra in "$@"; do
        drives+=(--drive "$extra")
    done
    local begin end
    begin=$(date +%s%N)
    if ! (cd "$start" && "$zelvan" --display headless "${drives[@]}" --script "$script") >&2; then
        echo "the script $script failed" >&2
        return 1
    fi
    end=$(date +%s%N)
    echo $((end - begin))
}

# ratio A B: A over B, with three decimals.
ratio() {
    awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", (b > 0 ? a / b : 0) }'
}

# against_peer NAME SCRIPT START_FOLDER PREPARE CHECK PEER: `rounds` rounds, each of which
# times the program's start-up alone (a window opened on START_FOLDER and every file
# selected), then the whole SCRIPT, then the PEER command line (run with eval), with PREPARE
# run before each and CHECK after the script. The figure is the script's time less the
# start-up's, over the peer's.
against_peer() {
    local name=$1 script=$2 folder=$3 prepare=$4 check=$5 peer=$6
    cat >"$work/start.script" <<'SCRIPT'
menu "&File" "&Window"
menu "&File" "&Select All"
menu "&File" "E&xit"
SCRIPT
    local ratios=() round start whole begin end
    for ((round = 0; round < rounds; ++round)); do
        $prepare
        start=$(run_zelvan "$work/start.script" "$work/c" "$folder")
        $prepare
        whole=$(run_zelvan "$script" "$work/c" "$folder")
        $check
        $prepare
        begin=$(date +%s%N)
        eval "$peer" >/dev/null
        end=$(date +%s%N)
        ratios+=("$(ratio "$((whole - start))" "$((end - begin))")")
        echo "$name: round $round: zelvan $((whole / 1000)) us, of which start-up $((start / 1000)) us; peer $(((end - begin) / 1000)) us" >&2
    done
    report "$name" "${ratios[@]}"
}

# report NAME RATIO...: the notes give min, median and max; the figure is the median.
report() {
    local name=$1
    shift
    local sorted
    sorted=$(printf '%s\n' "$@" | sort -g)
    local count=$#
    local min median max
    min=$(sed -n 1p <<<"$sorted")
    median=$(sed -n "$((count / 2 + 1))p" <<<"$sorted")
    max=$(sed -n "${count}p" <<<"$sorted")
    echo "$name: min $min median $median max $max over $count rounds" >&2
    echo "figure $name $median"
}

# write_copy_all_script FILE: a script that opens a directory window on C:\SRC, copies every
# file of it to C:\DEST and ends the program; $work/c is drive C:.
write_copy_all_script() {
    cat >"$1" <<'SCRIPT'
menu "&File" "&Window"
menu "&File" "&Select All"
menu "&File" "&Copy"
expect dialog "Copy files"
set #113 "C:\DEST"
click "OK"
expect active "C:\SRC"
menu "&File" "E&xit"
SCRIPT
}

# fresh_target: an empty C:\DEST for the next round ($work/c is drive C:), written out.
fresh_target() {
    rm -rf "$work/c/dest"
    mkdir "$work/c/dest"
    sync
}

# require_tools FIGURE TOOL...: fails, naming the figure and the tool, when a tool is missing.
require_tools() {
    local figure=$1 tool
    shift
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "$figure: $tool is not installed" >&2
            exit 1
        fi
    done
}
