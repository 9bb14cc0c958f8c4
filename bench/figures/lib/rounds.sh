# Shared by the figures that time whole runs of the program against a host command.

# elapsed COMMAND...: runs the command and prints the nanoseconds it took.
elapsed() {
    local begin end
    begin=$(date +%s%N)
    "$@" >/dev/null
    end=$(date +%s%N)
    echo $((end - begin))
}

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
