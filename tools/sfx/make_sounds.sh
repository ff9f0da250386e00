#!/usr/bin/env bash
# Builds sfxgen, renders every clip, encodes it to Ogg Vorbis into assets/Sounds and checks the
# decoded result. Needs g++, oggenc and oggdec (Debian package vorbis-tools).
#
#   tools/sfx/make_sounds.sh            render, encode and check
#   tools/sfx/make_sounds.sh --check    only check the committed clips
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
out="$root/assets/Sounds"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

for tool in g++ oggenc oggdec; do
  command -v "$tool" >/dev/null || { echo "missing $tool (apt-get install g++ vorbis-tools)" >&2; exit 1; }
done

g++ -std=c++20 -O2 -Wall -Wextra -o "$work/sfxgen" "$here/sfxgen.cpp"
"$work/sfxgen" render "$work"

if [[ "${1:-}" != "--check" ]]; then
  mkdir -p "$out"
  serial=1000
  while read -r name kind; do
    # Music is encoded a little leaner than the effects; a fixed stream serial keeps files stable.
    quality=3
    [[ "$kind" == music ]] && quality=1
    oggenc --quiet -q "$quality" -s "$serial" -o "$out/$name.ogg" "$work/$name.wav"
    serial=$((serial + 1))
  done < "$work/clips.txt"
fi

status=0
while read -r name kind; do
  oggdec --quiet -o "$work/$name.decoded.wav" "$out/$name.ogg"
  "$work/sfxgen" check "$work/$name.decoded.wav" "$kind" || status=1
done < "$work/clips.txt"
du -sh "$out"
exit $status
