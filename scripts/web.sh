#!/usr/bin/env bash
# Builds the game for the browser (WebAssembly) into build/web/ with Debian's emscripten.
#
#   scripts/web.sh            set up, build the libraries once, build the game, write build/web/
#   scripts/web.sh --serve    the same, then serve build/web/ on 127.0.0.1 and print the address
#   scripts/web.sh --test     the same, then run the browser test (web/test) in headless chromium
#
# Debian's emscripten ships no SDL2 of its own (its port flag would download one), so SDL2,
# SDL2_ttf, SDL2_mixer, SDL2_image, FreeType, HarfBuzz and SQLite are built from Debian's source
# packages into build/web-deps/ (prefix build/web-deps/prefix). That is done once: a second run
# reuses what is there. Remove build/web-deps/ to build them again.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

serve=0
test=0
for a in "$@"; do
  case "$a" in
    --serve) serve=1 ;;
    --test) test=1 ;;
    -h | --help)
      sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//'
      exit 0
      ;;
    *)
      echo "web.sh: unknown argument '$a'" >&2
      exit 2
      ;;
  esac
done

deps="$root/build/web-deps"
prefix="$deps/prefix"
jobs="${VOLTINA_JOBS:-6}"
log() { echo "web: $*"; }

# --- set-up: packages, the source packages' archive entry, the sources ----------------------
packages=(emscripten nodejs chromium dpkg-dev tcl python3-fonttools
  fonts-comfortaa fonts-dejavu-core fonts-noto-cjk cmake ninja-build)
command -v npm >/dev/null || packages+=(npm)
missing=()
for p in "${packages[@]}"; do
  # nodejs may come from another repack of the same name; any installed one will do.
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
if ((${#missing[@]})); then
  log "installing ${missing[*]}"
  $SUDO apt-get update -qq || true
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The deb-src entry: the same archive and suites as the machine's own deb entries.
srclist=/etc/apt/sources.list.d/voltina-web-src.sources
if ! grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  uri=$(grep -h '^URIs:' /etc/apt/sources.list.d/*.sources 2>/dev/null | grep -v security | head -1 | awk '{print $2}')
  suites=$(grep -h '^Suites:' /etc/apt/sources.list.d/*.sources 2>/dev/null | grep -v security | head -1 | cut -d' ' -f2-)
  if [ -z "$uri" ] && [ -f /etc/apt/sources.list ]; then
    line=$(grep -m1 '^deb ' /etc/apt/sources.list | grep -v security)
    uri=$(echo "$line" | awk '{print $2}')
    suites=$(echo "$line" | awk '{print $3}')
  fi
  [ -n "$uri" ] || { echo "web.sh: cannot tell which Debian archive this machine uses" >&2; exit 1; }
  log "adding deb-src for $uri ($suites)"
  printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$uri" "$suites" | $SUDO tee "$srclist" >/dev/null
  $SUDO apt-get update -qq
fi

sources=(libsdl2 libsdl2-ttf libsdl2-mixer libsdl2-image freetype harfbuzz sqlite3 imgui)
mkdir -p "$deps/src"
for s in "${sources[@]}"; do
  if ! ls -d "$deps/src/$s"-[0-9]*/ >/dev/null 2>&1; then
    log "fetching the source package $s"
    (cd "$deps/src" && apt-get source -qq "$s" >/dev/null 2>&1) || {
      (cd "$deps/src" && $SUDO apt-get update -qq && apt-get source -qq "$s" >/dev/null)
    }
  fi
done
srcdir() { ls -d "$deps/src/$1"-[0-9]*/ | head -1; }

# --- the compiler's environment ---------------------------------------------------------------
# Debian's emcc runs its JavaScript optimiser with the machine's node, which does not look in
# Debian's own module folder (acorn lives there); and its cache is frozen, so it works on a copy.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
export EM_CACHE="$deps/emcache"
export EM_FROZEN_CACHE=""
if [ ! -f "$EM_CACHE/.copied" ]; then
  log "copying emscripten's cache to $EM_CACHE"
  rm -rf "$EM_CACHE"
  cp -a /usr/share/emscripten/cache "$EM_CACHE"
  rm -f "$EM_CACHE/cache.lock"
  touch "$EM_CACHE/.copied"
fi
toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
cflags="-O2"

# Each library: a stamp file says it is built and installed into the prefix.
cmake_lib() {  # name srcdir cmake-args...
  local name=$1 src=$2
  shift 2
  [ -f "$deps/$name.done" ] && return 0
  log "building $name"
  local b="$deps/build-$name"
  rm -rf "$b"
  local t0=$SECONDS
  cmake -S "$src" -B "$b" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS="$cflags" -DCMAKE_CXX_FLAGS="$cflags" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$b.log" 2>&1 ||
    { tail -30 "$b.log"; exit 1; }
  cmake --build "$b" -j "$jobs" >>"$b.log" 2>&1 || { tail -30 "$b.log"; exit 1; }
  cmake --install "$b" >>"$b.log" 2>&1 || { tail -30 "$b.log"; exit 1; }
  log "built $name in $((SECONDS - t0)) s"
  touch "$deps/$name.done"
}

mkdir -p "$prefix/lib" "$prefix/include"
# Its configure checks come from a file: run one by one through emcc they take minutes.
cmake_lib sdl2 "$(srcdir libsdl2)" -C "$root/cmake/WebSdl2Checks.cmake" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF \
  -DSDL_THREADS=OFF
cmake_lib freetype "$(srcdir freetype)" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake_lib harfbuzz "$(srcdir harfbuzz)" -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF \
  -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF
cmake_lib sdl2_ttf "$(srcdir libsdl2-ttf)" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF \
  -DSDL2TTF_INSTALL=ON
cmake_lib sdl2_mixer "$(srcdir libsdl2-mixer)" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_CMD=OFF
cmake_lib sdl2_image "$(srcdir libsdl2-image)" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF \
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF

# SQLite: Debian's source is the full tree; its amalgamation (sqlite3.c) is made natively with tclsh.
if [ ! -f "$deps/sqlite3.done" ]; then
  log "building sqlite3"
  s=$(srcdir sqlite3)
  b="$deps/build-sqlite3"
  rm -rf "$b" && mkdir -p "$b"
  (cd "$b" && "$s/configure" --disable-tcl >/dev/null 2>&1 && make -j "$jobs" sqlite3.c >/dev/null 2>&1) ||
    { echo "web.sh: cannot make the SQLite amalgamation" >&2; exit 1; }
  emcc $cflags -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 -c "$b/sqlite3.c" -o "$b/sqlite3.o"
  emar rcs "$prefix/lib/libsqlite3.a" "$b/sqlite3.o"
  cp "$b/sqlite3.h" "$b/sqlite3ext.h" "$prefix/include/"
  touch "$deps/sqlite3.done"
fi
# Dear ImGui (the level editor's panels): its core, with its own copies of the stb parts.
if [ ! -f "$deps/imgui.done" ]; then
  log "building imgui"
  s=$(srcdir imgui)
  b="$deps/build-imgui"
  rm -rf "$b" && mkdir -p "$b" "$prefix/include/imgui"
  for f in imgui imgui_draw imgui_tables imgui_widgets imgui_demo; do
    em++ $cflags -I"$s" -c "$s/$f.cpp" -o "$b/$f.o" &
  done
  wait
  emar rcs "$prefix/lib/libimgui.a" "$b"/*.o
  cp "$s"/*.h "$prefix/include/imgui/"
  touch "$deps/imgui.done"
fi
log "libraries ready in $prefix"

# --- the game ---------------------------------------------------------------------------------
# The data file: levels and sounds, and the fonts cut down to the characters the texts use.
data="$root/build/web-cmake/data"
mkdir -p "$data/assets"
rm -rf "$data/assets/Levels" "$data/assets/Sounds"
cp -rp assets/Levels assets/Sounds "$data/assets/"
font_sources=(localisation screens guidance scenes board progress app engine/ui art elements)
fonts_stamp="$root/build/web-cmake/fonts.sources"
fonts_sum=$(find "${font_sources[@]}" web/subset_fonts.py -type f | sort | xargs cat | md5sum)
if [ ! -f "$fonts_stamp" ] || [ ! -d "$data/fonts" ] || [ "$(cat "$fonts_stamp")" != "$fonts_sum" ]; then
  log "cutting the fonts down to the game's characters"
  rm -rf "$data/fonts"
  /usr/bin/python3 web/subset_fonts.py "$data/fonts" "${font_sources[@]}" 2>&1 | grep -v 'FFTM NOT subset'
  echo "$fonts_sum" >"$fonts_stamp"
fi

log "building the game (preset web)"
cmake --preset web -DVOLTINA_WEB_PREFIX="$prefix" -DVOLTINA_WEB_DATA="$data" >build/web-cmake.log 2>&1 ||
  { tail -30 build/web-cmake.log; exit 1; }
cmake --build --preset web -j "$jobs" || exit 1

out="$root/build/web"
mkdir -p "$out"
cp build/web-cmake/app/voltina.js build/web-cmake/app/voltina.wasm build/web-cmake/app/voltina.data "$out/"
cp web/index.html "$out/"
for f in web/manifest.webmanifest web/sw.js; do [ -f "$f" ] && cp "$f" "$out/"; done
[ -f build/web-cmake/icons/icon-512.png ] || /usr/bin/python3 web/make_icons.py build/web-cmake/icons
cp build/web-cmake/icons/icon-*.png "$out/"
# The service worker's cache is named after what it caches, so a new build replaces the old copy.
if [ -f "$out/sw.js" ]; then
  version=$(cat "$out"/voltina.js "$out"/voltina.wasm "$out"/voltina.data "$out"/index.html | md5sum | cut -c1-12)
  sed -i "s/@VERSION@/$version/" "$out/sw.js"
fi
log "page written to $out:"
for f in voltina.wasm voltina.data voltina.js index.html; do
  printf '  %-14s %8d bytes, %8d gzipped\n' "$f" "$(stat -c %s "$out/$f")" "$(gzip -9c "$out/$f" | wc -c)"
done
printf '  %-14s %8d bytes gzipped\n' "whole page" "$(tar -C "$out" -cf - . | gzip -9 | wc -c)"

if ((test)); then
  exec web/test/run.sh
fi
if ((serve)); then
  port="${VOLTINA_WEB_PORT:-8014}"
  log "serving $out at http://127.0.0.1:$port/ (Ctrl-C stops)"
  cd "$out" && exec python3 -m http.server "$port" --bind 127.0.0.1
fi
