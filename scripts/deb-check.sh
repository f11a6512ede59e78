#!/usr/bin/env bash
# Installs the .deb on a clean Debian 12 and plays a headless bot game with
# the game its desktop entry starts, in English and in Japanese. The clean
# system is a minimal debootstrap of bookworm, made once and kept under
# /var/cache/pencatch-deb-check (never in the repository); each check copies
# it to a scratch root under build/, installs the .deb there with apt (so
# its declared dependencies come from the Debian mirror) and removes the
# copy afterwards. Needs root and a reachable Debian mirror; not part of
# the test command (slow, and on the network).
#   bash scripts/deb-check.sh [PRESET]     (default: release; packs it first when its .deb is missing)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
mirror="${PENCATCH_DEBIAN_MIRROR:-http://deb.debian.org/debian}"
cache=/var/cache/pencatch-deb-check
base="${cache}/bookworm"
[ "$(id -u)" -eq 0 ] || { echo "deb-check: needs root (debootstrap, chroot)" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "deb-check: debootstrap is missing (apt-get install debootstrap)" >&2; exit 1; }

deb="$(ls -1 build/"${preset}"/pencatch_*.deb 2>/dev/null | head -n1 || true)"
if [ -z "${deb}" ]; then
  bash scripts/package.sh "${preset}" >/dev/null
  deb="$(ls -1 build/"${preset}"/pencatch_*.deb | head -n1)"
fi

if [ ! -f "${base}/.complete" ]; then
  echo "deb-check: making the clean Debian 12 in ${base} (once)"
  rm -rf "${base}" && mkdir -p "${cache}"
  debootstrap --variant=minbase bookworm "${base}" "${mirror}" >"${cache}/debootstrap.log" 2>&1 ||
    { tail -n 20 "${cache}/debootstrap.log" >&2; echo "deb-check: debootstrap failed (is ${mirror} reachable?)" >&2; exit 1; }
  touch "${base}/.complete"
fi

root="$(pwd)/build/deb-check/root"
cleanup() {
  for m in proc dev; do mountpoint -q "${root}/${m}" && umount -l "${root}/${m}"; done
  rm -rf "$(pwd)/build/deb-check"
}
trap cleanup EXIT
cleanup
mkdir -p "${root}"
cp -a "${base}/." "${root}/"
mount -t proc proc "${root}/proc"
mount --bind /dev "${root}/dev"
cp /etc/resolv.conf "${root}/etc/resolv.conf"
cp "${deb}" "${root}/tmp/pencatch.deb"

in_root() { chroot "${root}" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root DEBIAN_FRONTEND=noninteractive "$@"; }
in_root apt-get update -qq
# As a player would: apt pulls in what the package declares (and recommends).
in_root apt-get install -y -qq ./tmp/pencatch.deb >"${cache}/install.log" 2>&1 ||
  { tail -n 30 "${cache}/install.log" >&2; echo "deb-check: apt could not install ${deb}" >&2; exit 1; }

exec_line="$(sed -n 's/^Exec=//p' "${root}/usr/share/applications/pencatch.desktop")"
test -n "${exec_line}" || { echo "deb-check: the desktop entry has no Exec line" >&2; exit 1; }
for lang in en ja; do
  out="$(in_root HOME=/home/player XDG_DATA_HOME=/home/player/data SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    sh -c "mkdir -p /home/player && cd / && ${exec_line} --headless --autoplay --games 1 --seed 1 --lang ${lang} --log" 2>&1)" ||
    { echo "${out}" >&2; echo "deb-check: the installed game failed (${lang})" >&2; exit 1; }
  if grep -q "no sprite collections\|\[error\]" <<<"${out}"; then
    echo "${out}" >&2
    echo "deb-check: the installed game did not find its assets (${lang})" >&2
    exit 1
  fi
  grep -q "games played: 1" <<<"${out}" || { echo "${out}" >&2; exit 1; }
  grep -q "Language: ${lang}" <<<"${out}" || { echo "${out}" >&2; echo "deb-check: not played in ${lang}" >&2; exit 1; }
done
test -s "${root}/home/player/data/pencatch/prefs.json" || { echo "deb-check: no save in the XDG data folder" >&2; exit 1; }
test -f "${root}/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf" ||
  { echo "deb-check: VL Gothic (the Japanese letters) did not come with the package" >&2; exit 1; }
echo "deb-check: $(basename "${deb}") installs on a clean Debian 12 and its game plays in English and Japanese"
