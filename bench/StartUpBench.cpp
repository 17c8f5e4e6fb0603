// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the main window made and loaded (map data, help menu, settings, New) up to the
// first drawn map, against the 10 ms frame pause.

#include "BenchSupport.h"
#include "MainWindow.h"
#include "Ratios.h"
#include "map/MapPicture.h"

#include <benchmark/benchmark.h>

namespace wem::bench {
namespace {

void StartUpToFirstMap(benchmark::State& state) {
    for (auto _ : state) {
        app::MainWindow window(programFolder());
        if (!window.Form_Load(QString())) {
            state.SkipWithError("the main window did not load");
            break;
        }
        const app::MapPicture& picture = *window.mapPicture();
        if (picture.wantsSharpImage()) {
            state.SkipWithError("the map was not drawn at the scale it is shown at");
            break;
        }
        benchmark::DoNotOptimize(
            (picture.sharpScale() == 1.0 ? picture.image() : picture.sharpImage()).constBits());
    }
}
BENCHMARK(StartUpToFirstMap)->UseRealTime()->Unit(benchmark::kMillisecond);

WEM_BENCH_RATIO("StartUpToFirstMap", "FramePause", 1,
                "start-up to the first drawn map, in frame pauses");

} // namespace
} // namespace wem::bench
