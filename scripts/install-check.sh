#!/usr/bin/env bash
# Packs an already built tree into its tarball (no compiling), unpacks it into
# a temporary prefix and plays one headless bot game with the installed game,
# started by its desktop entry's Exec line from another working folder with a
# clean environment: it must find its own assets and keep its save in the
# XDG data folder.
#   bash scripts/install-check.sh [BUILD_DIR]    (default: build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build="$(cd "${1:-build/release}" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "${work}"' EXIT
(cd "${build}" && cpack -G TGZ -B "${work}/package" >/dev/null)
mkdir -p "${work}/prefix" "${work}/home"
tar xzf "${work}"/package/pencatch-*.tar.gz -C "${work}/prefix" --strip-components=1
desktop="${work}/prefix/share/applications/pencatch.desktop"
for size in 48 64 128 256 512; do
  test -s "${work}/prefix/share/icons/hicolor/${size}x${size}/apps/pencatch.png" || { echo "install-check: no ${size} px icon" >&2; exit 1; }
done
exec_line="$(sed -n 's/^Exec=//p' "${desktop}")"
test -n "${exec_line}" || { echo "install-check: ${desktop} has no Exec line" >&2; exit 1; }
cd /
out="$(env -i HOME="${work}/home" XDG_DATA_HOME="${work}/home/data" PATH="${work}/prefix/bin:/usr/bin:/bin" \
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  ${exec_line} --headless --autoplay --games 1 --seed 1 --log 2>&1)" || { echo "${out}" >&2; echo "install-check: the installed game failed" >&2; exit 1; }
if grep -q "no sprite collections\|\[error\]" <<<"${out}"; then
  echo "${out}" >&2
  echo "install-check: the installed game did not find its assets" >&2
  exit 1
fi
grep -q "games played: 1" <<<"${out}" || { echo "${out}" >&2; exit 1; }
test -s "${work}/home/data/pencatch/prefs.json" || { echo "install-check: no save in the XDG data folder" >&2; exit 1; }
echo "install-check: the tarball installs and its game plays ($(grep -m1 'games played' <<<"${out}"))"
