#!/usr/bin/env bash
# Pictures of every menu page and popup, and of a level's HUD and scoreboard, at a phone's, a tall
# phone's and a tablet's size: build/shots/<size>/<name>.png. Look at them after any change to
# the screens. Usage: scripts/shots.sh [BUILD_DIR] [--language N]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/debug}
shift || true
game="$build/app/voltina"
[ -x "$game" ] || { echo "shots: build the game first ($game not found)" >&2; exit 2; }
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
out=build/shots
mkdir -p "$out/progress"
prog() { printf '%s' "$2" > "$out/progress/$1.json"; echo "$out/progress/$1.json"; }
seen=$(prog seen '{"first_run_to_settings":1,"daily_reward_date":"7451495906427387904"}')
mid=$(prog mid '{"first_run_to_settings":1,"daily_reward_date":"7451495906427387904","tutorial_stage":2,"levels_unlocked":20,"locations_unlocked":2,"total_stars_Collected":40,"level_progress_16":3}')
newloc=$(prog newloc '{"first_run_to_settings":1,"daily_reward_date":"7451495906427387904","tutorial_stage":2,"levels_unlocked":16,"locations_unlocked":2,"new_location_unlocked":1}')
photo=$(prog photo '{"first_run_to_settings":1,"daily_reward_date":"7451495906427387904","tutorial_stage":2,"levels_unlocked":9,"memento_picked":1}')
tutdone=$(prog tutdone '{"first_run_to_settings":1,"daily_reward_date":"7451495906427387904","tutorial_stage":1,"levels_unlocked":1}')
set8=$(prog set8 '{"first_run_to_settings":1,"daily_reward_date":"7451495906427387904","tutorial_stage":2,"levels_unlocked":7,"previous_level_of_set1":1,"total_coins_collected":5000}')
poor=$(prog poor '{"first_run_to_settings":1,"daily_reward_date":"7451495906427387904","tutorial_stage":2,"levels_unlocked":7,"previous_level_of_set1":1,"total_coins_collected":10}')
LOC1="tap Menu/main/play wait 1.5 tap location_1 wait 1.5"
shots=(
  "intro|--scene intro --at 1.2|"
  "intro-logo|--scene intro --at 4|"
  "settings-first-launch||wait 3"
  "main|--progress $seen|wait 2"
  "settings|--progress $seen|wait 2 tap bottom/settings wait 1.5"
  "credits|--progress $seen|wait 2 tap bottom/settings wait 1.5 tap credits wait 1.5"
  "reset-question|--progress $seen|wait 2 tap bottom/settings wait 1.5 tap reset wait 1.5"
  "store|--progress $seen|wait 2 tap bottom/store wait 2"
  "spin-wheel|--progress $seen|wait 2 tap main/spin wait 2"
  "exit-popup-8|--progress $seen|wait 2 tap bottom/exit wait 1.5"
  "locations|--progress $mid|wait 2 tap Menu/main/play wait 1.5"
  "locked-location-popup-3|--progress $seen|wait 2 tap Menu/main/play wait 1.5 drag 900,1000 200,1000 wait 1.5 tap location_2 wait 1.5"
  "levels-location-1|--progress $seen|wait 2 $LOC1"
  "levels-location-2|--progress $mid|wait 2 tap Menu/main/play wait 1.5 drag 900,1000 200,1000 wait 1.5 tap location_2 wait 1.5"
  "objectives|--progress $mid|wait 2 tap Menu/main/play wait 1.5 drag 900,1000 200,1000 wait 1.5 tap location_2 wait 1.5 tap content_location_2/2 wait 1.5"
  "photographs|--progress $seen|wait 2 tap Menu/main/play wait 1.5 tap locationBottom/photos wait 2"
  "tutorial-done-popup-1|--progress $tutdone|wait 2.5"
  "new-location-popup-2|--progress $newloc|wait 2.5"
  "set-for-coins-popup-5|--progress $set8|wait 2 $LOC1 tap 8/set wait 1.5"
  "set-too-dear-popup-4|--progress $poor|wait 2 $LOC1 tap 8/set wait 1.5"
  "photograph-popup-6|--progress $photo|wait 2.5"
  "hud-1_1|--scene game --level 1_1 --progress $seen|wait 2"
  "hud-6_1-card|--scene game --level 6_1 --progress $seen|wait 3"
  "scoreboard-1_1|--scene game --level 1_1 --progress $seen|wait 1 battery 0 battery 6 battery 0 battery 4 wait 5"
  "tutorial-a_1|--scene game --level a_1|wait 3"
)
sizes=(${VOLTINA_SHOT_SIZES:-540x960 1080x2340 1536x2048})
fail=0
for size in "${sizes[@]}"; do
  mkdir -p "$out/$size"
  for s in "${shots[@]}"; do
    IFS='|' read -r name opts steps <<<"$s"
    # shellcheck disable=SC2086
    if ! "$game" screenshot $opts --size "$size" "$@" --out "$out/$size/$name.png" $steps >/dev/null 2>"$out/$size/$name.err"; then
      echo "shots: $size $name failed: $(tail -1 "$out/$size/$name.err")" >&2
      fail=1
    else
      rm -f "$out/$size/$name.err"
    fi
  done
done
echo "shots: pictures in $out/"
exit $fail
