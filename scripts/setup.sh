#!/usr/bin/env bash
# Installs every Debian package that the build, the tests, the asset tools and
# the game need. Safe to run again: packages already present are skipped.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build clang-14 libclang-rt-14-dev pkg-config
  # engine libraries
  libsdl2-dev libsdl2-ttf-dev libgles-dev libstb-dev fonts-dejavu-core fonts-vlgothic
  libbullet-dev
  libopenal-dev libsndfile1-dev libvorbis-dev
  libssl-dev openssl
  # the browser's cipher library (its desktop build is tested against OpenSSL's)
  nettle-dev
  nlohmann-json3-dev libglm-dev libcli11-dev libfmt-dev
  # tests and figures
  libgtest-dev libgmock-dev libbenchmark-dev librapidcheck-dev
  # profiles of the figures (perf record), by hand only
  linux-perf
  python3
  # the balance report's plots (tools/balance/report.sh)
  python3-matplotlib
  # asset generators (build time)
  librsvg2-bin espeak-ng sox
  # looking at the game as a player does
  xvfb xauth xdotool imagemagick
  # the release tarball and .deb (scripts/package.sh: CPack, dpkg-shlibdeps)
  file
  # the browser build (scripts/web.sh) and its test in a headless browser
  emscripten binaryen brotli pngquant dpkg-dev chromium nodejs python3
  # the browser's cut-down fonts (pyftsubset)
  python3-fonttools
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all ${#packages[@]} packages present"
  exit 0
fi

echo "setup: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
echo "setup: done"
