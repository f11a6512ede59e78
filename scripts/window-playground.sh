#!/usr/bin/env bash
# Tries the debug playground in the real window under Xvfb, with mouse and
# keyboard from outside the program (xdotool): --debug, the title's debug
# button, the stick dragged to roll the ball, the action button to dash, a
# name typed with a forbidden word in it (removed when confirmed), S for a
# screenshot, Escape back to the title. Pictures of each step (taken from
# the X server) and the game's data folder go to the folder given (default
# /tmp/pencatch-playground).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/window.sh
out=${1:-/tmp/pencatch-playground}
build=build/release
cmake --build "$build" --target pencatch >/dev/null
rm -rf "$out" && mkdir -p "$out/data"

start_xvfb :94 900x1400
SDL_AUDIODRIVER=dummy "$build/src/app/pencatch" --debug --log --seed 4 --data-dir "$out/data" >"$out/game.log" 2>&1 &
game=$!
find_game_window
[ -n "$window" ] || { echo "no window"; exit 1; }
sleep 1.5
eval "$(xdotool getwindowgeometry --shell "$window")"  # WIDTH HEIGHT
# Design units (750 x 1334, origin at the middle, y up) to window pixels.
px() { awk -v x="$1" -v w="$WIDTH" 'BEGIN { printf "%d", (x + 375) / 750 * w }'; }
py() { awk -v y="$2" -v h="$HEIGHT" 'BEGIN { printf "%d", (667 - y) / 1334 * h }'; }
move() { xdotool mousemove --window "$window" "$(px "$1" "$2")" "$(py "$1" "$2")"; }
shot() { import -window "$window" "$out/$1.png"; }

shot 1-title
move -300 590 && xdotool click 1           # the debug button
sleep 1.5 && shot 2-playground
move -230 -520 && xdotool mousedown 1       # the stick: up and to the right
for step in 1 2 3 4 5 6; do
  move $((-230 + step * 12)) $((-520 + step * 15)); sleep 0.05
done
sleep 0.6 && shot 3-rolling
xdotool mouseup 1
sleep 0.3
move 230 -520 && xdotool click 1            # the action button: a dash
sleep 0.4 && shot 4-dash
move -150 -392 && xdotool click 1           # the name field
sleep 0.3 && xdotool type --delay 60 "Tomobakaro"
sleep 0.3 && shot 5-typing
xdotool key Return
sleep 0.5 && shot 6-name-saved
xdotool key --window "$window" s            # the screenshot key
sleep 0.5
xdotool key --window "$window" Escape       # back to the title
sleep 1.5 && shot 7-back-at-title
echo "log:"; grep -E "playground|screenshot|Screenshot" "$out/game.log" || true
echo "saved:"; cat "$out/data/prefs.json"; echo
ls -l "$out/data"
