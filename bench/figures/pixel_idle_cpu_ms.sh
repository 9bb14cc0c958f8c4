# pixel_idle_cpu_ms: processor time in 5 s idle with a directory window open, in a window of
# a virtual desktop where Xvfb is installed (as the tests install it), else offscreen.
set -euo pipefail
work=$1
source "$(dirname "$0")/../../scripts/lib/virtual_desktop.sh"
if command -v Xvfb >/dev/null 2>&1; then
    mkdir -p "$work/desktop"
    xvfb_pid=""
    trap '[[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null' EXIT
    if start_virtual_desktop "$work/desktop"; then
        "$ZELVAN_BUILD/bench/zelvan_idle_bench" --dir "$work/c" --display window
        exit
    fi
    kill "$xvfb_pid" 2>/dev/null || true
    echo "pixel_idle_cpu_ms: Xvfb told no display number" >&2
fi
echo "pixel_idle_cpu_ms: no virtual desktop, measured on the offscreen display" >&2
exec "$ZELVAN_BUILD/bench/zelvan_idle_bench" --dir "$work/c" --display offscreen
