#!/usr/bin/env bash
# Records games played in the real window under Xvfb, with clicks and drags
# from outside the program (xdotool, through tools/window_player), then
# replays each recording headless and compares: the save file and the last
# frame, pixel for pixel. One pen-catch game, then one cut-food game from a
# save that brings three guests. Everything lands in the folder given
# (default /tmp/pencatch-record): the recordings (*.replay), the saves, and
# the last frames of the window and of the replay.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/window.sh
out=${1:-/tmp/pencatch-record}
build=build/release
cmake --build "$build" --target pencatch window_player >/dev/null
rm -rf "$out" && mkdir -p "$out"

# Tall enough for the whole 750 x 1334 screen: the headless replay has that one.
start_xvfb :96 1000x1700

# record NAME SEED FRAMES PLAYER-ARGS...: plays in the window until FRAMES,
# driven by window_player, then replays headless and compares.
record() {
  local name=$1 seed=$2 frames=$3
  shift 3
  mkdir -p "$out/$name-window" "$out/$name-replay"
  if [ -f "$out/$name-start.json" ]; then
    cp "$out/$name-start.json" "$out/$name-window/prefs.json"
    cp "$out/$name-start.json" "$out/$name-replay/prefs.json"
  fi
  SDL_AUDIODRIVER=dummy "$build/src/app/pencatch" --seed "$seed" --frames "$frames" --data-dir "$out/$name-window" \
    --record "$out/$name.replay" --screenshot "$frames:$out/$name-window.png" >"$out/$name-window.log" 2>&1 &
  game=$!
  find_game_window
  "$build/tools/window_player/window_player" "$window" "$@" >"$out/$name-player.log" 2>&1 || true
  wait "$game"
  game=
  SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen "$build/src/app/pencatch" --headless --script "$out/$name.replay" \
    --data-dir "$out/$name-replay" --screenshot "$frames:$out/$name-replay.png" >"$out/$name-replay.log" 2>&1 || { cat "$out/$name-replay.log"; status=1; }
  echo "== $name: $(grep -c ' down ' "$out/$name.replay") touches recorded over $(sed -n 's/^frames //p' "$out/$name.replay") frames"
  echo "saved in the window:"; cat "$out/$name-window/prefs.json"
  if cmp -s "$out/$name-window/prefs.json" "$out/$name-replay/prefs.json"; then echo "replay: the same save"; else echo "replay: the save DIFFERS"; status=1; fi
  if cmp -s "$out/$name-window.png" "$out/$name-replay.png"; then echo "replay: the same last frame"; else echo "replay: the last frame DIFFERS"; status=1; fi
}

status=0
record pencatch 4 1500 2 "$out/pencatch_"
cat >"$out/cutfood-start.json" <<'JSON'
{"format": 1, "values": {"PREF_HIGH_LEVEL": {"int": 7}}}
JSON
record cutfood 4 2400 cutfood "$out/cutfood_" "$out/cutfood-window/prefs.json" 3
exit $status
