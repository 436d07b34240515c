#!/usr/bin/env bash
# Builds the SDL2 family (and FreeType) for the web from Debian's own source packages, once per
# machine, into the cache folder SF_WEB_CACHE (outside the checkout; scripts/build-web.sh sets
# it). Prints the install prefix on its last line.
# The cache is keyed by the toolchain's and the sources' versions and by this script, so a new
# version of any of them builds afresh; a finished prefix is marked and reused as it stands.
set -euo pipefail

src_version() { dpkg-query -W -f='${source:Version}' "$1"; }
# The versions of the desktop libraries installed on this machine: the web gets the same ones.
declare -A versions=(
  [freetype]="$(src_version libfreetype6)"
  [libsdl2]="$(src_version libsdl2-dev)"
  [libsdl2-image]="$(src_version libsdl2-image-dev)"
  [libsdl2-ttf]="$(src_version libsdl2-ttf-dev)"
)
emcc_version="$(src_version emscripten)"
# Every library's version and this script's text make the key: any of them changed, all build anew.
inputs_hash="$(for pkg in $(printf '%s\n' "${!versions[@]}" | sort); do echo "$pkg=${versions[$pkg]}"; done |
  cat - "$0" | sha256sum | cut -c1-12)"
key="emscripten-${emcc_version}_sdl2-${versions[libsdl2]}_${inputs_hash}"
cache_root="${SF_WEB_CACHE:?the cache folder, as scripts/build-web.sh sets it}"
work="$cache_root/$key"
prefix="$work/prefix"
# Two builds at once on one machine would remove each other's work: one builds, the other
# waits for it and then finds the libraries ready.
mkdir -p "$cache_root"
exec 9>"$cache_root/.lock"
flock 9

if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi
echo "web libraries: building into $work" >&2
rm -rf "$work"
mkdir -p "$work/src" "$work/build" "$prefix"
jobs="${SF_WEB_JOBS:-$(nproc)}"

# ---- Debian's source packages, through a private apt setup (the system's stays untouched) ----
apt_dir="$cache_root/apt"
mkdir -p "$apt_dir/sources" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
rm -f "$apt_dir/sources/"*
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] && sed 's/^Types:.*/Types: deb-src/' "$f" > "$apt_dir/sources/$(basename "$f")"
done
if [ -f /etc/apt/sources.list ]; then
  { grep -E '^deb ' /etc/apt/sources.list || true; } | sed 's/^deb /deb-src /' > "$apt_dir/sources/system.list"
fi
apt_opts=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt_dir/sources"
          -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache" -o Debug::NoLocking=1)
# As root, apt's download user cannot write into this folder: download as root.
[ "$(id -u)" -eq 0 ] && apt_opts+=(-o APT::Sandbox::User=root)
apt-get "${apt_opts[@]}" update -qq >&2
cd "$work/src"
for pkg in "${!versions[@]}"; do
  apt-get "${apt_opts[@]}" source -qq --only-source "$pkg=${versions[$pkg]}" >&2
done
# The unpacked tree of a source package: NAME-UPSTREAMVERSION.
tree() {
  local v="${versions[$1]#*:}"
  echo "$work/src/$1-${v%-*}"
}

build() {  # NAME CMAKE-OPTIONS...
  local name="$1"; shift
  local started=$SECONDS
  emcmake cmake -S "$(tree "$name")" -B "$work/build/$name" -G Ninja -Wno-dev \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" "$@" >"$work/build/$name.log" 2>&1 ||
    { tail -40 "$work/build/$name.log" >&2; exit 1; }
  cmake --build "$work/build/$name" -j "$jobs" --target install >>"$work/build/$name.log" 2>&1 ||
    { tail -40 "$work/build/$name.log" >&2; exit 1; }
  echo "web libraries: $name ${versions[$name]} in $((SECONDS - started)) s" >&2
}

build freetype -DFT_DISABLE_ZLIB=TRUE -DFT_DISABLE_BZIP2=TRUE -DFT_DISABLE_PNG=TRUE \
  -DFT_DISABLE_HARFBUZZ=TRUE -DFT_DISABLE_BROTLI=TRUE
build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
# With the stb backend PNG needs no libpng, but the installed config file would still ask for it.
sed -i 's/^if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_VENDORED AND NOT TARGET PNG::PNG)/if(SDL2IMAGE_PNG AND NOT @SDL2IMAGE_BACKEND_STB@ AND NOT SDL2IMAGE_VENDORED AND NOT TARGET PNG::PNG)/' \
  "$(tree libsdl2-image)/SDL2_imageConfig.cmake.in"
grep -q 'NOT @SDL2IMAGE_BACKEND_STB@' "$(tree libsdl2-image)/SDL2_imageConfig.cmake.in" ||
  { echo "web libraries: SDL2_image's config file has changed; its PNG condition needs a new look" >&2; exit 1; }
image_off=()
for f in AVIF GIF JPG JXL LBM PCX PNM QOI TGA TIF WEBP XCF XPM XV; do image_off+=("-DSDL2IMAGE_$f=OFF"); done
build libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
  -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_BMP=ON -DSDL2IMAGE_SAMPLES=OFF "${image_off[@]}"
build libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF

# The header-only libraries come from the host's Debian packages, headers and CMake files only.
mkdir -p "$prefix/include" "$prefix/share/cmake"
cp -r /usr/include/nlohmann /usr/include/CLI /usr/include/SimpleIni.h "$prefix/include/"
cp -r /usr/share/cmake/nlohmann_json /usr/share/cmake/CLI11 "$prefix/share/cmake/"

touch "$prefix/.complete"
# Older builds of the libraries are of no further use.
find "$cache_root" -mindepth 1 -maxdepth 1 -type d ! -name apt ! -name ccache ! -name "$key" -exec rm -rf {} +
echo "$prefix"
