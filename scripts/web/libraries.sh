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

# Debian's library versions, as the source packages name them.
# Debian's source packages, each with the binary package that names its version.
libraries=(libsdl2:libsdl2-dev bullet:libbullet-dev freetype:libfreetype-dev libsdl2-ttf:libsdl2-ttf-dev
           libsndfile:libsndfile1-dev openssl:libssl-dev)

# The cache key: the compiler, this recipe and the versions it builds.
emcc_version=$(emcc --version 2>/dev/null | head -1)
versions=""
for entry in "${libraries[@]}"; do
  versions+="${entry%%:*}=$(apt-cache show --no-all-versions "${entry#*:}" 2>/dev/null | awk '/^Version:/{print $2; exit}') "
done
key=$(printf '%s\n%s\n' "$emcc_version" "$versions" | cat - "$0" "$here/header-libraries.sh" | sha256sum | cut -c1-16)
prefix=$cache/$key/prefix
# Builds of earlier recipes are of no more use.
for old in "$cache"/*/prefix; do
  [ -d "$old" ] && [ "$old" != "$prefix" ] && rm -rf "$(dirname "$old")"
done
sources=$cache/sources
mkdir -p "$prefix/include" "$prefix/lib/pkgconfig" "$prefix/lib/cmake" "$sources"
log=$cache/$key/build.log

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

# Each library once per key; a stamp marks it done, so a broken run resumes.
build() {
  local name=$1; shift
  [ -f "$prefix/.$name.done" ] && return 0
  echo "web libraries: building $name (log: $log)" >&2
  local src
  src=$(fetch_source "$name") || { echo "web libraries: Debian's source package $name could not be fetched" >&2; exit 1; }
  local dir=$cache/$key/build/$name
  rm -rf "$dir" && mkdir -p "$dir"
  (cd "$dir" && emcmake cmake "$src" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
      -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
      -DCMAKE_C_FLAGS="$web_flags" -DCMAKE_CXX_FLAGS="$web_flags" "$@" \
    && cmake --build . -j "$jobs" && cmake --install .) >>"$log" 2>&1 \
    || { echo "web libraries: $name failed to build; the end of $log:" >&2; tail -40 "$log" >&2; exit 1; }
  touch "$prefix/.$name.done"
}

build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
build bullet -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_EXTRAS=OFF \
  -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_BULLET3=OFF -DINSTALL_LIBS=ON -DINSTALL_CMAKE_FILES=OFF \
  -DUSE_GLUT=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF
build freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
  -DFT_DISABLE_BROTLI=ON
build libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
build libsndfile -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_TESTING=OFF -DBUILD_REGTEST=OFF \
  -DENABLE_EXTERNAL_LIBS=OFF -DENABLE_MPEG=OFF -DENABLE_CPACK=OFF -DINSTALL_PKGCONFIG_MODULE=ON -DINSTALL_MANPAGES=OFF

# OpenSSL's libcrypto (the value cipher's AES, PBKDF2 and Base64): its own
# Configure, in plain C (no assembly), no threads, no modules loaded at run time.
if [ ! -f "$prefix/.openssl.done" ]; then
  echo "web libraries: building openssl (log: $log)" >&2
  src=$(fetch_source openssl 2>>"$log") || src=""
  if [ -z "$src" ]; then
    # The security archive can serve the upstream tarball of the version
    # Debian ships without its packaging files: build from the tarball then.
    tarball=$(ls "$sources/openssl"/openssl_*.orig.tar.gz 2>/dev/null | head -1 || true)
    [ -n "$tarball" ] || { echo "web libraries: Debian's source package openssl could not be fetched" >&2; exit 1; }
    tar -xzf "$tarball" -C "$sources/openssl"
    src=$(ls -d "$sources/openssl"/openssl-*/ | head -1)
  fi
  dir=$cache/$key/build/openssl
  rm -rf "$dir" && mkdir -p "$dir"
  (cd "$dir" && CC=emcc AR=emar RANLIB=emranlib CFLAGS="-O2" "$src/Configure" linux-generic32 no-asm no-threads \
      no-shared no-dso no-engine no-tests no-ui-console --with-rand-seed=devrandom \
      --prefix="$prefix" --openssldir="$prefix/ssl" --libdir=lib \
    && make -j "$jobs" build_libs && make install_dev) >>"$log" 2>&1 \
    || { echo "web libraries: openssl failed to build; the end of $log:" >&2; tail -40 "$log" >&2; exit 1; }
  touch "$prefix/.openssl.done"
fi

# Header-only libraries from Debian's -dev packages, with package files of
# our own so the game's CMake finds them as on the desktop.
# Once per key, like the others: fresh copies would make every source that
# includes them build again.
if [ ! -f "$prefix/.header-libraries.done" ]; then
  bash "$here/header-libraries.sh" "$prefix" >>"$log" 2>&1 \
    || { echo "web libraries: header libraries failed; the end of $log:" >&2; tail -20 "$log" >&2; exit 1; }
  touch "$prefix/.header-libraries.done"
fi

echo "$prefix"
