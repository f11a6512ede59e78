#!/usr/bin/env bash
# The browser test of the built page (build/web, made by scripts/web.sh):
# headless Chromium with touch emulation plays it as a phone user would
# (tests/web/phone.test.mjs). Its driver comes from the npm registry into
# tests/web/node_modules, pinned by tests/web/package-lock.json. Anything
# missing is an error, never a silent skip. Screenshots and figures: build/web-test.
set -euo pipefail
# Whatever stops the script says where.
trap 'echo "web test: failed (exit $?) at line $LINENO: $BASH_COMMAND" >&2' ERR
cd "$(dirname "$0")/../.."
fail() { echo "web test: $*" >&2; exit 1; }
for f in index.html index.js index.wasm index.data; do
  [ -f "build/web/$f" ] || fail "build/web/$f is missing: run bash scripts/web.sh --no-serve first"
done
command -v node >/dev/null || fail "node is missing (scripts/setup.sh installs nodejs)"
command -v npm >/dev/null || fail "npm is missing"
[ -x "${CHROMIUM:-/usr/bin/chromium}" ] || fail "no browser at ${CHROMIUM:-/usr/bin/chromium} (scripts/setup.sh installs chromium)"

if [ ! -f tests/web/node_modules/playwright-core/package.json ] || [ tests/web/package-lock.json -nt tests/web/node_modules ]; then
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error) || fail "npm could not install the test driver"
  touch tests/web/node_modules
fi
rm -rf build/web-test
node --test --test-reporter=tap tests/web/phone.test.mjs
echo "web test: screenshots and figures in build/web-test"
cat build/web-test/figures.json
