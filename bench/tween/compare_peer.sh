#!/usr/bin/env bash
# Our easing curves beside the easing-functions npm package in node, on the
# same 1,024 inputs (0..1): per curve our ns per call (Google Benchmark,
# BM_Curve/<name>, the curve known at the call site; and with the type known
# only at run time), the peer's ns per call, the ratio ours / peer, and the
# largest difference between the two curves' values.
#
#   bash bench/tween/compare_peer.sh [build folder, default build/release]
#
# The peer is installed into bench/tween/peer/node_modules (not committed) by
# npm from peer/package.json. Six of our curves have no counterpart in the
# peer (spring, punch and the powerful and feeble backs): they are timed
# against the peer curve of the same form, and their values are not compared.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="${1:-$root/build/release}"
bench="$build/bench/tween/bench_tween"
values="$build/bench/tween/ease_values"
[ -x "$bench" ] && [ -x "$values" ] || { echo "compare_peer: build bench_tween and ease_values first ($build)" >&2; exit 1; }
command -v node >/dev/null || { echo "compare_peer: node is needed (apt-get install nodejs npm)" >&2; exit 1; }

if [ ! -d "$here/peer/node_modules/easing-functions" ]; then
  (cd "$here/peer" && npm install --no-audit --no-fund --no-package-lock --loglevel=error)
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$values" > "$work/ours_values.jsonl"
"$bench" --benchmark_filter='BM_Curve' --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_format=json --benchmark_min_time=0.1 > "$work/ours_bench.json" 2>/dev/null

python3 - "$work" "$here/peer/time_peer.js" <<'PY'
import json, subprocess, sys
work, peer_script = sys.argv[1], sys.argv[2]
lines = [json.loads(l) for l in open(f"{work}/ours_values.jsonl")]
inputs = lines[0]["inputs"]
ours_values = {l["name"]: l["values"] for l in lines[1:]}

groups = {"Quad": "Quadratic", "Cubic": "Cubic", "Quart": "Quartic", "Quint": "Quintic", "Sine": "Sinusoidal",
          "Expo": "Exponential", "Circ": "Circular", "Bounce": "Bounce", "Back": "Back", "Elastic": "Elastic"}
# Ours without a counterpart: the peer curve of the same form.
stand_ins = {"spring": "Elastic.Out", "punch": "Elastic.Out",
             "easeOutBackPowerful": "Back.Out", "easeInBackPowerful": "Back.In",
             "easeOutBackFeeble": "Back.Out", "easeInBackFeeble": "Back.In"}
curves = {}
for name in ours_values:
    if name == "linear":
        curves[name] = "Linear"
    elif name in stand_ins:
        curves[name] = stand_ins[name]
    else:
        for kind in ("InOut", "In", "Out"):
            if name.startswith("ease" + kind) and name[4 + len(kind):] in groups:
                curves[name] = f"{groups[name[4 + len(kind):]]}.{kind}"
                break
json.dump({"inputs": inputs, "curves": curves}, open(f"{work}/request.json", "w"))
peer = json.loads(subprocess.run(["node", peer_script, f"{work}/request.json"], check=True,
                                 capture_output=True, text=True).stdout)

bench = json.load(open(f"{work}/ours_bench.json"))
def ns_per_call(prefix):
    out = {}
    for b in bench["benchmarks"]:
        if b.get("aggregate_name") != "median" or not b["run_name"].startswith(prefix):
            continue
        name = b["run_name"][len(prefix):].split("/")[0]
        per_iteration = b["real_time"] * {"ns": 1, "us": 1e3, "ms": 1e6}[b["time_unit"]]
        out[name] = per_iteration / len(inputs)
    return out
ours = ns_per_call("BM_Curve/")
runtime = ns_per_call("BM_CurveByRuntimeType/")

print(f"{len(inputs)} inputs in 0..1; ns per call (median); ratio = ours / peer (below 1: ours faster)")
print(f"{'curve':<20} {'peer curve':<17} {'ours ns':>8} {'run-time type':>13} {'node ns':>8} {'ratio':>6}  values")
slower = []
for name in ours_values:
    p = peer[name]
    ratio = ours[name] / p["ns"]
    if ratio > 1.0:
        slower.append(name)
    if name in stand_ins:
        note = "not compared (no such curve in the peer)"
    else:
        diff = max(abs(a - b) for a, b in zip(ours_values[name], p["values"]))
        note = f"max diff {diff:.2g}" + ("  FORMULA DIFFERS" if diff > 1e-5 else "")
    print(f"{name:<20} {p['peer']:<17} {ours[name]:>8.2f} {runtime[name]:>13.2f} {p['ns']:>8.2f} {ratio:>6.2f}  {note}")
print("every curve at least as fast as the peer" if not slower else "slower than the peer: " + ", ".join(slower))
PY
