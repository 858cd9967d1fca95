#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds a Release of the editor and makes its Debian package, build/zandor_<version>_amd64.deb,
# whose dependencies are computed from the binaries. Prints the package's path last.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/on_error.sh
# dpkg-dev computes the dependencies (dpkg-shlibdeps) and gives Debian's hardening flags.
ZANDOR_SETUP_PACKAGES_ONLY=1 scripts/setup.sh dpkg-dev file

# Debian's full hardening: fortified functions, stack protector, read-only relocations bound
# at start.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
step "configuring the Release build (build-release/)"
mkdir -p build-release
if [[ ! -f build-release/CMakeCache.txt ]]; then
  CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
    LDFLAGS="$(dpkg-buildflags --get LDFLAGS)" \
    run_logged build-release/configure.log cmake -S . -B build-release \
      -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DZANDOR_BUILD_TESTS=OFF
fi
step "building the Release (build-release/)"
run_logged build-release/build.log cmake --build build-release --parallel "$(nproc)"
step "making the Debian package"
(cd build-release && run_logged cpack.log cpack -G DEB)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-release/CMakeCache.txt)
package="zandor_${version}_$(dpkg --print-architecture).deb"
mkdir -p build
cp "build-release/$package" "build/$package"
echo "$(pwd)/build/$package"
