// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a Spring's animation as a file, against painting its frames for the window: the
// encoding is what the progress dialog of Export animation waits for.

#include "BenchSupport.h"
#include "Ratios.h"
#include "animation/SeasonFrames.h"
#include "export/SeasonAnimationFile.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

namespace wem::bench {
namespace {

void writeSpring(benchmark::State& state, app::AnimationFormat format, const char* name) {
    const test::TempFolder folder;
    const QString path = QString::fromStdString(folder.file(name));
    const ViewOptions options = everyOptionOn(MapStyle::Colour3D);
    for (auto _ : state) {
        app::SeasonFrames frames(finishedSpring(), programFolder(), SeededUniformRandom(1901));
        const app::AnimationFileResult result =
            app::WriteSeasonAnimation(frames, options, format, path, [](int, int) { return true; });
        if (result.outcome != app::AnimationFileResult::Outcome::Written) {
            state.SkipWithError(result.error.toStdString().c_str());
        }
    }
}

void SpringAsWebp(benchmark::State& state) {
    writeSpring(state, app::AnimationFormat::WebP, "spring.webp");
}
BENCHMARK(SpringAsWebp)->UseRealTime()->Unit(benchmark::kMillisecond);

void SpringAsApng(benchmark::State& state) {
    writeSpring(state, app::AnimationFormat::Apng, "spring.png");
}
BENCHMARK(SpringAsApng)->UseRealTime()->Unit(benchmark::kMillisecond);

WEM_BENCH_RATIO("SpringAsWebp", "SpringAnimation", 1,
                "a Spring animation written as animated WebP, in paintings of its frames");
WEM_BENCH_RATIO("SpringAsApng", "SpringAnimation", 1,
                "a Spring animation written as animated PNG, in paintings of its frames");

} // namespace
} // namespace wem::bench
