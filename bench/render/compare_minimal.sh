#!/usr/bin/env bash
# The game's windowed figures beside the bare GL program's (minimal_gl), in
# one run, on all cores and on two (taskset -c 0,1, or the cores in
# $TWO_CORES), each the median of interleaved runs:
#   - a pen-catch frame drawn to the end (glFinish), and the part of it spent
#     waiting for GL, beside the bare frame (bench_pencatch);
#   - CPU time per frame of the whole process at 60 frames a second, pen
#     catch and cut food (frame_cpu.sh);
#   - start to first frame: a whole process run with --frames 1.
# SDL's offscreen driver on software GL unless SDL_VIDEODRIVER says otherwise.
#
# With $BEFORE naming a folder that holds another build's pencatch and
# bench_pencatch (say, copies made before a change, kept inside the build
# folder so they find its assets), that build runs interleaved with this one
# and its figures print beside them.
#
#   bash bench/render/compare_minimal.sh [build dir] [frames] [runs]
#   TWO_CORES=12,13 BEFORE=build/release/before bash bench/render/compare_minimal.sh build/release
set -euo pipefail
build=${1:-build/release}
frames=${2:-600}
runs=${3:-5}
here=$(cd "$(dirname "$0")" && pwd)
game=$build/src/app/pencatch
minimal=$build/bench/render/minimal_gl
bench=$build/bench/pencatch/bench_pencatch
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
before=${BEFORE:-}
for f in "$game" "$minimal" "$bench" ${before:+"$before/pencatch" "$before/bench_pencatch"}; do
  [ -x "$f" ] || { echo "missing $f (build first)" >&2; exit 2; }
done

# Runs the comparisons under the command given as arguments (none, or taskset).
one_setting() {
  "$@" python3 - "$game" "$minimal" "$bench" "$runs" "$before" <<'PY'
import json, statistics, subprocess, sys, tempfile, time
game, minimal, bench, runs, before = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4]), sys.argv[5]
# (label, bench program, its game frame's name): the minimal frame comes from this build's bench
benches = [("pen catch", bench)] + ([("pen catch, before", before + "/bench_pencatch")] if before else [])

frames = {label: [] for label, _ in benches}
frames["minimal GL"] = []
for _ in range(runs):
    for label, program in benches:
        wanted = "BM_WindowedGameFrame/" + ("|BM_MinimalGlFrame" if program == bench else "")
        out = subprocess.run([program, "--benchmark_filter=" + wanted, "--benchmark_format=json"],
                             capture_output=True, text=True, check=True).stdout
        for b in json.loads(out)["benchmarks"]:
            key = "minimal GL" if b["name"].startswith("BM_MinimalGlFrame") else label
            frames[key].append((b["real_time"], b.get("gpu_wait_ms", 0.0)))
print(f"frame drawn to the end, median of {runs} runs (ms)")
print(f"  {'':<28} {'frame':>8} {'GL wait':>8} {'/ minimal':>10}")
m = statistics.median(r[0] for r in frames["minimal GL"])
for label, rs in frames.items():
    f = statistics.median(r[0] for r in rs)
    print(f"  {label:<28} {f:>8.3f} {statistics.median(r[1] for r in rs):>8.3f} {f / m:>10.2f}")

programs = [("pen catch", game)] + ([("pen catch, before", before + "/pencatch")] if before else [])
programs.append(("minimal GL", minimal))
starts = {label: [] for label, _ in programs}
with tempfile.TemporaryDirectory() as data:
    for i in range(runs + 1):  # the first round warms the caches and is not counted
        for label, program in programs:
            folder = tempfile.mkdtemp(dir=data)
            t = time.monotonic()
            subprocess.run([program, "--frames", "1", "--data-dir", folder], check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            if i > 0:
                starts[label].append((time.monotonic() - t) * 1000)
sm = statistics.median(starts["minimal GL"])
print(f"start to first frame, whole process with --frames 1, median of {runs} runs (ms)")
for label, ts in starts.items():
    print(f"  {label:<28} {statistics.median(ts):>8.1f}   / minimal {statistics.median(ts) / sm:.2f}")
PY
}

cpus=$(nproc)
for setting in all "${TWO_CORES:-0,1}"; do
  echo "== ${setting/all/all $cpus} cores"
  run=()
  [ "$setting" = all ] || run=(taskset -c "$setting")
  one_setting "${run[@]}"
  games=("$game --bot-games pencatch" "$game --bot-games cutfood")
  [ -z "$before" ] || games+=("$before/pencatch --bot-games pencatch" "$before/pencatch --bot-games cutfood")
  "${run[@]}" bash "$here/../pencatch/frame_cpu.sh" "$frames" "$runs" "$minimal" "${games[@]}"
done
