# open_100k_vs_ls and open_100k_rss_mb: a directory window opened on 100,000 files.
set -euo pipefail
work=$1
free_inodes=$(df -Pi "$work" | awk 'NR == 2 { print $4 }')
if [[ $free_inodes =~ ^[0-9]+$ ]] && ((free_inodes < 110000)); then
    echo "open_100k: only $free_inodes inodes free in $work; it needs 110000" >&2
    exit 1
fi
exec "$ZELVAN_BUILD/bench/zelvan_open_bench" --dir "$work" --files 100000 --rounds 5
