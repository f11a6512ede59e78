#!/usr/bin/env bash
# Speaks the girl voices with espeak-ng and tidies them with sox: 44.1 kHz
# mono 16-bit, silence trimmed, peaks at -1 dB.
#   voices.sh OUTPUT_FOLDER   ->  OUTPUT_FOLDER/Girl/<word>.wav
set -euo pipefail
out="$1/Girl"
mkdir -p "$out"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

words=(
  "ball:Ball!"
  "change:Change!"
  "foul:Foul!"
  "fourball:Four ball!"
  "gameset:Game set!"
  "homerun:Home run!"
  "kickerout:Kicker out!"
  "out:Out!"
  "playball:Play ball!"
  "safe:Safe!"
  "strike:Strike!"
)
for entry in "${words[@]}"; do
  name="${entry%%:*}"
  text="${entry#*:}"
  espeak-ng -v en-us+f4 -s 165 -p 70 -a 180 -w "$tmp/$name.wav" "$text"
  sox "$tmp/$name.wav" -r 44100 -c 1 -b 16 "$out/$name.wav" silence 1 0.01 0.5% reverse silence 1 0.01 0.5% reverse norm -1
done
