# Sourced by the tests and the benchmarks that drive a program on an X desktop of their own.

# start_virtual_desktop DIR: starts Xvfb on the display number the server picks and writes
# into DIR/display, so runs side by side never meet on one; sets xvfb_pid and DISPLAY.
# Returns 1 when the server told no number.
start_virtual_desktop() {
    local dir=$1 _
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dir/display" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 1 100); do
        [[ -s $dir/display ]] && break
        sleep 0.1
    done
    [[ -s $dir/display ]] || return 1
    local number
    number=$(head -n 1 "$dir/display")
    export DISPLAY=":$number"
    # The server answers on its socket; a loaded machine may take a while to get there.
    for _ in $(seq 1 200); do
        [[ -S /tmp/.X11-unix/X$number ]] && return 0
        kill -0 "$xvfb_pid" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}
