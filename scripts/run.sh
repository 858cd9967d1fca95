#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the editor and the companion if needed (only these two: build/src/zandor and
# build/src/zandor-roster) and starts the editor, which says so in one line when there is no
# display.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/on_error.sh
ZANDOR_SETUP_TARGETS="zandor zandor-roster" scripts/setup.sh
step "starting build/src/zandor"
exec build/src/zandor "$@"
