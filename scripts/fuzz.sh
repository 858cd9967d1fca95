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
cmake --build build-fuzz --parallel "$(nproc)" --target number_text_fuzz ini_read_fuzz ini_save_fuzz registry_read_fuzz \
  bot_text_fuzz texture_package_fuzz
for target in number_text_fuzz ini_read_fuzz ini_save_fuzz registry_read_fuzz bot_text_fuzz \
  texture_package_fuzz; do
  mkdir -p "build-fuzz/corpus/$target"
  echo "== $target: ${seconds}s"
  seeds=(tests/fixtures)
  [[ -d "fuzz/corpus/$target" ]] && seeds+=("fuzz/corpus/$target")
  "build-fuzz/fuzz/$target" -max_total_time="$seconds" -max_len=4096 "build-fuzz/corpus/$target" \
    "${seeds[@]}" 2>&1 | tail -n 3
done
