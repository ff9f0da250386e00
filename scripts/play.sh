#!/usr/bin/env bash
# Sets up, builds the release game and starts it. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target voltina
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "play: no display found; starting the game under a virtual X server (xvfb-run)"
  exec xvfb-run -a -s "-screen 0 1080x1920x24" build/release/app/voltina "$@"
fi
exec build/release/app/voltina "$@"
