#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks, without building anything, what scripts/build_qt_windows.sh does on a first run
# before its long build: the source lines derived from this system's package sources resolve
# the source package of the Qt built. The test command runs it also where Qt is cached.
# Needs root (apt-get update); says so and does nothing otherwise.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/on_error.sh
source scripts/lib/qt_source.sh
if [[ $(id -u) -ne 0 ]]; then
  echo "check_qt_source.sh: skipped: reading the source index needs root"
  exit 0
fi
work=$(mktemp -d --tmpdir zandor-qt-source.XXXXXX)
step "reading the source index with the lines derived from the system's package sources"
read_qt_source_index "$work"
step "resolving the source package qt6-base=$debian_version"
run_logged "$work/source.log" apt-get source --print-uris -qq "${qt_source_apt_options[@]}" \
  "qt6-base=$debian_version"
if ! grep -q "qt6-base_${debian_version}\.dsc" "$work/source.log"; then
  tail -n 20 "$work/source.log" >&2
  failed 1 "apt-get source --print-uris qt6-base=$debian_version (no .dsc offered)"
fi
rm -rf "$work"
echo "  qt6-base $debian_version is offered"
