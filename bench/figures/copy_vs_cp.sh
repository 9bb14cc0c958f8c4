# copy_vs_cp: a 1 GiB file in the page cache copied byte by byte through the streams,
# against cp. Needs room for the file and two copies of it.
set -euo pipefail
work=$1
need_kib=$((3 * 1024 * 1024 + 64 * 1024))
free_kib=$(df -Pk "$work" | awk 'NR == 2 { print $4 }')
if ((free_kib < need_kib)); then
    echo "copy_vs_cp: only $((free_kib / 1024)) MiB free in $work; it needs $((need_kib / 1024)) MiB" >&2
    exit 1
fi
exec "$ZELVAN_BUILD/bench/disk_copy_bench" --dir "$work" --mib 1024 --rounds 5
