#!/usr/bin/env bash
# Our tween package beside @tweenjs/tween.js 25 in node, stepping 10,000
# position tweens over mixed curves: ROUNDS interleaved runs (ours, then the
# peer, and again), each side's median of the rounds, and the ratio.
#
#   bash bench/tween/compare_tweens.sh [build folder, default build/release] [ROUNDS, default 7]
#
# The peer is installed into bench/tween/peer/node_modules (not committed) by
# npm from peer/package.json, as compare_peer.sh does.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${1:-$root/build/release}"
rounds="${2:-7}"
bench="$build/bench/tween/bench_tween"
[ -x "$bench" ] || { echo "compare_tweens: build bench_tween first ($build)" >&2; exit 1; }
command -v node >/dev/null || { echo "compare_tweens: node is needed (apt-get install nodejs npm)" >&2; exit 1; }
if [ ! -d "$here/peer/node_modules/@tweenjs/tween.js" ]; then
  (cd "$here/peer" && npm install --no-audit --no-fund --no-package-lock --loglevel=error)
fi

ours=()
peer=()
for ((r = 1; r <= rounds; r++)); do
  ours+=("$("$bench" --benchmark_filter='^BM_StepTenThousandPositionTweens$' --benchmark_min_time=0.3 \
    --benchmark_format=json 2>/dev/null | python3 -c 'import json,sys; b=json.load(sys.stdin)["benchmarks"][0]; print(b["real_time"] * {"ns":1e-3,"us":1,"ms":1e3}[b["time_unit"]])')")
  peer+=("$(node "$here/peer/time_tweens.js" 10000 | python3 -c 'import json,sys; print(json.load(sys.stdin)["us_per_step"])')")
done
python3 - "${ours[*]}" "${peer[*]}" <<'PY'
import statistics, sys
ours = [float(x) for x in sys.argv[1].split()]
peer = [float(x) for x in sys.argv[2].split()]
print("10,000 position tweens over 22 curves, one step; us per step, interleaved rounds")
print("ours:      " + " ".join(f"{x:8.1f}" for x in ours))
print("tween.js:  " + " ".join(f"{x:8.1f}" for x in peer))
mo, mp = statistics.median(ours), statistics.median(peer)
print(f"median ours {mo:.1f} us, tween.js {mp:.1f} us: ours {mp / mo:.1f}x faster (best against best {min(peer) / min(ours):.1f}x)")
PY
