#!/bin/bash
# Kill -9 trials of the progress store: the real game, in a window, wins the levels one after
# another by their HINTS taps, and is killed at a random moment of each run. After each kill the
# store on disk must hold every win the game had decided (it prints "won level=N" when it does):
# "levels_unlocked" past that level. Also checks that the store is never damaged.
#
#   scripts/kill-trials.sh [TRIALS]     (100 by default; VOLTINA_GAME=path plays another build)
#
# Slow (about 5 s a trial) and not part of CI. Needs sqlite3 and, without a display, xvfb-run.
# The progress lives in a temporary XDG_DATA_HOME, never in the player's own folder.
set -u
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${KILL_TRIALS_INNER:-}" ]; then
  cmake --preset release >/dev/null && cmake --build --preset release -j"${JOBS:-6}" --target voltina >/dev/null || exit 1
  KILL_TRIALS_INNER=1 exec xvfb-run -a "$0" "$@"
fi
[ -n "${KILL_TRIALS_INNER:-}" ] || { cmake --preset release >/dev/null && cmake --build --preset release -j"${JOBS:-6}" --target voltina >/dev/null || exit 1; }

TRIALS=${1:-100}
GAME=${VOLTINA_GAME:-build/release/app/voltina}
DATA=$(mktemp -d)
trap 'rm -rf "$DATA"' EXIT
export XDG_DATA_HOME="$DATA"
[ -e /dev/snd ] || export SDL_AUDIODRIVER=dummy
DB="$DATA/voltina-team/voltina/progress.db"

unlocked() {  # "levels_unlocked" on disk; -1 (the first tutorial) before the first write
  local v
  v=$(sqlite3 "file:$DB?mode=ro" "select int_value from prefs where key=cast('levels_unlocked' as blob)" 2>/dev/null)
  echo "${v:--1}"
}
level_name() {
  case "$1" in -1) echo a_1 ;; 0) echo b_1 ;; *) echo "$1_1" ;; esac
}
hint_taps() {  # HINTS,battery,count,... -> battery,battery,...
  awk -F, '/^HINTS/ { s = ""; for (i = 2; i < NF; i += 2) for (k = 0; k < $(i + 1); ++k) s = s (s == "" ? "" : ",") $i; print s }' \
    "assets/Levels/$1.txt" | tail -1
}

trials=0 won=0 lost=0 damaged=0 killed_before=0
out="$DATA/out.txt"
for ((t = 1; t <= TRIALS; ++t)); do
  level=$(unlocked)
  if [ "$level" -ge 105 ]; then rm -f "$DB"* ; level=-1; fi
  name=$(level_name "$level")
  taps=$(hint_taps "$name")
  # A level wins about a second a tap after the start: kills fall before and after that moment.
  count=$(echo "$taps" | awk -F, '{ print NF }')
  delay=$(awk -v s="$RANDOM$t" -v n="$count" 'BEGIN { srand(s); printf "%.3f", 0.2 + rand() * (2 + 1.3 * n) }')
  : >"$out"
  "$GAME" --level "$name" --taps "$taps" --tap-gap 0.3 >"$out" 2>/dev/null &
  pid=$!
  sleep "$delay"
  kill -9 "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  trials=$((trials + 1))
  if [ -e "$DB" ] && [ "$(sqlite3 "file:$DB?mode=ro" 'pragma integrity_check' 2>&1)" != ok ]; then
    damaged=$((damaged + 1))
    echo "trial $t: level $name, killed at $delay s: the store is damaged"
  fi
  if grep -q "^won level=$level\$" "$out"; then
    won=$((won + 1))
    after=$(unlocked)
    if [ "$after" -le "$level" ]; then
      lost=$((lost + 1))
      echo "trial $t: level $name won, killed at $delay s: levels_unlocked is $after on disk"
    fi
  else
    killed_before=$((killed_before + 1))
  fi
done
echo "trials $trials, won before the kill $won, killed before the win $killed_before, lost wins $lost, damaged stores $damaged"
[ "$lost" -eq 0 ] && [ "$damaged" -eq 0 ]
