#!/usr/bin/env bash
# Builds the release game and packs it: a tarball (bin/ and share/ under one
# top folder, to unpack into any prefix) and a .deb that installs under /usr
# with the runtime libraries as its dependencies. Both land in build/<preset>/.
#   bash scripts/package.sh [PRESET]     (default: release)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
bash scripts/setup.sh
cmake --preset "${preset}" >/dev/null
cmake --build --preset "${preset}" -j "${PENCATCH_JOBS:-4}" --target pencatch pencatch_sprites pencatch_icons
# The audio clips are made by their own targets; the default build makes them all.
cmake --build --preset "${preset}" -j "${PENCATCH_JOBS:-4}"
(cd "build/${preset}" && cpack -G "TGZ;DEB" >/dev/null)
ls -1 "build/${preset}"/pencatch-*.tar.gz "build/${preset}"/pencatch_*.deb
