#!/usr/bin/env bash
# The grades each cut-food bot gets, and how often the person runs out of
# time: plays GAMES seeded headless cut-food games with each bot at nine
# guests and prints the share of each grade, then plays GAMES games of the
# person (the default bot) with 3, 6 and 9 guests (the saved best pen count
# sets the guests) and prints how many ended by time-up. Each run is also
# checked: no cut graded after its game's end, the saved points rise by
# exactly the games' totals, no guest kind twice in a row, no warning or
# error line (a food or piece leaving the view is one). For percent cuts it
# also prints how far off each bot is by food: the easiest and hardest three,
# and the lemon and the ring cake.
#
#   bash bench/cutfood/bot_grades.sh [games, default 1000] [seed, default 21]
set -euo pipefail
games=${1:-1000}
seed=${2:-21}
program=${PENCATCH:-build/release/src/app/pencatch}
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

run() {  # bot, best pen count -> the log
  local data
  data=$(mktemp -d)
  printf '{"format": 1, "values": {"PREF_HIGH_LEVEL": {"int": %d}, "PREF_PLAY_TUTORIAL": {"int": 1}}}\n' "$2" >"$data/prefs.json"
  "$program" --headless --autoplay --bot "$1" --bot-games cutfood --games "$games" --seed "$seed" --log --data-dir "$data" 2>&1
  echo "saved points: $(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["values"].get("HAVE_POINT", {}).get("int", 0))' "$data/prefs.json")"
  rm -rf "$data"
}

summarise() {  # label
  python3 -c '
import re, sys
label = sys.argv[1]
text = sys.stdin.read()
problems = []
for line in text.splitlines():
    if line.startswith("[warning]") or line.startswith("[error]"):
        problems.append(line)
grades = {"PERFECT": 0, "EXCELLENT": 0, "GOOD": 0, "BAD": 0}
ended, late, totals, games, timeups, repeats = False, 0, 0, 0, 0, 0
guests, served, short = 0, 0, 0  # short: games that left guests unserved
game_points, last_kind, food = 0, None, "?"
errors = {}  # food -> |cut - asked| of its percent cuts
for line in text.splitlines():
    m = re.search(r"\] cut: guest (\d+) kind (\d+) asked (\S+) cut (\S+) grade (\w+) points (\d+)", line)
    if m:
        m = re.search(r"\] cut: guest (\d+) kind (\d+) asked \S+ cut \S+ grade (\w+) points (\d+)", line)
        asked, got = re.search(r"asked (\S+) cut (\S+)", line).groups()
        if not asked.startswith("pieces"): errors.setdefault(food, []).append(abs(int(got) - int(asked)))
        if ended: late += 1
        grades[m.group(3)] += 1
        game_points += int(m.group(4))
        served += 1
        kind = int(m.group(2))
        if kind == last_kind: repeats += 1
        last_kind = kind
        continue
    if "] food: " in line:
        food = line.split("] food: ")[1].strip()
    elif "] CutFood start:" in line:
        ended, game_points, served = False, 0, 0
        guests = int(re.search(r"guests (\d+)", line).group(1))
    elif "] TimeUpEnd" in line:
        timeups += 1
        last_kind = None  # the guest waiting next was made, never served
    elif m := re.search(r"\] CutFood end: score (\d+)", line):
        ended = True
        games += 1
        if served < guests: short += 1
        totals += int(m.group(1))
        if int(m.group(1)) != game_points: problems.append(f"game {games}: cuts add to {game_points}, total {m.group(1)}")
saved = int(re.search(r"saved points: (\d+)", text).group(1))
if saved != totals: problems.append(f"saved points {saved}, game totals {totals}")
if late: problems.append(f"{late} cuts graded after their game ended")
if repeats: problems.append(f"{repeats} guests of the kind just served")
cuts = sum(grades.values())
share = ", ".join(f"{g} {100.0 * n / max(cuts, 1):.1f}%" for g, n in grades.items())
print(f"{label}: {games} games, {cuts} cuts: {share}; time-ups {timeups}, games left with guests unserved {short} ({100.0 * short / max(games, 1):.1f}%)")
means = sorted((sum(v) / len(v), f) for f, v in errors.items() if v)
if means:
    show = means[:3] + [x for x in means if x[1] in ("Lemon", "Baumkuchen")] + means[-3:]
    seen = []
    for x in show:
        if x not in seen: seen.append(x)
    print("  mean |cut - asked| by food: " + ", ".join(f"{f} {e:.1f}" for e, f in sorted(seen)))
for p in problems[:5]: print("  PROBLEM", p)
if problems: print(f"  {len(problems)} problems")
' "$1"
}

for bot in player perfect; do run "$bot" 7 | summarise "$bot, 9 guests"; done
for level in 3 6; do run player "$level" | summarise "player, $(( level == 3 ? 3 : 6 )) guests"; done
