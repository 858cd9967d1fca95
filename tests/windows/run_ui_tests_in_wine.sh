#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the Windows build of the window tests under Wine on an X server (started by
# tests/ui/run_on_x_server.sh) and prints each suite's results.
# Usage: run_ui_tests_in_wine.sh ui_tests.exe [ARGS...]
set -euo pipefail
here=$(dirname "$0")
program=$1
shift
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
status=0
# Qt's own file dialog, not the system's: tests answer it through Qt. The logs folder is
# given in the form Windows programs read (Wine's drive Z: is the root folder).
"$here/run_in_wine.sh" "$program" -platform windows:dialogs=none --logs "Z:$logs" "$@" || status=$?
for log in "$logs"/*.txt; do
  [[ -f $log ]] && cat "$log"
done
exit "$status"
