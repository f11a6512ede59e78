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

# The page's assets, made small for a phone's network: the sprite atlases
# quantised to 8-bit palettes (flat art loses nothing a player sees), the
# sounds as Ogg Vorbis (the music already is), and the font cut down to the
# Latin letters and signs the game writes.
# Atlases of screens after the title (the cut-food guests' portraits) come in
# a package of their own once the title is up, as the sounds do; their
# indexes stay with the others.
assets=build/web-packed
later_atlases=" CutFoodGuests.png "
mkdir -p "$assets/sprites" "$assets/sprites-later" "$assets/audio" "$assets/font"
src_sprites=build/$preset/assets/sprites src_audio=build/$preset/assets/audio
(cd "$src_sprites" && find . -type f) | while read -r f; do
  f=${f#./} from="$src_sprites/${f#./}" to="$assets/sprites/${f#./}"
  if [[ "$later_atlases" == *" $f "* ]]; then
    rm -f "$to"
    to="$assets/sprites-later/$f"
  fi
  [ -f "$to" ] && [ "$to" -nt "$from" ] && continue
  mkdir -p "$(dirname "$to")"
  case "$f" in
    # Pictures whose shading a palette would band (the portraits) keep every
    # colour and are only packed tighter.
    *.png) pngquant --quality=80-98 --speed 1 --strip --force --output "$to" "$from" \
             || convert "$from" -strip -quality 95 "PNG32:$to" || cp "$from" "$to" ;;
    *) cp "$from" "$to" ;;
  esac
done
# Clips once packed as WAV (earlier builds) would be found before the Ogg ones.
find "$assets/audio" -name '*.wav' -delete
(cd "$src_audio" && find . -type f \( -name '*.wav' -o -name '*.ogg' \)) | while read -r clip; do
  from="$src_audio/$clip" to="$assets/audio/${clip%.*}.ogg"
  [ -f "$to" ] && [ "$to" -nt "$from" ] && continue
  mkdir -p "$(dirname "$to")"
  case "$clip" in
    *.ogg) cp "$from" "$to" ;;
    *) sox "$from" -C 3 "$to" ;;
  esac
done
font=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
if [ ! -f "$assets/font/DejaVuSans.ttf" ] || [ "$font" -nt "$assets/font/DejaVuSans.ttf" ]; then
  /usr/bin/python3 -m fontTools.subset "$font" --output-file="$assets/font/DejaVuSans.ttf" --no-hinting \
    --unicodes="U+0020-007E,U+00A0-00FF,U+2010-2027,U+2030-203A,U+20AC,U+2122,U+2190-2193" 2>/dev/null
fi

# Japanese: VL Gothic cut down to the characters the game's texts write (read
# from its source) and ASCII; a package of its own that the page fetches only
# when the player plays in Japanese.
ja_font=/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf
ja_unicodes=$(python3 scripts/web/japanese-characters.py src)
if [ ! -f "$assets/font-ja/VL-Gothic-Regular.ttf" ] || [ "$(cat "$assets/font-ja/unicodes" 2>/dev/null)" != "$ja_unicodes" ] \
  || [ "$ja_font" -nt "$assets/font-ja/VL-Gothic-Regular.ttf" ]; then
  mkdir -p "$assets/font-ja"
  /usr/bin/python3 -m fontTools.subset "$ja_font" --output-file="$assets/font-ja/VL-Gothic-Regular.ttf" --no-hinting \
    --unicodes="$ja_unicodes" 2>/dev/null
  echo "$ja_unicodes" >"$assets/font-ja/unicodes"
fi

prefix=$(bash scripts/web/libraries.sh | tail -1)
libraries_built="$prefix $(sha256sum <"$prefix/../keys.all" | cut -c1-16)"
sysroot=$(em-config CACHE)/sysroot

# Another library build means a fresh configure: CMake keeps what it found.
if [ "$(cat build/web-cmake/libraries-prefix 2>/dev/null)" != "$libraries_built" ]; then rm -rf build/web-cmake; fi
mkdir -p build/web-cmake && echo "$libraries_built" >build/web-cmake/libraries-prefix

werror=OFF
if [ "${CI:-}" = "true" ]; then werror=ON; fi
EM_PKG_CONFIG_PATH="$prefix/lib/pkgconfig" emcmake cmake -S . -B build/web-cmake -G Ninja \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS=-sUSE_SDL=0 \
  "-DCMAKE_C_FLAGS_RELEASE=-Os -DNDEBUG" "-DCMAKE_CXX_FLAGS_RELEASE=-Os -DNDEBUG" \
  "-DCMAKE_CXX_FLAGS=-sUSE_SDL=0 -Wno-deprecated-experimental-coroutine" \
  -DCMAKE_EXE_LINKER_FLAGS=-sUSE_SDL=0 -DPENCATCH_TESTS=OFF -DPENCATCH_BENCH=OFF -DPENCATCH_WERROR=$werror \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
  -DOPENAL_LIBRARY=openal -DOPENAL_INCLUDE_DIR="$sysroot/include/AL" \
  -DPENCATCH_WEB_ASSETS="$PWD/$assets" -DPENCATCH_WEB_FONT_FILE="$PWD/$assets/font/DejaVuSans.ttf" >/dev/null
cmake --build build/web-cmake --target pencatch -j "${PENCATCH_WEB_JOBS:-$(nproc)}"

rm -rf build/web && mkdir -p build/web
cp build/web-cmake/src/app/index.{html,js,wasm,data} src/app/web/manifest.webmanifest build/web/
# The sounds, packed on their own: the page fetches them once the title is up,
# so they do not hold back the first frame.
(cd build/web && python3 "$(em-config EMSCRIPTEN_ROOT)/tools/file_packager.py" sounds.data \
  --preload "$OLDPWD/$assets/audio@/assets/audio" --js-output=sounds.js >/dev/null)
# The later atlases, beside the others.
(cd build/web && python3 "$(em-config EMSCRIPTEN_ROOT)/tools/file_packager.py" atlases.data \
  --preload "$OLDPWD/$assets/sprites-later@/assets/sprites" --js-output=atlases.js >/dev/null)
# The Japanese font, at the place the game looks for it.
(cd build/web && python3 "$(em-config EMSCRIPTEN_ROOT)/tools/file_packager.py" japanese.data \
  --preload "$OLDPWD/$assets/font-ja/VL-Gothic-Regular.ttf@$ja_font" --js-output=japanese.js >/dev/null)
# The icons a phone asks for, drawn from our own picture.
for size in 180 192 512; do rsvg-convert -w "$size" -h "$size" src/app/web/icons/icon.svg -o "build/web/icon-$size.png"; done
# The loading bar's byte counts.
sed -i -e "s/@WASM_BYTES@/$(stat -c %s build/web/index.wasm)/" -e "s/@DATA_BYTES@/$(stat -c %s build/web/index.data)/" build/web/index.html
# The offline copy: the service worker names this build's files and a
# version drawn from their contents.
files=(./ index.js index.wasm index.data sounds.js sounds.data atlases.js atlases.data manifest.webmanifest icon-180.png
       icon-192.png icon-512.png)
version=$(cd build/web && cat index.html index.js index.wasm index.data sounds.js sounds.data atlases.js atlases.data \
  manifest.webmanifest icon-*.png \
  | sha256sum | cut -c1-16)
list=$(printf "'%s', " "${files[@]}")
sed -e "s/@VERSION@/$version/" -e "s|@FILES@|${list%, }|" src/app/web/sw.js >build/web/sw.js
# Compressed copies beside each file, for servers that send them as they are
# (nginx's gzip_static and brotli_static, most static hosts).
for f in build/web/*; do
  case "$f" in *.png) continue ;; esac
  gzip -9 -n -k -f "$f"
  brotli -q 11 -k -f "$f"
done
# The first visit's bytes: what the title waits for, then the sounds and the
# later atlases.
title=(index.html index.js index.wasm index.data)
all=(index.html index.js index.wasm index.data sounds.js sounds.data atlases.js atlases.data)
bytes() { (cd build/web && cat "$@" | wc -c); }
echo "web: built build/web (version $version)"
echo "web: the title waits for $(bytes "${title[@]}") bytes ($(bytes "${title[@]/%/.gz}") gzip, $(bytes "${title[@]/%/.br}") brotli)"
echo "web: the first visit downloads $(bytes "${all[@]}") bytes ($(bytes "${all[@]/%/.gz}") gzip, $(bytes "${all[@]/%/.br}") brotli)"
ja=(japanese.js japanese.data)
echo "web: Japanese adds $(bytes "${ja[@]}") bytes ($(bytes "${ja[@]/%/.gz}") gzip, $(bytes "${ja[@]/%/.br}") brotli), fetched only when it is chosen"

if [ "$serve" -eq 1 ]; then
  echo "web: serving the game at http://$host:$port/ (Ctrl-C stops)"
  exec python3 -m http.server --bind "$host" --directory build/web "$port"
fi
