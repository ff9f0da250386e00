#!/usr/bin/env bash
# Makes the 212 level files with the level generator: the element set and the length of the
# shortest solution follow the level number. Deterministic: the same seeds give the same files.
set -euo pipefail
tool=${1:?voltina-levels}
out=${2:?output folder}
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

plan() {  # level -> "grid elements min max"
  local n=$1 grid=1 el="stars" lo=3 hi=5
  if   ((n <= 5));  then lo=3; hi=5
  elif ((n <= 16)); then el="stars,insulator"; lo=3; hi=6
  elif ((n <= 22)); then el="stars,insulator,blocker2"; lo=4; hi=7
  elif ((n <= 25)); then el="stars,conductor"; lo=3; hi=6          # a breather with the new element
  elif ((n <= 53)); then el="stars,insulator,conductor,blocker4"; lo=5; hi=8
  elif ((n <= 56)); then el="stars,semiconductor"; lo=3; hi=6
  elif ((n <= 75)); then el="stars,conductor,semiconductor,insulator"; lo=5; hi=9
  elif ((n <= 78)); then el="stars,lone-charge"; lo=3; hi=6
  elif ((n <= 98)); then el="stars,lone-charge,conductor,semiconductor,insulator"; lo=5; hi=10
  elif ((n <= 100)); then el="stars,cage"; lo=4; hi=7
  else el="stars,cage,lone-charge,conductor,insulator"; lo=6; hi=10
  fi
  # 9x6 boards once the 6x6 ideas are known: every third level from 31 on.
  if ((n >= 31 && n % 3 == 0)); then grid=2; fi
  echo "$grid $el $lo $hi"
}

make_one() {  # name objective grid elements lo hi seed
  local name=$1 obj=$2 grid=$3 el=$4 lo=$5 hi=$6 seed=$7 d="$tmp/$1"
  mkdir -p "$d"
  for attempt in 0 1 2 3 4 5 6 7; do
    if "$tool" generate --grid "$grid" --elements "$el" --min-len "$lo" --max-len "$hi" --seed $((seed * 16 + attempt)) \
         --count 1 --attempts 6000 --out "$d" --objective "$obj" >/dev/null 2>&1 && ls "$d"/*.txt >/dev/null 2>&1; then
      mv "$(ls "$d"/*.txt | head -1)" "$out/$name.txt"
      return 0
    fi
    lo=$((lo > 2 ? lo - 1 : lo)); hi=$((hi + 1))
  done
  echo "could not make $name" >&2
  return 1
}

# The two tutorial levels are made by hand for their sequences (tools/levels/tutorials/).
here=$(dirname "$0")
cp "$here/tutorials/a_1.txt" "$here/tutorials/b_1.txt" "$out/"
for n in $(seq 1 105); do
  read -r grid el lo hi <<<"$(plan "$n")"
  make_one "${n}_1" 1 "$grid" "$el" "$lo" "$hi" "$n" &
  make_one "${n}_2" 2 "$grid" "$el" "$lo" "$hi" $((n + 500)) &
  wait
done
# The ten photographs (codes 6 to 15) are hidden once each in the game, with a few hidden spin
# tokens (4) and volts pick-ups (5), on free cells: none of them moves a charge, so the solutions stand.
for spec in "8_1 6" "18_1 7" "27_1 8" "38_1 9" "47_1 10" "58_1 11" "67_1 12" "79_1 13" "88_1 14" "97_1 15" \
            "4_1 4" "12_2 4" "33_1 4" "51_2 4" "72_1 4" "95_2 4" "9_1 5" "21_2 5" "44_1 5" "63_2 5" "84_1 5" "102_1 5"; do
  set -- $spec
  f="$out/$1.txt"
  awk -v code="$2" -v seed="${1%%_*}" -f "$here/hide.awk" "$f" > "$f.tmp" && mv "$f.tmp" "$f"
done
# Batteries with limited volts from level 17 on.
for n in $(seq 17 105); do
  for v in 1 2; do
    f="$out/${n}_$v.txt"
    awk -f "$here/limit_volts.awk" "$f" > "$f.tmp" && mv "$f.tmp" "$f"
  done
done
# The editor's file ends with the last HINTS value, no line end after it.
for f in "$out"/*.txt; do
  c=$(cat "$f")
  printf '%s' "$c" > "$f"
done
ls "$out" | wc -l
