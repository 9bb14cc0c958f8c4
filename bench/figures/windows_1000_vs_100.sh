# windows_1000_vs_100: 1,000 directory windows opened one after the other through the menu
# (File, Window) by the scripted user and then the program ended with File, Exit, over the
# same with 100. The clock covers the whole process, from the command to its exit:
# start-up, every window opened and drawn, and the teardown of them all. Opening and
# closing a window costs the same however many are open when the figure is 10 or less (the
# start-up, counted in both, keeps it below); it grows past 10 with their number. Prints the
# median of the rounds; the notes give min, median and max.
set -euo pipefail
work=$1
rounds=${WINDOWS_ROUNDS:-5}
zelvan="$ZELVAN_BUILD/zelvan/zelvan"
source "$(dirname "$0")/lib/rounds.sh"

mkdir -p "$work/c/few"
for ((i = 1; i <= 20; ++i)); do
    : >"$work/c/few/f$i.txt"
done
for count in 100 1000; do
    {
        for ((i = 0; i < count; ++i)); do
            echo 'menu "&File" "&Window"'
        done
        echo 'menu "&File" "E&xit"'
    } >"$work/open$count.script"
done

ratios=()
for ((round = 0; round < rounds; ++round)); do
    hundred=$(run_zelvan "$work/open100.script" "$work/c" "$work/c/few")
    thousand=$(run_zelvan "$work/open1000.script" "$work/c" "$work/c/few")
    ratios+=("$(ratio "$thousand" "$hundred")")
    echo "windows_1000_vs_100: round $round: 100 windows $((hundred / 1000)) us, 1000 windows $((thousand / 1000)) us" >&2
done
report windows_1000_vs_100 "${ratios[@]}"
