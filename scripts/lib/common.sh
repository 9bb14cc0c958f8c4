# Shared by scripts/run, scripts/test and bench/run: install what a fresh Debian machine
# lacks, then configure and build a preset, quietly unless something goes wrong.

top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# ensure_packages PKG...: installs the Debian packages that are not installed yet.
ensure_packages() {
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$p")
    done
    ((${#missing[@]})) || return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || {
            echo "error: missing packages (${missing[*]}) and no sudo to install them" >&2
            return 1
        }
        sudo=(sudo)
    fi
    echo "Installing ${missing[*]}..." >&2
    local log
    log=$(mktemp)
    if ! { "${sudo[@]}" apt-get update -qq &&
        DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
            "${missing[@]}"; } >"$log" 2>&1; then
        cat "$log" >&2
        rm -f "$log"
        echo "error: could not install ${missing[*]}" >&2
        return 1
    fi
    rm -f "$log"
}

build_packages=(cmake ninja-build g++ pkg-config libncurses-dev libfreetype-dev libpng-dev libsdl2-dev
    fonts-dejavu-core)
test_packages=(libgtest-dev libgmock-dev tmux xvfb xdotool)
bench_packages=(libbenchmark-dev)
package_packages=(dpkg-dev lintian desktop-file-utils)

# build_preset NAME: configures (once) and builds a CMake preset, showing output on failure.
build_preset() {
    local preset=$1 log
    log=$(mktemp)
    cd "$top" || return 1
    if [ ! -f "build/$preset/build.ninja" ]; then
        if ! cmake --preset "$preset" >"$log" 2>&1; then
            cat "$log" >&2
            rm -f "$log"
            return 1
        fi
    fi
    if ! cmake --build --preset "$preset" >"$log" 2>&1; then
        cat "$log" >&2
        rm -f "$log"
        return 1
    fi
    rm -f "$log"
}
