#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds and runs the benchmarks (number conversions; load and save against the file floor;
# the bot library's reading and filter; a whole-process save of a 1 MiB and a 10 MiB User.ini
# against its floor).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh libbenchmark-dev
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
