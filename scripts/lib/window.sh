# Shared by the scripts/window-*.sh scripts, which play the game in a real
# window under Xvfb with input from outside the program. Source it after cd'ing
# to the repository.

# start_xvfb DISPLAY WIDTHxHEIGHT: a virtual screen of that size, exported as
# DISPLAY; it and the game in $game are stopped when the script exits.
start_xvfb() {
  export DISPLAY=$1
  Xvfb "$DISPLAY" -screen 0 "$2x24" >/dev/null 2>&1 &
  xvfb=$!
  game=${game:-}
  trap 'kill $game $xvfb 2>/dev/null || true' EXIT
  sleep 1
}

# find_game_window [TENTHS]: sets $window to the game's window, waiting up to
# TENTHS tenths of a second (default 50) for it to open; empty if it never did.
find_game_window() {
  window=
  for _ in $(seq "${1:-50}"); do
    window=$(xdotool search --name "Pen Catch" 2>/dev/null | head -1 || true)
    [ -n "$window" ] && return 0
    sleep 0.1
  done
}
