#!/usr/bin/env bash
# The slicer and the triangulator beside their peers, in one run:
#   bash bench/slicer/run.sh [BUILD_DIR]     (default build/release)
# Exports the mesh, plane and polygons, installs the peers (manifold-3d and
# earcut, npm, into bench/slicer/peer/node_modules, only for this comparison),
# runs bench_slicer and the peers on the same files and prints both figures
# and the ratio.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$(cd "${1:-$here/../../build/release}" && pwd)"
for tool in node npm; do
  command -v "$tool" >/dev/null || { echo "run.sh: the peers need $tool (Node.js 18 or later with npm)" >&2; exit 1; }
done
data="$here/peer/data"
mkdir -p "$data"
"$build/bench/slicer/bench_slicer_export" "$data"
if [ ! -d "$here/peer/node_modules/manifold-3d" ] || [ ! -d "$here/peer/node_modules/earcut" ]; then
  (cd "$here/peer" && npm install --no-audit --no-fund --loglevel=error)
fi
SLICER_BENCH_DATA="$data" "$build/bench/slicer/bench_slicer" --benchmark_out="$data/ours.json" --benchmark_out_format=json
node "$here/peer/peer.mjs" "$data" "$data/ours.json"
