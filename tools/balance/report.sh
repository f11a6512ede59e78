#!/usr/bin/env bash
# The balance report: the player-model bot plays seeded games at three
# reaction speeds (pen catch) and three aim accuracies (cut food, at each
# guest count), and tools/balance/report.py turns the games' own log lines
# into build/balance/report.html with its plots. Same build, same GAMES:
# the same report, byte for byte.
#
#   bash tools/balance/report.sh [GAMES]      # GAMES per setting, default 200
#
# PENCATCH_BUILD picks the build folder (default build/release, else
# build/ci-release); BALANCE_OUT the output folder (default build/balance);
# BALANCE_JOBS the games run at once (default 4); BALANCE_SKIN_PLAYERS and
# BALANCE_SKIN_FRAMES how many median players are followed for their skins
# (default 20) and for how many frames (default an hour of play).
set -euo pipefail
cd "$(dirname "$0")/../.."
games=${1:-200}
case "$games" in '' | *[!0-9]* | 0) echo "report.sh: GAMES must be a positive whole number, not '$games'" >&2; exit 2 ;; esac
build=${PENCATCH_BUILD:-}
if [ -z "$build" ]; then
  build=build/release
  [ -x "$build/src/app/pencatch" ] || build=build/ci-release
fi
game="$build/src/app/pencatch"
[ -x "$game" ] || { echo "report.sh: no game at $game (build it first, or set PENCATCH_BUILD)" >&2; exit 1; }
out=${BALANCE_OUT:-build/balance}
jobs=${BALANCE_JOBS:-4}
# Debian's own Python, where python3-matplotlib lives (not one a version manager put first on PATH).
py=/usr/bin/python3
[ -x "$py" ] || py=python3
"$py" -c 'import matplotlib' 2>/dev/null || { echo "report.sh: python3-matplotlib is missing (bash scripts/setup.sh)" >&2; exit 1; }

# The settings. Reaction: the modelled person's median delay from deciding to
# tap to the finger down (a person's median is about 0.25 s). Aim: the spread
# of the cook's judged cut, in widths of the food (the bot's default 0.03).
reactions=(0.20 0.25 0.32)
aims=(0.015 0.03 0.06)
guests=(3 6 9)                  # cut-food guests come from the best count: 0-3, 4-6, 7 and more
best_for_guests=([3]=0 [6]=5 [9]=7)
pen_frames=36000                # a pen-catch game still on after 10 minutes of play is cut off
skin_players=${BALANCE_SKIN_PLAYERS:-20}
skin_frames=${BALANCE_SKIN_FRAMES:-216000}   # an hour of play for each player whose skins are followed

runs="$out/runs"
rm -rf "$runs" && mkdir -p "$runs"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

# One line per headless run: its name, its save to start from (best count or
# -), then its options.
list="$runs/list"
: >"$list"
for r in "${reactions[@]}"; do
  for ((i = 1; i <= games; i++)); do
    echo "pen_r${r}_$i - --seed $i --bot-reaction $r --bot-games pencatch --games 1 --frames $pen_frames" >>"$list"
  done
done
for a in "${aims[@]}"; do
  for g in "${guests[@]}"; do
    echo "cut_a${a}_g$g ${best_for_guests[$g]} --seed $g --bot-aim $a --bot-games cutfood --games $games --frames 0" >>"$list"
  done
done
for ((i = 1; i <= skin_players; i++)); do
  echo "skins_$i - --seed $((1000 + i)) --bot-games pencatch --frames $skin_frames" >>"$list"
done

play_one() {
  local name=$1 best=$2
  shift 2
  local data="$runs/$name.data"
  mkdir -p "$data"
  if [ "$best" != - ]; then
    printf '{"format": 1, "values": {"PREF_HIGH_LEVEL": {"int": %d}}}\n' "$best" >"$data/prefs.json"
  fi
  local rc=0
  "$game" --headless --autoplay --log --data-dir "$data" "$@" >"$runs/$name.out" 2>"$runs/$name.log" || rc=$?
  if [ "$rc" -ne 0 ]; then
    echo "report.sh: $name ended with exit code $rc (see $runs/$name.log)" >&2
    return 1
  fi
  rm -rf "$data"
}
export -f play_one
export game runs
echo "balance: $(wc -l <"$list") runs, $jobs at a time, with $game"
xargs -P "$jobs" -L 1 bash -c 'play_one "$@"' _ <"$list"

"$py" tools/balance/report.py --runs "$runs" --out "$out" --games "$games" \
  --reactions "${reactions[@]}" --aims "${aims[@]}" --guests "${guests[@]}" --skin-players "$skin_players" \
  --pen-frames "$pen_frames" --skin-frames "$skin_frames"
echo "balance: $out/report.html"
