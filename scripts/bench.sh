#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds and runs the benchmarks (number conversions; load and save against the file floor;
# the bot library's reading and filter; a whole-process save of a 1 MiB and a 10 MiB User.ini
# against its floor; a library of 100,000 bots in the companion and the window against a line
# scan of its files).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh libbenchmark-dev xvfb openbox x11-utils
cmake -S . -B build -DZANDOR_BUILD_BENCHMARKS=ON >/dev/null
cmake --build build --target zandor_bench zandor_library_bench --parallel "$(nproc)"
build/bench/zandor_bench "$@"
build/bench/zandor_library_bench "$@"

# The whole process, as a player's script runs it, next to a minimal C program that does
# only the unavoidable: one read, one safe replace; a 1 MiB and a 10 MiB User.ini, alternated.
# ZANDOR_BENCH_AGAINST names another build of zandor-roster to time beside them.
cmake --build build --target zandor-roster --parallel "$(nproc)"
cc -O2 -o build/bench/save_floor bench/save_floor.c
python3 bench/whole_process_save.py build/src/zandor-roster build/bench/save_floor \
  tests/fixtures/User.ini 60 ${ZANDOR_BENCH_AGAINST:+--against "$ZANDOR_BENCH_AGAINST"}

# 100,000 bots (3,125 files) on two cores: the companion's deal and the window (its read, the
# longest stall, a keystroke of the filter, its memory) next to `wc -l` and the files' size.
cmake --build build --target zandor_library_window_bench --parallel "$(nproc)"
if [[ -n "${DISPLAY:-}" ]]; then
  python3 bench/library_scale.py build
else
  tests/ui/run_on_x_server.sh python3 bench/library_scale.py build
fi
