// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the main window made and loaded (map data, help menu, settings, New) up to the
// first drawn map, and up to the first paint of the whole window, against the 10 ms frame
// pause. Closing the window is not counted.

#include "BenchSupport.h"
#include "MainWindow.h"
#include "Ratios.h"
#include "map/MapPicture.h"

#include <QImage>
#include <benchmark/benchmark.h>
#include <memory>

namespace wem::bench {
namespace {

// The window as Form_Load leaves it; nullptr (and the benchmark stopped) when it did not
// load or did not draw the map at the scale it is shown at.
std::unique_ptr<app::MainWindow> startedWindow(benchmark::State& state) {
    auto window = std::make_unique<app::MainWindow>(programFolder());
    if (!window->Form_Load(QString())) {
        state.SkipWithError("the main window did not load");
        return nullptr;
    }
    const app::MapPicture& picture = *window->mapPicture();
    if (picture.wantsSharpImage()) {
        state.SkipWithError("the map was not drawn at the scale it is shown at");
        return nullptr;
    }
    benchmark::DoNotOptimize(
        (picture.sharpScale() == 1.0 ? picture.image() : picture.sharpImage()).constBits());
    return window;
}

void closeUncounted(benchmark::State& state, std::unique_ptr<app::MainWindow>& window) {
    state.PauseTiming();
    window.reset();
    state.ResumeTiming();
}

void StartUpToFirstMap(benchmark::State& state) {
    for (auto _ : state) {
        auto window = startedWindow(state);
        if (!window) {
            break;
        }
        closeUncounted(state, window);
    }
}
BENCHMARK(StartUpToFirstMap)->UseRealTime()->Unit(benchmark::kMillisecond);

// Shown and painted whole once, as the first expose paints it.
void StartUpToFirstPaint(benchmark::State& state) {
    for (auto _ : state) {
        auto window = startedWindow(state);
        if (!window) {
            break;
        }
        window->show();
        const QImage painted = window->grab().toImage();
        benchmark::DoNotOptimize(painted.constBits());
        closeUncounted(state, window);
    }
}
BENCHMARK(StartUpToFirstPaint)->UseRealTime()->Unit(benchmark::kMillisecond);

WEM_BENCH_RATIO("StartUpToFirstMap", "FramePause", 1,
                "start-up to the first drawn map, in frame pauses");
WEM_BENCH_RATIO("StartUpToFirstPaint", "FramePause", 1,
                "start-up to the first paint of the window, in frame pauses");

} // namespace
} // namespace wem::bench
