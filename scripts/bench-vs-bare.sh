#!/bin/sh
# The game's window beside a bare SDL2 program's, on a virtual display: first presented frame, idle
# frame CPU and peak memory, with ratios. Builds the release preset first.
#   scripts/bench-vs-bare.sh [--level NAME] [--runs N] [--idle-seconds S]
set -eu
cd "$(dirname "$0")/.."
cmake --preset release >/dev/null
cmake --build --preset release -j"${JOBS:-6}" --target voltina voltina-bare >/dev/null
if [ -n "${DISPLAY:-}" ]; then
  exec build/release/app/voltina bench --vs-bare "$@"
fi
exec xvfb-run -a -s "-screen 0 1080x1920x24" build/release/app/voltina bench --vs-bare "$@"
