#!/usr/bin/env bash
# Builds and runs the benchmarks (number conversions; load and save against the file floor).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh libbenchmark-dev
cmake -S . -B build -DZANDOR_BUILD_BENCHMARKS=ON >/dev/null
cmake --build build --target zandor_bench --parallel "$(nproc)"
build/bench/zandor_bench "$@"
