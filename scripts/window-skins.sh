#!/usr/bin/env bash
# The skin-select screen played in the real window under Xvfb, with clicks and
# drags from outside the program (xdotool), as a new player and then with a
# save whose running total is 50. Screenshots, logs and the saves go to the
# folder given (default /tmp/pencatch-skins).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/window.sh
out=${1:-/tmp/pencatch-skins}
build=build/release
cmake --build "$build" --target pencatch >/dev/null
rm -rf "$out" && mkdir -p "$out/new" "$out/total50"

start_xvfb :94 900x1400

start() {  # data folder, log name
  SDL_AUDIODRIVER=dummy "$build/src/app/pencatch" --seed 4 --log --data-dir "$1" >"$out/$2.log" 2>&1 &
  game=$!
  find_game_window 100
  eval "$(xdotool getwindowgeometry --shell "$window")"
  sleep 1.5  # the start fade
}
stop() { kill "$game" 2>/dev/null || true; wait "$game" 2>/dev/null || true; }
# A design point (750 x 1334, origin at the middle, y up) in window pixels.
px() { echo $(( (${1} + 375) * WIDTH / 750 )) $(( (667 - ${2}) * HEIGHT / 1334 )); }
click() { xdotool mousemove --window "$window" $(px "$1" "$2") click 1; sleep "${3:-0.6}"; }
shot() { import -window "$window" "$out/$1.png"; echo "screenshot $out/$1.png"; }
# A drag from one design point by dx over n steps of 16 ms, then let go.
drag() {
  xdotool mousemove --window "$window" $(px "$1" "$2") mousedown 1
  local i
  for i in $(seq 1 "$4"); do
    xdotool mousemove --window "$window" $(px $(( $1 + $3 * i / $4 )) "$2"); sleep 0.016
  done
  xdotool mouseup 1
}

echo "== a new player"
start "$out/new" new
shot 01_title
click -125 -575 1.0                     # Skin
shot 02_skin_screen_new
click 0 -70 1.2                       # skin 1: locked, Total 50
shot 03_locked_pick_preview
drag 200 -70 -330 8; sleep 0.05        # a fling to the left
shot 04_fling_under_way
sleep 1.5
shot 05_fling_at_rest_end
drag -200 -70 300 10; sleep 0.12       # pulled right past the start
shot 06_over_scroll
sleep 1.5
shot 07_sprung_back
click -215 -590 1.0                   # back to the title
shot 08_title_after_locked_pick
stop
cp "$out/new/prefs.json" "$out/new_prefs.json" 2>/dev/null || true

echo "== a save with a total of 50"
cat >"$out/total50/prefs.json" <<'JSON'
{
  "format": 1,
  "values": {
    "PREF_ALL_LEVEL": {"int": 50},
    "PREF_HIGH_LEVEL": {"int": 12}
  }
}
JSON
start "$out/total50" total50
click -125 -575 1.0                     # Skin
shot 09_skin_screen_total50
click 0 -70 1.2                       # skin 1, now unlocked
shot 10_unlocked_pick
xdotool key --window "$window" Escape; sleep 1.0   # the back key
shot 11_title_new_hand
click 0 -440 2.5                      # Play
shot 12_game_new_hand
stop
echo "== restart"
start "$out/total50" restart
shot 13_title_after_restart
stop
echo "saved:"; cat "$out/total50/prefs.json"
grep -h "スキン保存\|キャラ番号" "$out"/*.log || true
