#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing (as root on Debian), then configures and builds into build/.
# Usage: scripts/setup.sh [extra Debian packages...]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/on_error.sh

packages=(cmake g++ make pkg-config qt6-base-dev libgl-dev libfontconfig-dev libx11-dev
          fonts-dejavu-core fonts-liberation2 qt6-l10n-tools qt6-translations-l10n "$@")
missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
if ((${#missing[@]})); then
  step "installing Debian packages"
  if [[ $(id -u) -eq 0 ]]; then
    log=$(mktemp --tmpdir zandor-apt.XXXXXX.log)
    echo "Installing ${#missing[@]} Debian packages and what they need: ${missing[*]}"
    echo "  reading the package lists (apt-get update)"
    run_logged "$log" apt-get update -qq
    # apt's machine-readable progress (status lines on fd 3) as one line per tenth of each
    # stage; its own output goes to the log, shown only when it fails.
    if ! { DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        -o APT::Status-Fd=3 "${missing[@]}" 3>&1 >"$log" 2>&1 ; } |
      awk -F: '
        $1 == "dlstatus" { stage = "downloading" }
        $1 == "pmstatus" { stage = "unpacking and configuring" }
        stage != "" {
          step = int($3 / 10) * 10
          if (stage != last_stage || step > last_step) {
            printf "  %s: %d%%\n", stage, step
            fflush()
            last_stage = stage; last_step = step
          }
          stage = ""
        }'; then
      tail -n 40 "$log" >&2
      step_log "$log"
      failed 1 "apt-get install -y ${missing[*]}"
    fi
    rm -f "$log"
    echo "  installed"
  else
    echo "Missing Debian packages. Install them with:" >&2
    echo "  sudo apt-get install ${missing[*]}" >&2
    exit 1
  fi
fi

# Callers that build elsewhere (scripts/package.sh) only want the packages.
if [[ -n "${ZANDOR_SETUP_PACKAGES_ONLY:-}" ]]; then
  exit 0
fi

# ZANDOR_SETUP_TARGETS names the targets to build (scripts/run.sh: the two programs only);
# everything by default.
step "configuring the build (build/)"
if [[ ! -f build/CMakeCache.txt ]]; then
  run_logged build-configure.log cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
step "building (build/)"
echo "Building (build/)"
targets=()
for target in ${ZANDOR_SETUP_TARGETS:-}; do
  targets+=(--target "$target")
done
cmake --build build --parallel "$(nproc)" "${targets[@]}"
