#!/usr/bin/env bash
# Plays a cut-food game in the real window under Xvfb, with mouse drags from
# outside the program (tools/window_player, cutfood mode): the Cut food
# button on the title, a swipe down through the food for each guest (more for
# an equal-pieces request), the result screen and its button back to the
# title. The save file is printed before and after; screenshots and the log go
# to the folder given (default /tmp/pencatch-cutfood).
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-/tmp/pencatch-cutfood}
build=build/release
cmake --build "$build" --target pencatch window_player >/dev/null
rm -rf "$out" && mkdir -p "$out/data"

export DISPLAY=:95
Xvfb "$DISPLAY" -screen 0 900x1400x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $game $xvfb 2>/dev/null || true' EXIT
sleep 1
SDL_AUDIODRIVER=dummy "$build/src/app/pencatch" --seed 4 --data-dir "$out/data" --log >"$out/game.log" 2>&1 &
game=$!
for _ in $(seq 50); do
  window=$(xdotool search --name "Pen Catch" 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
"$build/tools/window_player/window_player" "$window" cutfood "$out/" "$out/data/prefs.json"
echo "cuts:"; grep -a "CutFood" "$out/game.log" || true
