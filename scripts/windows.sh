#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds Zandor for 64-bit Windows on this Debian machine into build-windows/: cross-built with
# mingw-w64 against Qt for Windows (built once into a cache by scripts/build_qt_windows.sh),
# then packed as build-windows/packages/zandor-<version>-windows-x64.zip and
# zandor-<version>-setup.exe. Prints the two paths last.
# Usage: scripts/windows.sh [--build-only]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/on_error.sh

ZANDOR_SETUP_PACKAGES_ONLY=1 scripts/setup.sh g++-mingw-w64-x86-64-posix ninja-build nsis

step "building Qt for Windows (scripts/build_qt_windows.sh)"
scripts/build_qt_windows.sh >&2
qt=$(scripts/build_qt_windows.sh)

build=build-windows
mkdir -p "$build"
step "configuring the Windows build ($build/)"
if [[ ! -f $build/CMakeCache.txt ]]; then
  run_logged "$build/configure.log" cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake"
fi
step "building for Windows ($build/)"
: >"$build/build.log"
run_logged "$build/build.log" cmake --build "$build"
[[ ${1:-} == --build-only ]] && exit 0

step "making the zip"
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
cp "$bin"/translations/qtbase_*.qm "$stage/translations/"
find "$stage" -name '*.exe' -o -name '*.dll' | xargs x86_64-w64-mingw32-strip --strip-unneeded

# Texts with Windows line ends, as Notepad expects them: Zandor's licence (MIT), and Qt's
# (LGPL-3.0, which builds on the GPL-3.0) with where Qt's source and our one change to it are.
source scripts/lib/qt_source.sh
sed -e "s/@VERSION@/$version/" -e "s/@QT_SOURCE_VERSION@/$debian_version/" -e 's/$/\r/' \
  packaging/windows/README.txt >"$stage/README.txt"
sed -e 's/$/\r/' LICENSE >"$stage/LICENSE.txt"
mkdir -p "$stage/Qt"
sed -e 's/$/\r/' /usr/share/common-licenses/LGPL-3 >"$stage/Qt/LICENSE.LGPL-3.0.txt"
sed -e 's/$/\r/' /usr/share/common-licenses/GPL-3 >"$stage/Qt/LICENSE.GPL-3.0.txt"
sed -e "s/@QT_SOURCE_VERSION@/$debian_version/" -e 's/$/\r/' packaging/windows/QT-SOURCE.txt \
  >"$stage/Qt/SOURCE.txt"
cp packaging/windows/qt-directwrite-needs-direct2d.patch "$stage/Qt/"

(cd "$out" && cmake -E tar cf "zandor-$version-windows-x64.zip" --format=zip Zandor)

# The installer installs, and its uninstaller removes, exactly the files of the stage;
# installed.txt names them and their folders for the installer's helper.
: >"$out/files.nsh"
: >"$out/remove.nsh"
: >"$out/installed.txt"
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
  printf '%s\r\n' "$windows_file" >>"$out/installed.txt"
done < <(cd "$stage" && find . -type f -printf '%P\n' | sort)
# Then the stage's folders, the deepest first; one that holds a file of the player's stays.
while IFS= read -r folder; do
  echo "RMDir /REBOOTOK \"\$INSTDIR\\${folder//\//\\}\"" >>"$out/remove.nsh"
  printf '%s\r\n' "${folder//\//\\}" >>"$out/installed.txt"
done < <(cd "$stage" && find . -mindepth 1 -type d -printf '%P\n' | sort -r)
printf 'Uninstall.exe\r\n' >>"$out/installed.txt"
echo "SetOutPath \"\$INSTDIR\"" >>"$out/files.nsh"
# The installer's helper runs from the temporary folder during setup; it is not installed.
x86_64-w64-mingw32-strip --strip-unneeded -o "$out/zandor-setup-helper.exe" "$bin/zandor-setup-helper.exe"
step "making the installer"
run_logged "$out/makensis.log" makensis -V2 -DVERSION="$version" \
  -DICON="$(pwd)/resources/zandor.ico" -DSTAGE="$stage" -DFILES="$out/files.nsh" \
  -DREMOVE="$out/remove.nsh" -DINSTALLED="$out/installed.txt" \
  -DHELPER="$out/zandor-setup-helper.exe" -DOUTFILE="$out/zandor-$version-setup.exe" packaging/windows/zandor.nsi

echo "$out/zandor-$version-windows-x64.zip"
echo "$out/zandor-$version-setup.exe"
