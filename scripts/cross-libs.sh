#!/usr/bin/env bash
# Builds SDL2, SDL2_mixer, SDL2_ttf, HarfBuzz and freetype, static, from
# Debian's source packages, for one of the game's other platforms:
#   scripts/cross-libs.sh web       the browser (emscripten)
#   scripts/cross-libs.sh windows   64-bit Windows (Debian's MinGW-w64 cross compiler)
# into one prefix kept in a cache outside the checkout. The cache directory is
# named after the library versions, the compiler and the flags, so a change of
# any of them builds a new prefix and a clean clone reuses an existing one.
# Prints the prefix on stdout.
set -euo pipefail

# What goes into the prefix. A change here makes a new cache entry.
SDL2_VERSION=2.26.5
MIXER_VERSION=2.6.2
TTF_VERSION=2.20.1
FREETYPE_VERSION=2.12.1
HARFBUZZ_VERSION=6.0.0
LIB_CFLAGS="-O2"
LIB_RECIPE=1   # bump when the configure options below change

top=$(cd "$(dirname "$0")/.." && pwd)
target=${1:-}
versions="sdl${SDL2_VERSION}-mixer${MIXER_VERSION}-ttf${TTF_VERSION}-ft${FREETYPE_VERSION}-hb${HARFBUZZ_VERSION}"
case "$target" in
  web)
    export NODE_PATH=/usr/share/nodejs
    cache_root=${VELTRANE_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/veltrane-web}
    # sed reads emcc's whole output: a reader that stops after the first line
    # (head) can make emcc die of a broken pipe, and the script with it.
    emver=$(emcc --version | sed -E -n '1s/.* ([0-9]+\.[0-9]+\.[0-9]+).*/\1/p')
    key="em${emver}-${versions}-$(echo "$LIB_CFLAGS r$LIB_RECIPE" | md5sum | cut -c1-8)"
    configure=(emcmake cmake)
    toolchain=()
    sdl_extra=(-DSDL_THREADS=OFF)  # the browser build runs on one thread
    ;;
  windows)
    TOOLCHAIN="$top/windows/toolchain.cmake"
    cache_root=${VELTRANE_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/veltrane-windows}
    ccver=$(x86_64-w64-mingw32-gcc-posix -dumpfullversion)
    key="mingw${ccver}-${versions}-$(cat - "$TOOLCHAIN" <<<"$LIB_CFLAGS r$LIB_RECIPE" | md5sum | cut -c1-8)"
    configure=(cmake)
    toolchain=("-DCMAKE_TOOLCHAIN_FILE=$TOOLCHAIN")
    sdl_extra=()
    ;;
  *)
    echo "usage: scripts/cross-libs.sh web|windows" >&2
    exit 2
    ;;
esac
prefix="$cache_root/$key"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi
# One build at a time (several checkouts may share the cache); a build that
# finished while this one waited is taken as it is.
mkdir -p "$cache_root"
exec 9>"$cache_root/$key.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

log() { echo "$target-libs: $*" >&2; }
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

# Debian's source packages, through a private apt state in the cache (source
# lines for the mirrors the machine already uses), so the machine's own apt
# configuration stays untouched.
src_dir="$cache_root/src"
apt_dir="$cache_root/apt"
mkdir -p "$src_dir"
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/none"
          -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "Debug::NoLocking=1")
# Each fetch runs in a subshell of its own, so a file, not a variable, says
# that this run has already brought the source lists up to date.
apt_ready="$apt_dir/.ready.$$"
trap 'rm -f "$apt_ready"' EXIT
private_apt() {
  [ -f "$apt_ready" ] && return 0
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/none"
  python3 - "$apt_dir/sources.list" <<'PY2'
import glob, re, sys
out = []
# One-line format: "deb [options] uri suite components".
for f in ['/etc/apt/sources.list'] + glob.glob('/etc/apt/sources.list.d/*.list'):
    try:
        lines = open(f).read().splitlines()
    except OSError:
        continue
    for line in lines:
        if re.match(r'^deb\s', line) and 'debian' in line:
            out.append('deb-src' + line[3:])
# deb822 format.
for f in glob.glob('/etc/apt/sources.list.d/*.sources'):
    for para in open(f).read().split('\n\n'):
        d = {}
        for line in para.splitlines():
            if ':' in line and not line.startswith('#'):
                k, v = line.split(':', 1)
                d[k.strip()] = v.strip()
        if 'deb' not in d.get('Types', '').split() or 'debian' not in d.get('URIs', ''):
            continue
        opt = ' [signed-by=%s]' % d['Signed-By'] if d.get('Signed-By', '').startswith('/') else ''
        for uri in d['URIs'].split():
            for suite in d.get('Suites', '').split():
                out.append('deb-src%s %s %s %s' % (opt, uri, suite, d.get('Components', 'main')))
open(sys.argv[1], 'w').write('\n'.join(out) + '\n')
PY2
  log "source lines: $(tr '\n' ';' <"$apt_dir/sources.list")"
  apt-get "${apt_opts[@]}" update -q >&2
  touch "$apt_ready"
}
fetch() { # source-package upstream-version directory-glob
  local pkg=$1 ver=$2 glob=$3
  if ! compgen -G "$src_dir/$glob" >/dev/null; then
    private_apt
    local full
    full=$(apt-cache "${apt_opts[@]}" showsrc "$pkg" | sed -n "s/^Version: \($ver.*\)/\1/p" | sed -n 1p)
    [ -n "$full" ] || { log "no source package $pkg $ver in the mirror"; exit 1; }
    log "fetching the source of $pkg $full"
    (cd "$src_dir" && apt-get "${apt_opts[@]}" source -q "$pkg=$full" >&2)
  fi
  compgen -G "$src_dir/$glob" | sed -n 1p
}

command -v dpkg-source >/dev/null || { $sudo apt-get install -y -q --no-install-recommends dpkg-dev >&2; }
sdl_src=$(fetch libsdl2 "$SDL2_VERSION" "libsdl2-$SDL2_VERSION*/")
mixer_src=$(fetch libsdl2-mixer "$MIXER_VERSION" "libsdl2-mixer-$MIXER_VERSION*/")
ttf_src=$(fetch libsdl2-ttf "$TTF_VERSION" "libsdl2-ttf-$TTF_VERSION*/")
ft_src=$(fetch freetype "$FREETYPE_VERSION" "freetype-$FREETYPE_VERSION*/")
hb_src=$(fetch harfbuzz "$HARFBUZZ_VERSION" "harfbuzz-$HARFBUZZ_VERSION*/")

work="$cache_root/work-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"
common=(-G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_C_FLAGS=$LIB_CFLAGS" "-DCMAKE_CXX_FLAGS=$LIB_CFLAGS"
        "-DCMAKE_INSTALL_PREFIX=$prefix" "-DCMAKE_PREFIX_PATH=$prefix" "-DCMAKE_FIND_ROOT_PATH=$prefix"
        -DBUILD_SHARED_LIBS=OFF "${toolchain[@]}")
build() { # name source-dir cmake-options...
  local name=$1 src=$2; shift 2
  local t0=$SECONDS
  log "building $name"
  "${configure[@]}" -S "$src" -B "$work/$name" "${common[@]}" "$@" >"$work/$name.log" 2>&1 \
    && cmake --build "$work/$name" -j2 >>"$work/$name.log" 2>&1 \
    && cmake --install "$work/$name" >>"$work/$name.log" 2>&1 \
    || { tail -n 40 "$work/$name.log" >&2; log "building $name failed (log: $work/$name.log)"; exit 1; }
  log "$name built in $((SECONDS - t0)) s"
}
build freetype "$ft_src" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
# HarfBuzz lays text out as the desktop's SDL2_ttf does (without it, bold
# letters stand a pixel or two wider apart and labels no longer fit).
build harfbuzz "$hb_src" -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF \
  -DHB_HAVE_GLIB=OFF -DHB_HAVE_GOBJECT=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GRAPHITE2=OFF
build sdl2 "$sdl_src" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF "${sdl_extra[@]}"
build sdl2_mixer "$mixer_src" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_INSTALL=ON \
  -DSDL2MIXER_MP3=ON -DSDL2MIXER_MP3_DRMP3=ON -DSDL2MIXER_MP3_MPG123=OFF -DSDL2MIXER_WAVE=ON \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_WAVPACK=OFF
build sdl2_ttf "$ttf_src" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_INSTALL=ON
rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"
