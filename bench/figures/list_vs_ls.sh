# list_vs_ls and dir_fill_vs_ls: a folder of 100,000 files listed through find-first and
# find-next, and through the whole-listing call, against a sorted ls.
set -euo pipefail
work=$1
free_inodes=$(df -Pi "$work" | awk 'NR == 2 { print $4 }')
if [[ $free_inodes =~ ^[0-9]+$ ]] && ((free_inodes < 110000)); then
    echo "list_vs_ls: only $free_inodes inodes free in $work; it needs 110000" >&2
    exit 1
fi
exec "$ZELVAN_BUILD/bench/disk_list_bench" --dir "$work" --files 100000 --rounds 7
