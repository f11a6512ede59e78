#!/usr/bin/env bash
# Plays one game in the real window under Xvfb, with clicks from outside the
# program: Play, a catch for each falling pen (as many as asked), then a pen
# left to drop, then the result button. Screenshots and the save file go to
# the folder given (default /tmp/pencatch-window).
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-/tmp/pencatch-window}
catches=${2:-3}
build=build/release
cmake --build "$build" --target pencatch window_player >/dev/null
rm -rf "$out" && mkdir -p "$out/data"

export DISPLAY=:93
Xvfb "$DISPLAY" -screen 0 900x1400x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $game $xvfb 2>/dev/null || true' EXIT
sleep 1
SDL_AUDIODRIVER=dummy "$build/src/app/pencatch" --seed 4 --data-dir "$out/data" >"$out/game.log" 2>&1 &
game=$!
for _ in $(seq 50); do
  window=$(xdotool search --name "Pen Catch" 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
"$build/tools/window_player/window_player" "$window" "$catches" "$out/"
sleep 0.5
echo "saved:"; cat "$out/data/prefs.json"
echo "analytics:"; cat "$out/data/analytics.jsonl"
