#!/usr/bin/env bash
# Builds every libFuzzer target (clang, with the address and undefined-
# behaviour sanitizers), replays each one's seed inputs as tests, then fuzzes
# each for a short spell, side by side, so none of them rots. Long runs are
# made by hand, e.g.
#   build/fuzz/tests/fuzz/fuzz_mesh_slice -runs=10000000 -workers=4 -jobs=4 SCRATCH tests/fuzz/corpus/fuzz_mesh_slice
# PENCATCH_FUZZ_SECONDS sets the spell (default 15 s).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${PENCATCH_FUZZ_SECONDS:-15}"
jobs=$(nproc)
werror=OFF
if [ "${CI:-}" = "true" ]; then werror=ON; fi

# -O1 with line tables only, as libFuzzer advises: the stack traces keep their
# file and line, and it compiles in a fifth less CPU time than -O2 -g.
CC=clang-14 CXX=clang++-14 cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only -DNDEBUG" \
  -DPENCATCH_FUZZ=ON -DPENCATCH_TESTS=OFF -DPENCATCH_BENCH=OFF -DPENCATCH_WERROR="${werror}" >/dev/null
mapfile -t fuzzers < <(cd tests/fuzz && ls fuzz_*.cpp | sed 's/\.cpp$//')
cmake --build build/fuzz -j "${jobs}" --target "${fuzzers[@]}"
echo "== fuzz: seed inputs"
ctest --test-dir build/fuzz -j "${jobs}" --output-on-failure

echo "== fuzz: ${seconds} s each"
# New finds go to a scratch folder, never into the seed folders in git.
scratch=$(mktemp -d)
trap 'rm -rf "${scratch}"' EXIT
pids=()
for f in "${fuzzers[@]}"; do
  mkdir -p "${scratch}/${f}"
  args=(-max_total_time="${seconds}" -print_final_stats=1 "-artifact_prefix=${scratch}/${f}-")
  if [ -f "tests/fuzz/${f}.dict" ]; then args+=("-dict=tests/fuzz/${f}.dict"); fi
  seeds=()
  if [ -d "tests/fuzz/corpus/${f}" ]; then seeds=("tests/fuzz/corpus/${f}"); fi
  "build/fuzz/tests/fuzz/${f}" "${args[@]}" "${scratch}/${f}" "${seeds[@]}" >"${scratch}/${f}.log" 2>&1 &
  pids+=("$!")
done
failed=0
for i in "${!pids[@]}"; do
  f="${fuzzers[$i]}"
  if wait "${pids[$i]}"; then
    runs=$(grep -a -o 'number_of_executed_units: [0-9]*' "${scratch}/${f}.log" | tail -n 1 | awk '{print $2}')
    echo "fuzz: ${f}: ${runs:-?} runs, nothing found"
  else
    echo "fuzz: ${f} found a fault:"
    tail -n 60 "${scratch}/${f}.log"
    failed=1
  fi
done
exit "${failed}"
