#!/usr/bin/env bash
# The game's windowed figures beside the bare GL program's (minimal_gl), in
# one run, on all cores and on two (taskset -c 0,1), each the median of
# interleaved runs:
#   - a pen-catch frame drawn to the end (glFinish), and the part of it spent
#     waiting for GL, beside the bare frame (bench_pencatch);
#   - CPU time per frame of the whole process at 60 frames a second, pen
#     catch and cut food (frame_cpu.sh);
#   - start to first frame: a whole process run with --frames 1.
# SDL's offscreen driver on software GL unless SDL_VIDEODRIVER says otherwise.
#
#   bash bench/render/compare_minimal.sh [build dir] [frames] [runs]
set -euo pipefail
build=${1:-build/release}
frames=${2:-600}
runs=${3:-5}
here=$(cd "$(dirname "$0")" && pwd)
game=$build/src/app/pencatch
minimal=$build/bench/render/minimal_gl
bench=$build/bench/pencatch/bench_pencatch
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
for f in "$game" "$minimal" "$bench"; do [ -x "$f" ] || { echo "missing $f (build first)" >&2; exit 2; }; done

# Runs the comparisons under the command given as arguments (none, or taskset).
one_setting() {
  "$@" python3 - "$game" "$minimal" "$bench" "$runs" <<'PY'
import json, statistics, subprocess, sys, tempfile, time
game, minimal, bench, runs = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])

frames = {"BM_WindowedGameFrame": [], "BM_MinimalGlFrame": []}
for _ in range(runs):
    out = subprocess.run([bench, "--benchmark_filter=BM_WindowedGameFrame/|BM_MinimalGlFrame",
                          "--benchmark_format=json"], capture_output=True, text=True, check=True).stdout
    for b in json.loads(out)["benchmarks"]:
        frames[b["name"].split("/")[0]].append((b["real_time"], b.get("gpu_wait_ms", 0.0)))
print(f"frame drawn to the end, median of {runs} runs (ms)")
print(f"  {'':<28} {'frame':>8} {'GL wait':>8}")
for name, label in (("BM_WindowedGameFrame", "pen catch"), ("BM_MinimalGlFrame", "minimal GL")):
    rs = frames[name]
    print(f"  {label:<28} {statistics.median(r[0] for r in rs):>8.3f} {statistics.median(r[1] for r in rs):>8.3f}")
g = statistics.median(r[0] for r in frames["BM_WindowedGameFrame"])
m = statistics.median(r[0] for r in frames["BM_MinimalGlFrame"])
print(f"  ratio game / minimal: {g / m:.2f}")

starts = {game: [], minimal: []}
with tempfile.TemporaryDirectory() as data:
    for i in range(runs + 1):  # the first round warms the caches and is not counted
        for program in (game, minimal):
            folder = tempfile.mkdtemp(dir=data)
            t = time.monotonic()
            subprocess.run([program, "--frames", "1", "--data-dir", folder], check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            if i > 0:
                starts[program].append((time.monotonic() - t) * 1000)
sg, sm = statistics.median(starts[game]), statistics.median(starts[minimal])
print(f"start to first frame, whole process with --frames 1, median of {runs} runs (ms)")
print(f"  pen catch {sg:.1f}   minimal GL {sm:.1f}   ratio {sg / sm:.2f}")
PY
}

cpus=$(nproc)
for setting in all 0,1; do
  echo "== ${setting/all/all $cpus} cores"
  run=()
  [ "$setting" = all ] || run=(taskset -c "$setting")
  one_setting "${run[@]}"
  "${run[@]}" bash "$here/../pencatch/frame_cpu.sh" "$frames" "$runs" "$minimal" "$game --bot-games pencatch" \
    "$game --bot-games cutfood"
done
