// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include "roster/numbers/number_text.h"
#include "roster/numbers/real6.h"

namespace {

using namespace zandor;

void BM_FloatToDisplayText(benchmark::State& state) {
    // The value goes through Real6 and back before the loop, so the loop times only the making of
    // text, from the number as that form holds it.
    const WideFloat value = Real6ToFloat(FloatToReal6(0.37L));
    for (auto _ : state) {
        benchmark::DoNotOptimize(FloatToDecimalText(value, ','));
    }
}
BENCHMARK(BM_FloatToDisplayText);

void BM_DisplayTextToFloat(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(DecimalTextToFloat("0,369999999999891", ','));
    }
}
BENCHMARK(BM_DisplayTextToFloat);

void BM_FloatToReal6(benchmark::State& state) {
    WideFloat value = 0.37L;
    for (auto _ : state) {
        // The result is used nowhere else; without DoNotOptimize the compiler could drop the work
        // being timed.
        benchmark::DoNotOptimize(FloatToReal6(value));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FloatToReal6);

}  // namespace
