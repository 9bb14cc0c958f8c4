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
    xfonts-75dpi)
test_packages=(libgtest-dev libgmock-dev tmux xvfb xdotool xterm libfuse3-dev fuse3)
bench_packages=(libbenchmark-dev time tmux mc)
# The fuzz build: clang, and its runtime that holds libFuzzer (ensure_fuzz_runtime).
fuzz_packages=(clang)
package_packages=(dpkg-dev lintian desktop-file-utils)
format_packages=(clang-format)

# source_files: the C++ sources and headers of the tree, one a line.
source_files() {
    cd "$top" || return 1
    find win16 zelvan tests bench fuzz tools -type f \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null | sort
}

# build_preset NAME [-DVAR=VALUE...]: configures (once, and again whenever settings are given,
# so that they hold in a build folder configured before) and builds a CMake preset. It says on
# stderr what it does, with a count of the build's steps as they are done (one line rewritten
# on a terminal, a line a quarter elsewhere), and says nothing when nothing needs building; the
# tools' own output shows only on failure.
build_preset() {
    local preset=$1 log status=0
    shift
    log=$(mktemp)
    cd "$top" || return 1
    if [ ! -f "build/$preset/build.ninja" ] || (($#)); then
        echo "Configuring the $preset build in build/$preset..." >&2
        if ! cmake --preset "$preset" "$@" >"$log" 2>&1; then
            cat "$log" >&2
            rm -f "$log"
            return 1
        fi
    fi
    {
        NINJA_STATUS='[%f/%t] ' cmake --build --preset "$preset" 2>&1 | tee "$log" |
            show_build_progress "$preset"
        status=${PIPESTATUS[0]}
    } || true
    if ((status != 0)); then
        cat "$log" >&2
        rm -f "$log"
        return 1
    fi
    rm -f "$log"
}

# show_build_progress NAME: reads ninja's status lines ("[DONE/TOTAL] what") and shows how
# many steps are done, once there is a step to build: the check of the globbed folders,
# which every build makes, is none.
show_build_progress() {
    local preset=$1 line finished total quarter=0 terminal=0 started=0
    [ -t 2 ] && terminal=1
    while IFS= read -r line; do
        [[ $line =~ ^\[([0-9]+)/([0-9]+)\]\ (.*) ]] || continue
        [[ ${BASH_REMATCH[3]} == "Re-checking globbed directories..." ]] && continue
        finished=${BASH_REMATCH[1]}
        total=${BASH_REMATCH[2]}
        if ((!started)); then
            echo "Building the $preset build in build/$preset (a first build takes some minutes)..." >&2
            started=1
        fi
        if ((terminal)); then
            printf '\r  %d of %d steps done' "$finished" "$total" >&2
        elif ((finished * 4 >= (quarter + 1) * total)); then
            quarter=$((finished * 4 / total))
            echo "  $finished of $total steps done" >&2
        fi
    done
    ((terminal && started)) && printf '\n' >&2
    return 0
}

# ensure_fuzz_runtime: installs the clang runtime that ships libFuzzer for the clang that is
# installed (libclang-rt-N-dev for clang N).
ensure_fuzz_runtime() {
    local version
    version=$(clang -dumpversion | cut -d. -f1)
    ensure_packages "libclang-rt-$version-dev"
}

# run_fuzz_targets SECONDS [TARGET...]: runs the fuzz build's targets (all of fuzz/ when
# none is named), as many at once as there are cores, each for SECONDS after it has gone
# through its corpus. New inputs go to build/fuzz/found/TARGET/, never into the tree; a
# failing input goes to build/fuzz/failures/. Returns non-zero when a target failed.
run_fuzz_targets() {
    local seconds=$1
    shift
    local names=("$@") out="$top/build/fuzz" source
    if ((${#names[@]} == 0)); then
        for source in "$top"/fuzz/*_fuzz.cpp; do
            source=$(basename "$source")
            names+=("${source%_fuzz.cpp}")
        done
    fi
    mkdir -p "$out/failures" "$out/logs"
    local slots
    slots=$(nproc)
    local -A pids=()
    local name failed=0
    for name in "${names[@]}"; do
        if [ ! -x "$out/fuzz/fuzz_$name" ]; then
            echo "error: no fuzz target $name" >&2
            return 1
        fi
        while (($(jobs -rp | wc -l) >= slots)); do
            wait -n || true
        done
        mkdir -p "$out/found/$name"
        (cd "$out" && exec "$out/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=20 \
            -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$out/failures/$name-" \
            "$out/found/$name" "$top/fuzz/corpus/$name" >"$out/logs/$name.log" 2>&1) &
        pids[$name]=$!
    done
    for name in "${names[@]}"; do
        if wait "${pids[$name]}"; then
            # A log may hold an input's bytes: read it as text all the same.
            local runs
            runs=$(grep -ao 'stat::number_of_executed_units: *[0-9]*' "$out/logs/$name.log" | grep -o '[0-9]*$' || true)
            echo "fuzz $name: ${runs:-?} inputs, no failure" >&2
        else
            failed=1
            echo "fuzz $name FAILED; its log, $out/logs/$name.log, ends:" >&2
            tail -n 40 "$out/logs/$name.log" >&2
        fi
    done
    return $failed
}
