# pixel_idle_cpu_ms: processor time in 5 s idle with a directory window open, in a window of
# a virtual desktop where Xvfb is installed (as the tests install it), else offscreen.
set -euo pipefail
work=$1
if command -v Xvfb >/dev/null 2>&1; then
    for n in $(seq 130 160); do
        [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] && continue
        Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
        xvfb=$!
        trap 'kill $xvfb 2>/dev/null' EXIT
        for _ in $(seq 1 50); do
            [[ -e /tmp/.X11-unix/X$n ]] && break
            sleep 0.1
        done
        DISPLAY=":$n" "$ZELVAN_BUILD/bench/zelvan_idle_bench" --dir "$work" --display window
        exit
    done
fi
echo "pixel_idle_cpu_ms: no Xvfb, measured on the offscreen display" >&2
exec "$ZELVAN_BUILD/bench/zelvan_idle_bench" --dir "$work" --display offscreen
