#!/usr/bin/env bash
# Sets up, builds everything with warnings as errors, and runs the whole test suite, the level
# verifier, the levels' audit, the browser build and its test in headless chromium
# (VOLTINA_WEB_TESTS=0 skips that), the test suite again under the address and undefined-behaviour
# sanitizers (VOLTINA_SANITIZE_TESTS=0 skips that), and bounded fuzzing runs of the level reader
# and of the timed board (VOLTINA_FUZZ_SECONDS each, 15 by default).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset ci >/dev/null
cmake --build --preset ci
ctest --preset ci
if [ -x build/ci/tools/levels/voltina-levels ]; then
  build/ci/tools/levels/voltina-levels verify assets/Levels
  # The campaign's criteria: every element matters, the objectives differ, the curve climbs. The
  # whole table goes to build/audit.txt; the criteria and any misses are printed.
  build/ci/tools/levels/voltina-levels audit assets/Levels --jobs "$(nproc)" >build/audit.txt || {
    cat build/audit.txt
    exit 1
  }
  grep -E '^(ok|FAIL) ' build/audit.txt || tail -12 build/audit.txt
fi
# The browser build, and its test in headless chromium against this desktop build
# (VOLTINA_WEB_TESTS=0 skips it).
if [ "${VOLTINA_WEB_TESTS:-1}" != 0 ]; then
  scripts/web.sh
  VOLTINA_NATIVE="$PWD/build/ci/app/voltina" web/test/run.sh
fi
if [ "${VOLTINA_SANITIZE_TESTS:-1}" != 0 ]; then
  cmake --preset asan >/dev/null
  cmake --build --preset asan
  ctest --preset asan -j "$(nproc)"
fi
if [ -f fuzz/CMakeLists.txt ] && command -v clang++ >/dev/null; then
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz --target fuzz_level_file fuzz_board
  mkdir -p build/fuzz/corpus build/fuzz/corpus_board
  build/fuzz/fuzz/fuzz_level_file -max_total_time="${VOLTINA_FUZZ_SECONDS:-15}" -print_final_stats=0 \
    build/fuzz/corpus tests/fixtures/levels assets/Levels 2>&1 | tail -3
  # The board plays each input for a few simulated seconds, so it starts from the small fixtures.
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy build/fuzz/fuzz/fuzz_board -max_total_time="${VOLTINA_FUZZ_SECONDS:-15}" \
    -print_final_stats=0 build/fuzz/corpus_board tests/fixtures/levels 2>&1 | tail -3
fi
echo "test: all passed"
