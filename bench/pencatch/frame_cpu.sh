#!/usr/bin/env bash
# CPU time the windowed game uses per frame at its 60 frames per second: runs
# the real program in a window (SDL's offscreen driver on software GL unless
# SDL_VIDEODRIVER says otherwise) for a number of frames and reads its CPU
# time: the main thread's (where the game steps, submits GL and waits out the
# frame) from /proc while it runs, and the whole process's (software GL's
# drawing threads too) from getrusage when it ends. Runs each program given a
# few times, interleaved, and prints the median of each figure, so builds can
# be compared under the same conditions. A program may carry its own options
# ("build/release/src/app/pencatch --bot-games cutfood"); each run starts from
# a fresh data folder.
#
#   bash bench/pencatch/frame_cpu.sh [frames] [runs] program...
set -euo pipefail
frames=${1:-600}
runs=${2:-5}
shift 2 || true
programs=("$@")
[ ${#programs[@]} -gt 0 ] || programs=(build/release/src/app/pencatch)
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
python3 - "$frames" "$runs" "$data" "${programs[@]}" <<'PY'
import os, resource, shlex, statistics, subprocess, sys, tempfile, time
frames, runs, data, programs = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3], sys.argv[4:]
tick = os.sysconf("SC_CLK_TCK")
env = dict(os.environ)
env.setdefault("SDL_VIDEODRIVER", "offscreen")
env.setdefault("SDL_AUDIODRIVER", "dummy")

def one_run(program):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.monotonic()
    folder = tempfile.mkdtemp(dir=data)
    p = subprocess.Popen(shlex.split(program) + ["--frames", str(frames), "--seed", "1", "--autoplay", "--data-dir", folder],
                         env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    main_ticks = 0
    while p.poll() is None:
        try:
            with open(f"/proc/{p.pid}/task/{p.pid}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
            main_ticks = int(fields[11]) + int(fields[12])  # utime + stime
        except (OSError, IndexError, ValueError):
            pass
        time.sleep(0.02)
    wall = time.monotonic() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    process = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return wall, main_ticks / tick, process

results = {p: [] for p in programs}
for _ in range(runs):
    for p in programs:
        results[p].append(one_run(p))
print(f"{frames} frames, median of {runs} runs each")
print(f"{'program':<60} {'fps':>6} {'main thread ms/frame':>21} {'process ms/frame':>17}")
for p, rs in results.items():
    wall = statistics.median(r[0] for r in rs)
    main = statistics.median(r[1] for r in rs) * 1000 / frames
    proc = statistics.median(r[2] for r in rs) * 1000 / frames
    print(f"{p:<60} {frames / wall:>6.1f} {main:>21.3f} {proc:>17.3f}")
PY
