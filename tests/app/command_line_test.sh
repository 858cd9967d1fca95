#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The editor's command line as a person meets it on a console, with no display needed:
# --help, --version, an unknown option and two files.
# Usage: command_line_test.sh ZANDOR VERSION
set -uo pipefail
zandor=$1
version=$2
failed=0
check() {  # NAME EXPECTED_STATUS EXPECTED_TEXT ARGS...
  local name=$1 status=$2 text=$3
  shift 3
  local output
  output=$(env -u DISPLAY -u WAYLAND_DISPLAY "$zandor" "$@" 2>&1)
  local got=$?
  if [[ $got != "$status" || $output != *"$text"* ]]; then
    echo "FAIL $name: exit $got, output: $output"
    failed=1
  else
    echo "PASS $name"
  fi
}
check help 0 "Usage: " --help
check help-names-the-file 0 "A User.ini or bot preselection (.kbo) to open." --help
check version 0 "Zandor Alpha $version" --version
check unknown-option 1 "Unknown option 'bogus'" --bogus
check two-files 2 "Only one FILE can be opened at a time." a.ini b.ini

# Without a display, or with one that does not answer, one line and status 1.
without_display() {  # NAME ENVIRONMENT...
  local name=$1
  shift
  local output
  output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$zandor" 2>&1)
  local got=$?
  if [[ $got != 1 || $output != "zandor: "*"start it from a desktop session." ||
        $output == *$'\n'* ]]; then
    echo "FAIL $name: exit $got, output: $output"
    failed=1
  else
    echo "PASS $name"
  fi
}
without_display no-display
without_display display-that-does-not-answer DISPLAY=:97
exit $failed
