#!/usr/bin/env bash
# Builds the game for phone browsers (WebAssembly) into build/web/ and serves
# it: one page (index.html), its script, the wasm and the packed assets.
#
#   bash scripts/web.sh [--no-serve] [--host ADDRESS] [--port N]
#
# --no-serve     build only
# --host ADDRESS listen there instead of 127.0.0.1 (0.0.0.0: every network of
#                this machine, so a phone on the same network can open it)
# --port N       default 8080
#
# The C libraries are built once with emscripten from Debian's source
# packages and kept in a cache (scripts/web/libraries.sh); the sprites and
# sounds are the desktop build's, which this script builds first.
set -euo pipefail
# Whatever stops the script says where.
trap 'echo "web: failed (exit $?) at line $LINENO: $BASH_COMMAND" >&2' ERR
cd "$(dirname "$0")/.."
serve=1 host=127.0.0.1 port=8080
while [ $# -gt 0 ]; do
  case "$1" in
    --no-serve) serve=0 ;;
    --host) host=$2; shift ;;
    --port) port=$2; shift ;;
    *) echo "web: unknown option $1 (see the top of $0)" >&2; exit 2 ;;
  esac
  shift
done

bash scripts/setup.sh
export NODE_PATH=/usr/share/nodejs CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}

# The desktop build makes the sprites and sounds the page packs
# (PENCATCH_WEB_PRESET: the desktop preset to take them from).
preset=${PENCATCH_WEB_PRESET:-release}
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target pencatch_sprites pencatch_guest_portraits pencatch_sounds | tail -3

# The page's assets: the sprites as they are; the sounds as 4-bit IMA ADPCM
# WAV, a quarter of the download, which the game's decoder reads as it reads
# plain WAV.
assets=build/web-assets
mkdir -p "$assets"
rm -rf "$assets/sprites" && cp -r "build/$preset/assets/sprites" "$assets/sprites"
(cd "build/$preset/assets/audio" && find . -name '*.wav') | while read -r clip; do
  from="build/$preset/assets/audio/$clip" to="$assets/audio/$clip"
  if [ ! -f "$to" ] || [ "$from" -nt "$to" ]; then
    mkdir -p "$(dirname "$to")"
    sox "$from" -e ima-adpcm "$to"
  fi
done

prefix=$(bash scripts/web/libraries.sh | tail -1)
sysroot=$(em-config CACHE)/sysroot

# Another library build means a fresh configure: CMake keeps what it found.
if [ "$(cat build/web-cmake/libraries-prefix 2>/dev/null)" != "$prefix" ]; then rm -rf build/web-cmake; fi
mkdir -p build/web-cmake && echo "$prefix" >build/web-cmake/libraries-prefix

werror=OFF
if [ "${CI:-}" = "true" ]; then werror=ON; fi
EM_PKG_CONFIG_PATH="$prefix/lib/pkgconfig" emcmake cmake -S . -B build/web-cmake -G Ninja \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS=-sUSE_SDL=0 \
  "-DCMAKE_CXX_FLAGS=-sUSE_SDL=0 -Wno-deprecated-experimental-coroutine" \
  -DCMAKE_EXE_LINKER_FLAGS=-sUSE_SDL=0 -DPENCATCH_TESTS=OFF -DPENCATCH_BENCH=OFF -DPENCATCH_WERROR=$werror \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
  -DOPENAL_LIBRARY=openal -DOPENAL_INCLUDE_DIR="$sysroot/include/AL" \
  -DPENCATCH_WEB_ASSETS="$PWD/$assets" >/dev/null
cmake --build build/web-cmake --target pencatch -j "$(nproc)"

rm -rf build/web && mkdir -p build/web
cp build/web-cmake/src/app/index.{html,js,wasm,data} build/web/
echo "web: built build/web ($(du -sh build/web | cut -f1); $(cat build/web/* | gzip -9 | wc -c) bytes gzip-compressed)"

if [ "$serve" -eq 1 ]; then
  echo "web: serving the game at http://$host:$port/ (Ctrl-C stops)"
  exec python3 -m http.server --bind "$host" --directory build/web "$port"
fi
