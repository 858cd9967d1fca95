#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds everything if needed and runs all tests (no display needed): the Linux build and its
# Debian package, and the Windows build (cross-built, its zip and installer) under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/on_error.sh
# Xvfb, openbox and xprop run the window tests a second time on a real X server; mingw-w64,
# Wine, NSIS, xdotool and ImageMagick build and test the Windows programs.
scripts/setup.sh libgtest-dev clang-format locales util-linux xvfb xauth openbox x11-utils \
  desktop-file-utils appstream lintian libxml2-utils shared-mime-info \
  g++-mingw-w64-x86-64-posix ninja-build dpkg-dev xz-utils patch qt6-base-dev-tools \
  googletest wine64 fonts-wine nsis xdotool imagemagick

# One test run proves the conversions ignore a German process locale; under Wine the window
# runs once more in German and in French, which Wine takes from the system's locale.
step "generating the German and French locales"
for wanted in de_DE fr_FR; do
  if ! locale -a 2>/dev/null | grep -qi "^$wanted\.utf-\?8$"; then
    if [[ $(id -u) -eq 0 ]]; then
      sed -i "s/^# *\($wanted.UTF-8 UTF-8\)/\1/" /etc/locale.gen
      grep -q "^$wanted.UTF-8 UTF-8" /etc/locale.gen || echo "$wanted.UTF-8 UTF-8" >>/etc/locale.gen
      echo "Generating the $wanted locale for the locale tests"
      locale-gen >/dev/null
    else
      echo "The $wanted locale is missing; generate it with: sudo locale-gen $wanted.UTF-8" >&2
      exit 1
    fi
  fi
done

# The Debian package, which the tests then check (lintian, contents, a run of it).
step "building the Debian package (scripts/package.sh)"
echo "Building the Debian package (a Release build in build-release/)"
scripts/package.sh >/dev/null

step "building for Windows (scripts/windows.sh)"
echo "Building for Windows into build-windows/ (the first time Qt for Windows too)"
scripts/windows.sh >/dev/null

# Qt for Windows is built only where no cache holds it: the lines it fetches its source with
# are checked on every run, so a change to that first-run path cannot pass unexercised.
step "checking that the system's package sources offer Qt's source (scripts/check_qt_source.sh)"
echo "Checking that the package sources offer Qt's source"
scripts/check_qt_source.sh

step "running the tests (build/)"
echo "Running the tests"
ctest --test-dir build --output-on-failure --timeout 600
step "running the Windows tests under Wine (build-windows/)"
echo "Running the Windows tests under Wine"
ctest --test-dir build-windows --output-on-failure --timeout 600
