#!/usr/bin/env bash
# Plays cut-food games in the real window under Xvfb, with mouse drags from
# outside the program (tools/window_player, cutfood mode), from a save whose
# best pen-catch count (PREF_HIGH_LEVEL 7) brings nine guests: the Cut food
# button on the title, a swipe down through the food for each guest (more
# for an equal-pieces request), the result screen and its button back to the
# title. The first game serves all nine guests; the second serves three and
# lets the clock run out on the rest. Then the screen is opened, from a save
# with all ten upgrades bought, in windows of other shapes (a 19.5:9 phone, a
# 4:3 tablet, a window 517 pixels wide, a wide window) for one picture each. The save file is printed before and after; screenshots
# and the logs go to the folder given (default /tmp/pencatch-cutfood).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/window.sh
out=${1:-/tmp/pencatch-cutfood}
build=build/release
cmake --build "$build" --target pencatch window_player >/dev/null
rm -rf "$out" && mkdir -p "$out/data"
cat >"$out/data/prefs.json" <<'JSON'
{"format": 1, "values": {"PREF_HIGH_LEVEL": {"int": 7}}}
JSON

start_xvfb :95 1000x1400

# Starts the game on the data folder; sets $game and $window.
start_game() {
  SDL_AUDIODRIVER=dummy "$build/src/app/pencatch" --seed "$1" --data-dir "$3" --log >"$out/$2.log" 2>&1 &
  game=$!
  find_game_window
}
stop_game() {
  kill "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
}

start_game 4 game "$out/data"
"$build/tools/window_player/window_player" "$window" cutfood "$out/full_" "$out/data/prefs.json" 9
"$build/tools/window_player/window_player" "$window" cutfood "$out/timeup_" "$out/data/prefs.json" 3
stop_game
echo "cuts and rows:"; grep -a "CutFood cut\|cut:\|result row\|result total\|CutFood end" "$out/game.log" || true

mkdir -p "$out/look-data"
cat >"$out/look-data/prefs.json" <<'JSON'
{"format": 1, "values": {"PREF_HIGH_LEVEL": {"int": 7}, "PREF_PLAY_TUTORIAL": {"int": 1}, "PREF_UPGRADE": {"int": 10}}}
JSON
for size in 750x1334 600x1300 900x1200 517x920 1000x700; do
  start_game 5 "look_$size" "$out/look-data"
  xdotool windowsize "$window" "${size%x*}" "${size#*x}"
  "$build/tools/window_player/window_player" "$window" cutfood-look "$out/look_$size.png" || echo "no request seen at $size"
  stop_game
done
