#!/usr/bin/env bash
# What scripts/run, scripts/test and bench/run say while they build (build_preset of
# scripts/lib/common.sh), on a small CMake project of their shape: a first build says that
# it configures and counts its steps; a build with nothing to do says nothing; a failing
# build shows the compiler's message and fails.
set -u
common=$1
for tool in cmake ninja c++; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

project=$work/project
mkdir -p "$project/scripts/lib" "$project/src"
cp "$common" "$project/scripts/lib/common.sh"
cat >"$project/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(fixture CXX)
add_executable(fixture src/main.cpp src/one.cpp src/two.cpp)
CMAKE
cat >"$project/CMakePresets.json" <<'JSON'
{
  "version": 6,
  "configurePresets": [
    { "name": "release", "generator": "Ninja", "binaryDir": "${sourceDir}/build/${presetName}" }
  ],
  "buildPresets": [{ "name": "release", "configurePreset": "release" }]
}
JSON
printf 'int one();\nint two();\nint main() { return one() + two(); }\n' >"$project/src/main.cpp"
printf 'int one() { return 0; }\n' >"$project/src/one.cpp"
printf 'int two() { return 0; }\n' >"$project/src/two.cpp"

# build: runs build_preset release as the scripts do, its stderr in $work/said.
build() {
    (set -euo pipefail && cd "$work" && source "$project/scripts/lib/common.sh" &&
        build_preset release) 2>"$work/said" >"$work/out"
}

build || fail "the first build failed: $(cat "$work/said")"
said=$(cat "$work/said")
[[ $said == *"Configuring the release build"* ]] || fail "the first build does not say it configures: $said"
[[ $said == *"Building the release build"* ]] || fail "the first build does not say it builds: $said"
[[ $said =~ \ ([0-9]+)\ of\ ([0-9]+)\ steps\ done$ ]] ||
    fail "the first build does not end on a count of its steps: $said"
[[ ${BASH_REMATCH[1]} == "${BASH_REMATCH[2]}" ]] || fail "the count ends short of the last step: $said"
((BASH_REMATCH[2] >= 4)) || fail "four steps at least (three objects and a link): $said"
[[ -x $project/build/release/fixture ]] || fail "no program was built"
[[ ! -s $work/out ]] || fail "the build wrote to standard output: $(cat "$work/out")"

build || fail "the second build failed: $(cat "$work/said")"
[[ ! -s $work/said ]] || fail "a build with nothing to do said: $(cat "$work/said")"

touch "$project/src/one.cpp"
build || fail "the build after a change failed: $(cat "$work/said")"
said=$(cat "$work/said")
[[ $said == *"Building the release build"* && $said == *"  2 of 2 steps done" ]] ||
    fail "a changed file is one object and the link: $said"
[[ $said != *Configuring* ]] || fail "a configured build was configured again: $said"

printf 'int two() { return no_such_name; }\n' >"$project/src/two.cpp"
if build; then
    fail "a build that cannot compile succeeded"
fi
grep -q no_such_name "$work/said" || fail "the compiler's message is not shown: $(cat "$work/said")"
echo "PASS"
