#!/usr/bin/env bash
# Plays one game in the real window under Xvfb, with clicks from outside the
# program: Play, a catch for each falling pen (as many as asked), then a pen
# left to drop, then the result button. Screenshots and the save file go to
# the folder given (default /tmp/pencatch-window).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/window.sh
out=${1:-/tmp/pencatch-window}
catches=${2:-3}
build=build/release
cmake --build "$build" --target pencatch window_player >/dev/null
rm -rf "$out" && mkdir -p "$out/data"

start_xvfb :93 900x1400
SDL_AUDIODRIVER=dummy "$build/src/app/pencatch" --seed 4 --data-dir "$out/data" >"$out/game.log" 2>&1 &
game=$!
find_game_window
"$build/tools/window_player/window_player" "$window" "$catches" "$out/"
sleep 0.5
echo "saved:"; cat "$out/data/prefs.json"
echo "analytics:"; cat "$out/data/analytics.jsonl"
