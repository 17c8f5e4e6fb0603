// SPDX-License-Identifier: GPL-3.0-or-later
// Resolve of the full tables, the 34 units of a full board resolved by either rules, and
// reading and writing the game file of the full tables against reading and writing the same
// bytes plainly.

#include "BenchSupport.h"
#include "Ratios.h"
#include "game/GameFile.h"
#include "model/TextFile.h"
#include "orders/Resolve.h"
#include "support/ScriptedQuestions.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>
#include <string>
#include <variant>

namespace wem::bench {
namespace {

const test::TempFolder& gameFolder() {
    static const test::TempFolder folder;
    return folder;
}

const std::string& fullBoardFile() {
    static const std::string path = [] {
        const std::string file = gameFolder().file("full.wem");
        if (WriteGameFile(fullBoard(), file)) {
            return std::string();
        }
        return file;
    }();
    return path;
}

// Resolves a fresh copy of the board each time, with its explanation when asked; the
// copying is not timed.
void resolveCopies(benchmark::State& state, const Game& board, Rules rules,
                   bool explained = false) {
    for (auto _ : state) {
        state.PauseTiming();
        Game game = board;
        test::ScriptedQuestions questions;
        SeasonExplanation explanation;
        state.ResumeTiming();
        benchmark::DoNotOptimize(
            Resolve(game, questions, rules, explained ? &explanation : nullptr));
    }
}

void ResolveFullBoard(benchmark::State& state) {
    resolveCopies(state, fullBoard(), Rules::Wem);
}
BENCHMARK(ResolveFullBoard)->UseRealTime()->Unit(benchmark::kMicrosecond);

void ResolveByWemRules(benchmark::State& state) {
    resolveCopies(state, thirtyFourUnits(), Rules::Wem);
}
BENCHMARK(ResolveByWemRules)->UseRealTime()->Unit(benchmark::kMicrosecond);

void ResolveByWemRulesExplained(benchmark::State& state) {
    resolveCopies(state, thirtyFourUnits(), Rules::Wem, true);
}
BENCHMARK(ResolveByWemRulesExplained)->UseRealTime()->Unit(benchmark::kMicrosecond);

void ResolveFullBoardExplained(benchmark::State& state) {
    resolveCopies(state, fullBoard(), Rules::Wem, true);
}
BENCHMARK(ResolveFullBoardExplained)->UseRealTime()->Unit(benchmark::kMicrosecond);

void ResolveByStandardRules(benchmark::State& state) {
    resolveCopies(state, thirtyFourUnits(), Rules::Standard);
}
BENCHMARK(ResolveByStandardRules)->UseRealTime()->Unit(benchmark::kMicrosecond);

void ResolveByStandardRulesExplained(benchmark::State& state) {
    resolveCopies(state, thirtyFourUnits(), Rules::Standard, true);
}
BENCHMARK(ResolveByStandardRulesExplained)->UseRealTime()->Unit(benchmark::kMicrosecond);

void ReadGameFileOfFullBoard(benchmark::State& state) {
    const std::string dataFolder = programFolder().toStdString();
    Game game = fullBoard();
    test::ScriptedQuestions questions;
    for (auto _ : state) {
        const auto read = ReadGameFile(game, fullBoardFile(), dataFolder, questions);
        if (read.outcome != GameFileReadResult::Outcome::Read) {
            state.SkipWithError("the game file of the full board cannot be read");
            break;
        }
    }
}
BENCHMARK(ReadGameFileOfFullBoard)->UseRealTime()->Unit(benchmark::kMicrosecond);

void ReadSameBytes(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::get<std::string>(ReadTextFile(fullBoardFile())).size());
    }
}
BENCHMARK(ReadSameBytes)->UseRealTime()->Unit(benchmark::kMicrosecond);

void WriteGameFileOfFullBoard(benchmark::State& state) {
    const std::string path = gameFolder().file("written.wem");
    for (auto _ : state) {
        if (WriteGameFile(fullBoard(), path)) {
            state.SkipWithError("the game file of the full board cannot be written");
            break;
        }
    }
}
BENCHMARK(WriteGameFileOfFullBoard)->UseRealTime()->Unit(benchmark::kMicrosecond);

void WriteSameBytes(benchmark::State& state) {
    const std::string bytes = std::get<std::string>(ReadTextFile(fullBoardFile()));
    const std::string path = gameFolder().file("bytes.wem");
    for (auto _ : state) {
        benchmark::DoNotOptimize(WriteFileAtomically(path, bytes));
    }
}
BENCHMARK(WriteSameBytes)->UseRealTime()->Unit(benchmark::kMicrosecond);

WEM_BENCH_RATIO("ResolveFullBoard", "FramePause", 1,
                "Resolve of 40 units and 80 orders, in frame pauses");
WEM_BENCH_RATIO("ResolveByWemRules", "FramePause", 1,
                "Resolve of 34 units with supports and convoys by the WEM rules, in frame pauses");
WEM_BENCH_RATIO("ResolveByWemRulesExplained", "ResolveByWemRules", 1,
                "the same with every order's explanation recorded, in resolutions without");
WEM_BENCH_RATIO("ResolveFullBoardExplained", "ResolveFullBoard", 1,
                "Resolve of 40 units and 80 orders with explanations, in resolutions without");
WEM_BENCH_RATIO("ResolveByStandardRules", "FramePause", 1,
                "the same by the standard rules, in frame pauses");
WEM_BENCH_RATIO("ResolveByStandardRules", "ResolveByWemRules", 1,
                "the same by the standard rules, in resolutions by the WEM rules");
WEM_BENCH_RATIO("ResolveByStandardRulesExplained", "ResolveByStandardRules", 1,
                "the same by the standard rules with explanations, in resolutions without");
WEM_BENCH_RATIO("ReadGameFileOfFullBoard", "ReadSameBytes", 1,
                "reading the full board's game file, in plain reads of its bytes");
WEM_BENCH_RATIO("WriteGameFileOfFullBoard", "WriteSameBytes", 1,
                "writing the full board's game file, in plain atomic writes of its bytes");

} // namespace
} // namespace wem::bench
