#!/usr/bin/env bash
# The browser page's test (after scripts/web.sh): installs playwright-core from npm once (it drives
# Debian's chromium; it downloads no browser), then runs simulate.test.mjs and page.test.mjs with node's test runner.
set -euo pipefail
cd "$(dirname "$0")"
if [ ! -d node_modules/playwright-core ]; then
  npm ci --no-audit --no-fund --loglevel=error
fi
exec node --test --test-reporter=spec simulate.test.mjs page.test.mjs
