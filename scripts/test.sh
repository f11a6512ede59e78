#!/usr/bin/env bash
# Sets up the machine, builds the game and runs every test: once in the
# release build, once more under AddressSanitizer and UndefinedBehaviorSanitizer,
# then every fuzz target over its seeds and for a short spell (scripts/fuzz.sh),
# then the browser build played in headless Chromium as on a phone. The
# release build is also packed, installed into a temporary prefix and played
# once from there (scripts/install-check.sh).
# Each build also checks that every file includes only headers of libraries
# its target depends on (scripts/check_includes.py). Under CI (CI=true)
# warnings are errors, and the sanitizer and fuzz trees go once their stages
# pass, so the run fits a small disk.
# Every stage ends with a line "== <stage>: N s wall, M s CPU; build/ S", so a
# log shows where the time and the disk go.
set -euo pipefail
cd "$(dirname "$0")/.."

stage_wall=${SECONDS}
stage_cpu=0
times_file=$(mktemp)
web_libraries_log=$(mktemp)
web_libraries=""
trap 'rm -f "${times_file}" "${web_libraries_log}"; if [ -n "${web_libraries}" ]; then kill "${web_libraries}" 2>/dev/null || true; fi' EXIT
stage_done() {
  local cpu
  # The CPU seconds of every finished child so far: `times` in this shell
  # itself (a subshell would count only its own children), second line.
  times >"${times_file}"
  cpu=$(tail -n 1 "${times_file}" | awk '{ split($1, u, /[ms]/); split($2, s, /[ms]/); printf "%d", u[1] * 60 + u[2] + s[1] * 60 + s[2] }')
  echo "== $1: $((SECONDS - stage_wall)) s wall, $((cpu - stage_cpu)) s CPU; build/ $(du -sh build 2>/dev/null | cut -f1)"
  stage_wall=${SECONDS}
  stage_cpu=${cpu}
}
# Under CI a build tree goes once its stages pass (the release tree stays:
# the browser build takes its assets).
drop_tree() {
  if [ "${CI:-}" = "true" ]; then rm -rf "$1"; fi
}

bash scripts/setup.sh
stage_done setup

# The browser build's C libraries (Debian's sources built with emscripten,
# kept in a cache) need nothing of ours. On a cold machine they are mostly
# downloads and one-core configure scripts, so they build beside the desktop
# builds; the web stage waits for them (and counts their CPU seconds).
bash scripts/web/libraries.sh >"${web_libraries_log}" 2>&1 &
web_libraries=$!

prefix=""
if [ "${CI:-}" = "true" ]; then prefix="ci-"; fi
jobs=$(nproc)

# Headless and silent wherever the tests open SDL.
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# Sanitizer reports stop the run; leaks count as failures.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

build_and_test() {
  local preset="$1"
  echo "== ${preset}: configure and build"
  cmake --preset "${preset}" --graphviz="build/${preset}/graph/deps.dot" >/dev/null
  cmake --build --preset "${preset}" -j "${jobs}"
  stage_done "${preset} build"
  echo "== ${preset}: every include within its target's dependencies"
  python3 scripts/check_includes.py --source-dir . --build-dir "build/${preset}" --graph "build/${preset}/graph/deps.dot"
  echo "== ${preset}: tests"
  ctest --preset "${preset}" -j "${jobs}"
  stage_done "${preset} tests"
}

build_and_test "${prefix}release"
echo "== ${prefix}release: the tarball installs into a fresh prefix and its game plays"
bash scripts/install-check.sh "build/${prefix}release"
stage_done "install check"

build_and_test "${prefix}asan"
drop_tree "build/${prefix}asan"

echo "== fuzz targets"
bash scripts/fuzz.sh
stage_done fuzz
drop_tree build/fuzz

# The browser build, made with the release build's assets, and its test in a
# headless browser. Its libraries come from a cache after the first run.
echo "== web: build"
if ! wait "${web_libraries}"; then
  cat "${web_libraries_log}"
  echo "== web: the C libraries failed to build" >&2
  exit 1
fi
web_libraries=""
grep -v '^W: ' "${web_libraries_log}" || true
PENCATCH_WEB_PRESET="${prefix}release" bash scripts/web.sh --no-serve
stage_done "web build"
echo "== web: browser test"
bash scripts/web/test.sh
stage_done "web test"
