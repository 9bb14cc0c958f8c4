# lbdir_100k_vs_ls: a folder of 100,000 files filled into a sorted list box with LB_DIR,
# against a sorted ls.
set -euo pipefail
work=$1
free_inodes=$(df -Pi "$work" | awk 'NR == 2 { print $4 }')
if [[ $free_inodes =~ ^[0-9]+$ ]] && ((free_inodes < 110000)); then
    echo "lbdir_100k_vs_ls: only $free_inodes inodes free in $work; it needs 110000" >&2
    exit 1
fi
exec "$ZELVAN_BUILD/bench/listbox_dir_bench" --dir "$work" --files 100000 --rounds 7
