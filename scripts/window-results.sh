#!/usr/bin/env bash
# A result worth celebrating, in the real window under Xvfb: a save one game
# short of a total of 50 and with the fourth skin in use; Play, a catch, a pen
# left to drop (NEW BEST, the toast and "New skin unlocked!" on the result),
# the title with the Skin button's badge, the skin screen opened on the skin
# in use, a locked skin's preview, and the title again without the badge.
# Usage: window-results.sh [OUT] [WIDTH HEIGHT] (default /tmp/pencatch-results,
# 750 x 1334; 1400 800 makes it a wide window).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/window.sh
out=${1:-/tmp/pencatch-results}
width=${2:-750}
height=${3:-1334}
build=build/release
cmake --build "$build" --target pencatch window_player >/dev/null
rm -rf "$out" && mkdir -p "$out/data"
cat >"$out/data/prefs.json" <<'JSON'
{"format": 1, "values": {"IS_SKIN_UNLOCK_0": {"int": 1}, "IS_SKIN_UNLOCK_3": {"int": 1},
 "SELECT_SKIN_NO": {"int": 3}, "PREF_ALL_LEVEL": {"int": 49}, "PREF_HIGH_LEVEL": {"int": 1}}}
JSON

start_xvfb :96 1600x1400
SDL_AUDIODRIVER=dummy "$build/src/app/pencatch" --seed 4 --log --data-dir "$out/data" >"$out/game.log" 2>&1 &
game=$!
find_game_window
sleep 1
xdotool windowmove "$window" 0 0
xdotool windowsize "$window" "$width" "$height"
sleep 1.5
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "window: $WIDTH x $HEIGHT"
# A design point (750 x 1334, origin at the middle, y up), shown whole and centred.
px() { python3 -c "s = min($WIDTH / 750, $HEIGHT / 1334); print(int($WIDTH / 2 + ($1) * s), int($HEIGHT / 2 - ($2) * s))"; }
click() { xdotool mousemove --window "$window" $(px "$1" "$2") click 1; sleep "${3:-0.8}"; }
shot() { import -window "$window" "$out/$1.png"; echo "screenshot $out/$1.png"; }

# title.png, result.png (NEW BEST, the toast, the banner), again.png
"$build/tools/window_player/window_player" "$window" 1 "$out/" | grep -v "clicked for pen" || true
shot title_badge
click -125 -575 1.5                   # Skin
shot skin_screen_in_use
click -250 -320 1.2                   # skin 5, locked: a best of 19 pens
shot locked_preview
click -215 -590 1.2                   # Back
shot title_badge_seen
echo "saved:"; cat "$out/data/prefs.json"
