#!/usr/bin/env bash
# Builds Zandor for 64-bit Windows on this Debian machine into build-windows/: cross-built with
# mingw-w64 against Qt for Windows (built once into a cache by scripts/build_qt_windows.sh),
# then packed as build-windows/packages/zandor-<version>-windows-x64.zip and
# zandor-<version>-setup.exe. Prints the two paths last.
# Usage: scripts/windows.sh [--build-only]
set -euo pipefail
cd "$(dirname "$0")/.."

ZANDOR_SETUP_PACKAGES_ONLY=1 scripts/setup.sh g++-mingw-w64-x86-64-posix ninja-build nsis

scripts/build_qt_windows.sh >&2
qt=$(scripts/build_qt_windows.sh)

build=build-windows
mkdir -p "$build"
if [[ ! -f $build/CMakeCache.txt ]]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" >"$build/configure.log" 2>&1 ||
    { cat "$build/configure.log" >&2; exit 1; }
fi
cmake --build "$build" >"$build/build.log" 2>&1 ||
  { grep -E -A5 'error|FAILED' "$build/build.log" >&2; exit 1; }
[[ ${1:-} == --build-only ]] && exit 0

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
out=$(pwd)/$build/packages
stage=$out/Zandor
rm -rf "$out"
mkdir -p "$stage/platforms" "$stage/styles"

# Exactly what the two programs load, stripped of their symbols.
bin=$build/bin
cp "$bin"/{zandor.exe,zandor-roster.exe,Qt6Core.dll,Qt6Gui.dll,Qt6Widgets.dll} "$stage/"
cp "$bin"/{libstdc++-6.dll,libgcc_s_seh-1.dll,libwinpthread-1.dll} "$stage/"
cp "$bin/platforms/qwindows.dll" "$stage/platforms/"
cp "$bin/styles/qwindowsvistastyle.dll" "$stage/styles/"
mkdir -p "$stage/translations"
cp "$bin/translations/qtbase_de.qm" "$stage/translations/"
find "$stage" -name '*.exe' -o -name '*.dll' | xargs x86_64-w64-mingw32-strip --strip-unneeded

# Texts with Windows line ends, as Notepad expects them.
sed -e "s/@VERSION@/$version/" -e 's/$/\r/' packaging/windows/README.txt >"$stage/README.txt"
sed -e 's/$/\r/' packaging/copyright >"$stage/LICENSE.txt"

(cd "$out" && cmake -E tar cf "zandor-$version-windows-x64.zip" --format=zip Zandor)

# The installer installs, and its uninstaller removes, exactly the files of the stage.
: >"$out/files.nsh"
: >"$out/remove.nsh"
while IFS= read -r file; do
  folder=$(dirname "$file")
  windows_file=${file//\//\\}
  if [[ $folder == . ]]; then
    echo "SetOutPath \"\$INSTDIR\"" >>"$out/files.nsh"
  else
    echo "SetOutPath \"\$INSTDIR\\${folder//\//\\}\"" >>"$out/files.nsh"
  fi
  echo "File \"$stage/$file\"" >>"$out/files.nsh"
  echo "Delete /REBOOTOK \"\$INSTDIR\\$windows_file\"" >>"$out/remove.nsh"
done < <(cd "$stage" && find . -type f -printf '%P\n' | sort)
echo "SetOutPath \"\$INSTDIR\"" >>"$out/files.nsh"
makensis -V2 -DVERSION="$version" -DICON="$(pwd)/resources/zandor.ico" -DSTAGE="$stage" \
  -DFILES="$out/files.nsh" -DREMOVE="$out/remove.nsh" \
  -DOUTFILE="$out/zandor-$version-setup.exe" packaging/windows/zandor.nsi >"$out/makensis.log" 2>&1 ||
  { cat "$out/makensis.log" >&2; exit 1; }

echo "$out/zandor-$version-windows-x64.zip"
echo "$out/zandor-$version-setup.exe"
