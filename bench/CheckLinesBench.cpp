// SPDX-License-Identifier: GPL-3.0-or-later
// Checking the whole order list after one Enter, as the order panel does: the 34 units of
// a full board with one line each, by either rules.

#include "BenchSupport.h"
#include "Ratios.h"
#include "orders/CheckOrderLines.h"

#include <benchmark/benchmark.h>

namespace wem::bench {
namespace {

void checkLines(benchmark::State& state, Rules rules) {
    const Game& board = thirtyFourUnits();
    for (auto _ : state) {
        benchmark::DoNotOptimize(CheckOrderLines(board, board.orderList, rules));
    }
}

void CheckOrderLinesByWemRules(benchmark::State& state) {
    checkLines(state, Rules::Wem);
}
BENCHMARK(CheckOrderLinesByWemRules)->UseRealTime()->Unit(benchmark::kMicrosecond);

void CheckOrderLinesByStandardRules(benchmark::State& state) {
    checkLines(state, Rules::Standard);
}
BENCHMARK(CheckOrderLinesByStandardRules)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace

WEM_BENCH_RATIO("CheckOrderLinesByWemRules", "FramePause", 1,
                "checking the 34 order lines of a full board after an Enter, WEM rules, in "
                "frame pauses");
WEM_BENCH_RATIO("CheckOrderLinesByStandardRules", "FramePause", 1,
                "the same by the standard rules, in frame pauses");

} // namespace wem::bench
