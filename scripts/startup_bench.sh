#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up time (launch to a visible window) and peak memory of the editor next to a bare Qt
# main window, alternating the two, and the editor's quit (Ctrl+Q to the end of the process).
# Runs on Xvfb with openbox (tests/ui/run_on_x_server.sh) when there is no display.
# Usage: scripts/startup_bench.sh [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-15}
scripts/setup.sh xvfb xdotool time openbox x11-utils >/dev/null
cmake --build build --target bare_window zandor --parallel "$(nproc)" >/dev/null

# As on a player's desktop: an X server with a window manager (openbox), which maximises the
# windows and changes what both programs map and draw; the test suite's own helper starts them.
if [[ -z "${DISPLAY:-}" ]]; then
  exec tests/ui/run_on_x_server.sh "$0" "$@"
fi

# Prints "milliseconds-to-visible peak-kilobytes milliseconds-to-quit" for one launch; a
# program that quits with Ctrl+Q is ended that way and timed, the other is terminated (0).
measure() {
  local program=$1 title=$2 quit_keys=${3:-} log
  log=$(mktemp)
  local start=$(date +%s%N)
  /usr/bin/time -f %M -o "$log" "$program" >/dev/null 2>&1 &
  local timer=$!
  local window
  until window=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null); do sleep 0.002; done
  local visible=$(date +%s%N)
  sleep 0.3  # let it settle so the peak includes the first paint
  local quit_ms=0
  if [[ -n $quit_keys ]]; then
    xdotool windowactivate --sync "$(head -n 1 <<<"$window")" >/dev/null 2>&1 || true
    local asked=$(date +%s%N)
    xdotool key --clearmodifiers "$quit_keys"
    wait "$timer" 2>/dev/null || true
    quit_ms=$(( ($(date +%s%N) - asked) / 1000000 ))
  else
    pkill -TERM -P "$timer" || true
    wait "$timer" 2>/dev/null || true
  fi
  echo "$(( (visible - start) / 1000000 )) $(tail -n 1 "$log") $quit_ms"
  rm -f "$log"
}

declare -a editor_ms bare_ms editor_kb bare_kb editor_quit_ms
for ((i = 0; i < rounds; i++)); do
  read -r ms kb _ < <(measure build/bench/bare_window Bare); bare_ms+=("$ms"); bare_kb+=("$kb")
  read -r ms kb quit < <(measure build/src/zandor "No file — Zandor" ctrl+q)
  editor_ms+=("$ms"); editor_kb+=("$kb"); editor_quit_ms+=("$quit")
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
em=$(median "${editor_ms[@]}"); bm=$(median "${bare_ms[@]}")
ek=$(median "${editor_kb[@]}"); bk=$(median "${bare_kb[@]}")
eq=$(median "${editor_quit_ms[@]}")
slowest_quit=$(printf '%s\n' "${editor_quit_ms[@]}" | sort -n | tail -n 1)
echo "rounds: $rounds (alternating)"
echo "start-up to visible window, median: editor ${em} ms, bare window ${bm} ms, ratio $(awk "BEGIN {printf \"%.2f\", $em/$bm}")"
echo "peak memory, median:                 editor ${ek} KiB, bare window ${bk} KiB, ratio $(awk "BEGIN {printf \"%.2f\", $ek/$bk}")"
echo "quit, Ctrl+Q to the end of the process: median ${eq} ms, slowest ${slowest_quit} ms"
