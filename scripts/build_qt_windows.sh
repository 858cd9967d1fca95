#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds Qt for 64-bit Windows once, from Debian's own source of the Qt that the Linux build
# uses, with Debian's mingw-w64 (posix threads), into a cache folder outside the work tree:
#   /var/cache/zandor/qt-<version>-windows-<hash of the options>/
# A folder counts as a cache only once the build is complete (it then holds qt-complete).
# Prints the cache folder last. Takes 30 to 55 minutes on two cores the first time.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$(pwd)
source scripts/lib/on_error.sh
source scripts/lib/qt_source.sh
if [[ $(id -u) -eq 0 ]]; then
  cache_root=${ZANDOR_CACHE:-/var/cache/zandor}
else
  cache_root=${ZANDOR_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zandor}
fi

ZANDOR_SETUP_PACKAGES_ONLY=1 scripts/setup.sh g++-mingw-w64-x86-64-posix ninja-build dpkg-dev \
  qt6-base-dev-tools

options=(
  -xplatform win32-g++ -qt-host-path /usr -release -shared -nomake examples -nomake tests
  -qt-zlib -qt-pcre -qt-harfbuzz -qt-libpng -qt-doubleconversion -no-opengl -no-dbus -no-icu
  -no-freetype -no-fontconfig -no-libjpeg -no-direct2d -no-vulkan -no-feature-sql
  -no-feature-network -no-feature-printsupport -no-feature-concurrent -no-feature-xml
  -no-feature-tabletevent
)
# The exact bytes of the toolchain file and the patch name the cache: any change to them, a
# comment too, builds Qt anew (so the toolchain file carries no licence line).
hash=$(printf '%s\n' "$debian_version" "${options[@]}" \
  "$(cat cmake/mingw-w64-x86_64-posix.cmake packaging/windows/qt-directwrite-needs-direct2d.patch)" |
  sha256sum | cut -c1-12)
prefix="$cache_root/qt-$qt_version-windows-$hash"
if [[ -f "$prefix/qt-complete" ]]; then
  echo "$prefix"
  exit 0
fi

echo "Building Qt $qt_version for Windows once into $prefix (30 to 55 minutes on two cores)"
started=$(date +%s)
work="$cache_root/work-$hash"
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"
cd "$work"
# Debian's source of the Qt that the Linux build uses; apt checks the downloaded files against
# the archive's signed index. The source lines are the system's own binary sources of this
# release (same URIs, suites, components and keyring), so that a local mirror or proxy serves
# them as it serves the packages; they are used for this download only.
step "reading the source index with the system's package sources"
read_qt_source_index "$work"
step "downloading Qt's source ($debian_version)"
run_logged "$work/source.log" apt-get source -qq --download-only "${qt_source_apt_options[@]}" \
  "qt6-base=$debian_version"
step "unpacking Qt's source"
run_logged "$work/source.log" dpkg-source -x "qt6-base_$debian_version.dsc" src
run_logged "$work/source.log" patch -d src -p1 \
  -i "$source_dir/packaging/windows/qt-directwrite-needs-direct2d.patch"
cp "$source_dir/cmake/mingw-w64-x86_64-posix.cmake" "$prefix/mingw-w64-x86_64-posix.cmake"

mkdir build
cd build
echo "  configuring"
step "configuring Qt"
run_logged "$work/build/configure.log" ../src/configure -prefix "$prefix" "${options[@]}" -- \
  -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64-x86_64-posix.cmake" \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
echo "  building (progress every 100 steps)"
step "building Qt"
# Progress every 100 steps, and the build's real errors (not file names such as qerrormessage);
# the whole output goes to the log.
step_log "$work/build/build.log"
if ! cmake --build . --parallel "$(nproc)" 2>&1 | tee build.log | awk '
    /^\[[0-9]+\/[0-9]+\]/ { split($1, n, "[][/]"); if (n[2] % 100 == 0) { print "  " $1; fflush() } }
    /: (fatal )?error: |^FAILED: |CMake Error/ { print }'; then
  failed 1 "cmake --build . --parallel $(nproc)"
fi
step "installing Qt into $prefix"
run_logged "$work/build/install.log" cmake --install .
cd /
rm -rf "$work"
touch "$prefix/qt-complete"
echo "  done in $(( ($(date +%s) - started) / 60 )) min"
echo "$prefix"
