#!/usr/bin/env bash
# Sets up the machine, builds the game and runs every test: once in the
# release build, once more under AddressSanitizer and UndefinedBehaviorSanitizer,
# then every fuzz target over its seeds and for a short spell (scripts/fuzz.sh),
# then the browser build played in headless Chromium as on a phone. The
# release build is also packed, installed into a temporary prefix and played
# once from there (scripts/install-check.sh).
# Each build also checks that every file includes only headers of libraries
# its target depends on (scripts/check_includes.py). Under CI (CI=true)
# warnings are errors.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

prefix=""
if [ "${CI:-}" = "true" ]; then prefix="ci-"; fi
jobs=$(nproc)

# Headless and silent wherever the tests open SDL.
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
# Sanitizer reports stop the run; leaks count as failures.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

for build in release asan; do
  preset="${prefix}${build}"
  echo "== ${preset}: configure and build"
  cmake --preset "${preset}" --graphviz="build/${preset}/graph/deps.dot" >/dev/null
  cmake --build --preset "${preset}" -j "${jobs}"
  echo "== ${preset}: every include within its target's dependencies"
  python3 scripts/check_includes.py --source-dir . --build-dir "build/${preset}" --graph "build/${preset}/graph/deps.dot"
  echo "== ${preset}: tests"
  ctest --preset "${preset}" -j "${jobs}"
  if [ "${build}" = "release" ]; then
    echo "== ${preset}: the tarball installs into a fresh prefix and its game plays"
    bash scripts/install-check.sh "build/${preset}"
  fi
done

echo "== fuzz targets"
bash scripts/fuzz.sh

# The browser build, made with the release build's assets, and its test in a
# headless browser. Its libraries come from a cache after the first run.
echo "== web: build"
PENCATCH_WEB_PRESET="${prefix}release" bash scripts/web.sh --no-serve
echo "== web: browser test"
bash scripts/web/test.sh
