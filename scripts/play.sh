#!/usr/bin/env bash
# Sets up the machine, builds the game and starts it. With a display it opens
# the game's window; without one it plays headless. Extra arguments go to the
# game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target pencatch

args=("$@")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  extra=(--headless --autoplay)
  # Ten seconds of game time seldom see a game through: play a few whole games instead.
  case " ${args[*]} " in
    *" --games "* | *" --frames "* | *" --games="* | *" --frames="*) ;;
    *) extra+=(--games 5) ;;
  esac
  echo "play: no display found, playing headless with the bot (${extra[*]})"
  args=("${extra[@]}" "${args[@]}")
fi
exec ./build/release/src/app/pencatch "${args[@]}"
