#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds and runs the benchmarks (number conversions; load and save against the file floor;
# the bot library's reading and filter; a whole-process save of a 1 MiB and a 10 MiB User.ini
# against its floor; a library of 100,000 bots in the companion and the window against a line
# scan of its files; start-up and peak memory next to a bare Qt window).
# ZANDOR_BENCH_AGAINST=DIR names the build folder of another commit (built with
# -DZANDOR_BUILD_BENCHMARKS=ON), whose programs are timed beside these in the same rounds.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh libbenchmark-dev xvfb openbox x11-utils
cmake -S . -B build -DZANDOR_BUILD_BENCHMARKS=ON >/dev/null
cmake --build build --target zandor_bench zandor_library_bench --parallel "$(nproc)"
build/bench/zandor_bench "$@"
build/bench/zandor_library_bench "$@"

# The whole process, as a player's script runs it, next to a minimal C program that does
# only the unavoidable: one read, one safe replace; a 1 MiB and a 10 MiB User.ini, alternated.
cmake --build build --target zandor-roster --parallel "$(nproc)"
cc -O2 -o build/bench/save_floor bench/save_floor.c
python3 bench/whole_process_save.py build/src/zandor-roster build/bench/save_floor \
  tests/fixtures/User.ini 60 ${ZANDOR_BENCH_AGAINST:+--against "$ZANDOR_BENCH_AGAINST/src/zandor-roster"}

# 100,000 bots (3,125 files) on two cores: the companion's deal and the window (its read, the
# longest stall, a keystroke of the filter, its memory) next to `wc -l` and the files' size.
cmake --build build --target zandor_library_window_bench --parallel "$(nproc)"
library_scale=(python3 bench/library_scale.py build
  ${ZANDOR_BENCH_AGAINST:+--baseline "$ZANDOR_BENCH_AGAINST"})
if [[ -n "${DISPLAY:-}" ]]; then
  "${library_scale[@]}"
else
  tests/ui/run_on_x_server.sh "${library_scale[@]}"
fi

# Start-up (launch to the visible window), peak memory and quit of the editor, alternated with
# a bare Qt main window: no file, a User.ini, a library of 100 files hidden and shown.
scripts/startup_bench.sh 9
if [[ -n "${ZANDOR_BENCH_AGAINST:-}" ]]; then
  ZANDOR_BUILD="$ZANDOR_BENCH_AGAINST" scripts/startup_bench.sh 9
fi
