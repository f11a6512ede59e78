#!/usr/bin/env bash
# The counts the bot reaches, per play setting: plays GAMES seeded headless
# games with each setting and prints the median, the 90th percentile and the
# best count.
#
#   bash bench/pencatch/bot_counts.sh [games, default 1000] [seed, default 21]
set -euo pipefail
games=${1:-1000}
seed=${2:-21}
program=${PENCATCH:-build/release/src/app/pencatch}
for bot in player perfect; do
  data=$(mktemp -d)
  "$program" --headless --autoplay --bot "$bot" --games "$games" --seed "$seed" --data-dir "$data" |
    python3 -c '
import re, sys
bot = sys.argv[1]
counts = sorted(int(c) for c in re.findall(r"^game \d+ over: count (\d+)", sys.stdin.read(), re.M))
n = len(counts)
p90 = counts[-(-9 * n // 10) - 1]  # nearest rank
median = (counts[(n - 1) // 2] + counts[n // 2]) / 2
print(f"{bot:<8} {n} games: median {median:g}, 90th percentile {p90}, best {counts[-1]}, mean {sum(counts) / n:.2f}")
' "$bot"
  rm -rf "$data"
done
