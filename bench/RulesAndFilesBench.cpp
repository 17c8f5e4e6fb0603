// Resolve of the full tables, and reading and writing the game file of the full tables
// against reading and writing the same bytes plainly.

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

void ResolveFullBoard(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Game game = fullBoard();
        test::ScriptedQuestions questions;
        state.ResumeTiming();
        benchmark::DoNotOptimize(Resolve(game, questions));
    }
}
BENCHMARK(ResolveFullBoard)->UseRealTime()->Unit(benchmark::kMicrosecond);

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
WEM_BENCH_RATIO("ReadGameFileOfFullBoard", "ReadSameBytes", 1,
                "reading the full board's game file, in plain reads of its bytes");
WEM_BENCH_RATIO("WriteGameFileOfFullBoard", "WriteSameBytes", 1,
                "writing the full board's game file, in plain atomic writes of its bytes");

} // namespace
} // namespace wem::bench
