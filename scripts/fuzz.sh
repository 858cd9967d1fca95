#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the libFuzzer targets with clang and runs each for SECONDS (default 60).
# Usage: scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
scripts/setup.sh clang libclang-rt-dev >/dev/null
CXX=clang++ cmake -S . -B build-fuzz -DZANDOR_BUILD_FUZZERS=ON -DZANDOR_BUILD_GUI=OFF \
  -DZANDOR_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# Every fuzz/*_fuzz.cpp is a target.
targets=()
for source in fuzz/*_fuzz.cpp; do
  targets+=("$(basename "$source" .cpp)")
done
cmake --build build-fuzz --parallel "$(nproc)" --target "${targets[@]}"
for target in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$target"
  echo "== $target: ${seconds}s"
  seeds=(tests/fixtures)
  [[ -d "fuzz/corpus/$target" ]] && seeds+=("fuzz/corpus/$target")
  "build-fuzz/fuzz/$target" -max_total_time="$seconds" -max_len=4096 "build-fuzz/corpus/$target" \
    "${seeds[@]}" 2>&1 | tail -n 3
done
