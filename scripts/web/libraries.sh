#!/usr/bin/env bash
# Builds the C libraries of the web build with emscripten from Debian's own
# source packages (emscripten's ports would download theirs), into a cache
# outside the source tree: the first build takes minutes, later ones reuse it.
# Prints the install prefix on its last line.
#
#   PENCATCH_WEB_CACHE  where the cache lives (default $XDG_CACHE_HOME/pencatch-web,
#                       or /var/cache/pencatch-web when run as root)
#   PENCATCH_WEB_JOBS   parallel compile jobs (default: the machine's cores)
set -euo pipefail
# Whatever stops the script says where.
trap 'echo "web libraries: failed (exit $?) at line $LINENO: $BASH_COMMAND" >&2' ERR
here=$(cd "$(dirname "$0")" && pwd)
export NODE_PATH=/usr/share/nodejs
jobs=${PENCATCH_WEB_JOBS:-$(nproc)}

if [ -n "${PENCATCH_WEB_CACHE:-}" ]; then cache=$PENCATCH_WEB_CACHE
elif [ "$(id -u)" -eq 0 ]; then cache=/var/cache/pencatch-web
else cache=${XDG_CACHE_HOME:-$HOME/.cache}/pencatch-web; fi
mkdir -p "$cache"

# Debian's source packages, each with the binary package that names its version.
libraries=(libsdl2:libsdl2-dev bullet:libbullet-dev freetype:libfreetype-dev libsdl2-ttf:libsdl2-ttf-dev
           libogg:libogg-dev libvorbis:libvorbis-dev nettle:nettle-dev)
declare -A debian_version
for entry in "${libraries[@]}"; do
  debian_version[${entry%%:*}]=$(apt-cache show --no-all-versions "${entry#*:}" 2>/dev/null | awk '/^Version:/ && !v {v=$2} END {print v}')
done
emcc_version=$(emcc --version 2>/dev/null | sed -n 1p)

# One install prefix; each library in it carries its own key (the compiler,
# its Debian version, how it is built, and the keys of the libraries it
# builds on), so a changed recipe rebuilds that library and what uses it and
# keeps the rest. The folder's name is not of the form */prefix, which older
# recipes of this script cleared.
root=$cache/libraries
prefix=$root/install
sources=$cache/sources
mkdir -p "$prefix/include" "$prefix/lib/pkgconfig" "$prefix/lib/cmake" "$sources" "$root/keys"
log=$root/build.log
declare -A library_key

# key NAME RECIPE DEPENDENCIES...: the key of one library's build.
key() {
  local name=$1 recipe=$2; shift 2
  local deps=""
  for d in "$@"; do deps+="$d=${library_key[$d]} "; done
  library_key[$name]=$(printf '%s\n%s\n%s\n%s\n' "$emcc_version" "${debian_version[$name]:-}" "$recipe" "$deps" | sha256sum | cut -c1-16)
}
is_built() { [ "$(cat "$root/keys/$1" 2>/dev/null)" = "${library_key[$1]}" ]; }
mark_built() { echo "${library_key[$1]}" >"$root/keys/$1"; }

# Source packages through a private apt configuration: the machine's Debian
# archives with deb-src added, its own apt set-up left as it is.
fetch_source() {
  local package=$1 apt=$cache/apt
  if ! ls -d "$sources/$package"/*/ >/dev/null 2>&1; then
    if [ ! -f "$apt/updated" ]; then
      mkdir -p "$apt/lists/partial" "$apt/sources.list.d"
      : >"$apt/sources.list"
      # deb822 stanzas of the Debian archive keyring, as deb-src too.
      for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] || continue
        awk -v RS= -v ORS='\n\n' '/debian-archive-keyring/ { sub(/Types: deb\n|Types: deb$/, "Types: deb-src\n"); print }' "$f" \
          >>"$apt/sources.list.d/debian-src.sources"
      done
      # One-line entries of the Debian archive.
      for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] || continue
        grep -E '^deb [^#]*debian' "$f" | sed 's/^deb /deb-src /' >>"$apt/sources.list" || true
      done
      apt-get -qq -o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts="$apt/sources.list.d" \
        -o Dir::State::Lists="$apt/lists" update
      touch "$apt/updated"
    fi
    rm -rf "$sources/$package" && mkdir -p "$sources/$package"
    (cd "$sources/$package" && apt-get -qq -o Dir::Etc::SourceList="$apt/sources.list" \
      -o Dir::Etc::SourceParts="$apt/sources.list.d" -o Dir::State::Lists="$apt/lists" source "$package" >/dev/null)
  fi
  ls -d "$sources/$package"/*/ | head -1
}

# Emscripten's own SDL 1 headers stay out of the way of SDL2's.
web_flags="-sUSE_SDL=0"

# build NAME [--after LIB,LIB] CMAKE-OPTIONS...: one CMake library, once per key.
build() {
  local name=$1; shift
  local after=()
  if [ "${1:-}" = "--after" ]; then IFS=, read -ra after <<<"$2"; shift 2; fi
  key "$name" "cmake $web_flags $*" "${after[@]}"
  is_built "$name" && return 0
  echo "web libraries: building $name (log: $log)" >&2
  local src
  src=$(fetch_source "$name") || { echo "web libraries: Debian's source package $name could not be fetched" >&2; exit 1; }
  local dir=$root/build/$name
  rm -rf "$dir" && mkdir -p "$dir"
  (cd "$dir" && emcmake cmake "$src" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
      -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
      -DCMAKE_C_FLAGS="$web_flags" -DCMAKE_CXX_FLAGS="$web_flags" "$@" \
    && cmake --build . -j "$jobs" && cmake --install .) >>"$log" 2>&1 \
    || { echo "web libraries: $name failed to build; the end of $log:" >&2; tail -40 "$log" >&2; exit 1; }
  rm -rf "$dir"
  mark_built "$name"
}

# Each library is built for its size (-Os) unless the frame spends its time
# in it (physics and sound decoding: -O2).
small=("-DCMAKE_C_FLAGS_RELEASE=-Os -DNDEBUG" "-DCMAKE_CXX_FLAGS_RELEASE=-Os -DNDEBUG")
quick=("-DCMAKE_C_FLAGS_RELEASE=-O2 -DNDEBUG" "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG")

# SDL2 for a window, GL, touches and keys: the game renders with GL, plays
# through OpenAL and reads no gamepad, so those parts stay out.
build libsdl2 "${small[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF -DSDL_AUDIO=OFF \
  -DSDL_RENDER=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF
build bullet "${quick[@]}" -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF \
  -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_BULLET3=OFF -DINSTALL_LIBS=ON -DINSTALL_CMAKE_FILES=OFF \
  -DUSE_GLUT=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF
# FreeType with the TrueType driver and its renderers only (the game's one
# font is a TrueType file): the module list replaces FreeType's own.
freetype_modules="$here/freetype-modules.h"
build freetype "${small[@]}" "-DCMAKE_C_FLAGS=$web_flags -I$here -include freetype-modules.h" \
  "-DPENCATCH_MODULES=$(sha256sum <"$freetype_modules" | cut -c1-16)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
  -DFT_DISABLE_BROTLI=ON
build libsdl2-ttf --after libsdl2,freetype "${small[@]}" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
# The sounds' codec: Ogg Vorbis, decoded by libvorbisfile (libvorbis's
# encoder is built but never linked).
# CMake cannot read type sizes out of a wasm object: libogg's are given (wasm32).
ogg_sizes=()
for t in INT16:2 UINT16:2 U_INT16:2 INT32:4 UINT32:4 U_INT32:4 INT64:8 SHORT:2 INT:4 LONG:4 LONG_LONG:8; do
  ogg_sizes+=("-DHAVE_${t%%:*}_SIZE=TRUE" "-D${t%%:*}_SIZE=${t#*:}")
done
build libogg "${quick[@]}" -DBUILD_TESTING=OFF -DINSTALL_DOCS=OFF "${ogg_sizes[@]}"
build libvorbis --after libogg "${quick[@]}" -DBUILD_TESTING=OFF

# Nettle (the cipher's AES-256-CBC, PBKDF2-HMAC-SHA1 and Base64 in the
# browser): its own configure, plain C, without the public-key half (which
# would need GMP). Only the functions the game calls end up in the wasm.
nettle_recipe="--disable-assembler --disable-shared --disable-public-key --disable-documentation --disable-openssl --disable-fat"
key nettle "CFLAGS=-Os $nettle_recipe"
if ! is_built nettle; then
  echo "web libraries: building nettle (log: $log)" >&2
  src=$(fetch_source nettle) || { echo "web libraries: Debian's source package nettle could not be fetched" >&2; exit 1; }
  dir=$root/build/nettle
  rm -rf "$dir" && mkdir -p "$dir"
  # Debian's patches leave configure.ac newer than what it made: no autotools
  # run again (the package's configure is current).
  nettle_make=(AUTOCONF=: AUTOHEADER=:)
  # shellcheck disable=SC2086 # the recipe's options
  (cd "$dir" && CFLAGS=-Os emconfigure "$src/configure" --host=wasm32-unknown-emscripten --prefix="$prefix" --libdir="$prefix/lib" \
      $nettle_recipe \
    && make -j "$jobs" "${nettle_make[@]}" libnettle.a nettle.pc \
    && make "${nettle_make[@]}" install-headers install-static install-pkgconfig) >>"$log" 2>&1 \
    || { echo "web libraries: nettle failed to build; the end of $log:" >&2; tail -40 "$log" >&2; exit 1; }
  rm -rf "$dir"
  mark_built nettle
fi

# Header-only libraries from Debian's -dev packages, with package files of
# our own so the game's CMake finds them as on the desktop.
# Once per key, like the others: fresh copies would make every source that
# includes them build again. It also names SDL2_ttf's target in that
# library's package file, so a new SDL2_ttf build means running it again.
key header-libraries "$(cat "$here/header-libraries.sh")" libsdl2-ttf
if ! is_built header-libraries; then
  bash "$here/header-libraries.sh" "$prefix" >>"$log" 2>&1 \
    || { echo "web libraries: header libraries failed; the end of $log:" >&2; tail -20 "$log" >&2; exit 1; }
  mark_built header-libraries
fi

# What the game links against changes with any library's key.
for name in "${!library_key[@]}"; do echo "$name=${library_key[$name]}"; done | sort >"$root/keys.all"
echo "$prefix"
