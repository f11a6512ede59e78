#!/usr/bin/env bash
# Plays a tiny balance report twice and checks the two are the same bytes
# (the page and every plot), that the page carries the games' own figures,
# and that a bad game count is refused.
set -euo pipefail
source_dir=$1 build=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
cd "$source_dir"
run() {
  PENCATCH_BUILD="$build" BALANCE_OUT="$work/$1" BALANCE_SKIN_PLAYERS=1 BALANCE_SKIN_FRAMES=7200 \
    bash tools/balance/report.sh 2 >"$work/$1.out" 2>&1 || { cat "$work/$1.out"; exit 1; }
}
run a
run b
fail=0
for f in "$work"/a/*.html "$work"/a/*.png; do
  cmp -s "$f" "$work/b/${f##*/}" || { echo "differs between the runs: ${f##*/}"; fail=1; }
done
plots=$(ls "$work"/a/*.png | wc -l)
[ "$plots" -eq 6 ] || { echo "expected the 6 plots, found $plots"; fail=1; }
for img in $(grep -o 'src="[^"]*"' "$work/a/report.html" | cut -d'"' -f2); do
  [ -s "$work/a/$img" ] || { echo "the page shows $img, which is not there"; fail=1; }
done
# Two games per reaction speed, and the cut-food rows for every aim and guest count.
grep -q '<td>0.25 s</td><td>2</td>' "$work/a/report.html" || { echo "no pen-catch row of 2 games at 0.25 s"; fail=1; }
rows=$(grep -c '<tr><td>0\.0[0-9]*</td><td>[369]</td><td>2</td>' "$work/a/report.html" || true)
[ "$rows" -eq 9 ] || { echo "expected 9 cut-food rows of 2 games, found $rows"; fail=1; }
# The counts the page gives are the games' own: the median of the logs' game-over lines.
for r in 0.20 0.25 0.32; do
  counts=$(cat "$work"/a/runs/pen_r${r}_*.log | sed -n 's/.*autoplay: game over at \([0-9]*\)$/\1/p' | sort -n | tr '\n' ' ')
  grep -q "<td>$r s</td><td>2</td><td>$(echo $counts | awk '{printf "%.1f", ($1+$2)/2}')</td>" "$work/a/report.html" ||
    { echo "reaction $r: the page's median count is not that of the games ($counts)"; fail=1; }
done
code=0
PENCATCH_BUILD="$build" BALANCE_OUT="$work/bad" bash tools/balance/report.sh 0 >/dev/null 2>&1 || code=$?
[ "$code" -eq 2 ] || { echo "GAMES 0 gave exit code $code, not 2"; fail=1; }
exit $fail
