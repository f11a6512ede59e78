#!/usr/bin/env bash
# Visits the option dialog in the real window under Xvfb, with clicks and the
# Escape key from outside the program (tools/window_player, options mode):
# music and effects off and on (the save file printed after each), the
# language to the next one and back, the notice of a machine that cannot
# vibrate and its OK, Escape, then Play. Then the window is made wide
# and the dialog opened once more. Screenshots and the save go to the folder
# given (default /tmp/pencatch-options).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/window.sh
out=${1:-/tmp/pencatch-options}
build=build/release
cmake --build "$build" --target pencatch window_player >/dev/null
rm -rf "$out" && mkdir -p "$out/data"

start_xvfb :94 1600x1400
SDL_AUDIODRIVER=dummy "$build/src/app/pencatch" --seed 4 --data-dir "$out/data" --log >"$out/game.log" 2>&1 &
game=$!
find_game_window
echo "window: $(xdotool getwindowgeometry "$window" | tr '\n' ' ')"
"$build/tools/window_player/window_player" "$window" options "$out/" "$out/data/prefs.json"

# A wide window: the dialog stays whole and centred.
kill $game; wait $game 2>/dev/null || true
SDL_AUDIODRIVER=dummy "$build/src/app/pencatch" --seed 4 --data-dir "$out/data" >"$out/game-wide.log" 2>&1 &
game=$!
find_game_window
sleep 1
xdotool windowmove "$window" 0 0
xdotool windowsize "$window" 1400 800
sleep 1.5
echo "wide window: $(xdotool getwindowgeometry "$window" | tr '\n' ' ')"
"$build/tools/window_player/window_player" "$window" options "$out/wide_" "$out/data/prefs.json" >/dev/null
echo "log lines of the dialogs:"; grep -E "ダイアログ|OtherClose|DialogState" "$out/game.log" | head -20 || true
