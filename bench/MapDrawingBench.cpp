// SPDX-License-Identifier: GPL-3.0-or-later
// RedrawMap of the starting position in every style with every option on: from scratch
// against the floor of copying the bare bitmap once, and through the kept layers (the way
// the window redraws) at actual size against the same floor, and at twice the size
// against copying the bitmap scaled to that size; the view's next part at 400 % after a
// scroll against the frame pause.

#include "BenchSupport.h"
#include "Ratios.h"
#include "view/Fonts.h"
#include "view/MapLayers.h"
#include "view/MapSurface.h"
#include "view/RedrawMap.h"

#include <QDir>
#include <QImage>
#include <benchmark/benchmark.h>

namespace wem::bench {
namespace {

constexpr double kZoomed = 2.0;

QImage bareBitmap() {
    return QImage(QDir(programFolder()).filePath(QStringLiteral("map.bmp")));
}

void copyEachTime(benchmark::State& state, const QImage& bitmap) {
    for (auto _ : state) {
        QImage copy = bitmap.copy();
        benchmark::DoNotOptimize(copy.bits());
    }
}

void CopyBareBitmap(benchmark::State& state) {
    copyEachTime(state, bareBitmap());
}
BENCHMARK(CopyBareBitmap)->UseRealTime()->Unit(benchmark::kMillisecond);

void CopyScaledBitmap(benchmark::State& state) {
    copyEachTime(state, view::PictureAtResolution(bareBitmap(), kZoomed));
}
BENCHMARK(CopyScaledBitmap)->UseRealTime()->Unit(benchmark::kMillisecond);

void RedrawMapInStyle(benchmark::State& state, MapStyle style) {
    const Game& game = startingGame();
    const ViewOptions options = everyOptionOn(style);
    view::MapSurface surface;
    surface.setFont(view::MapFont());
    for (auto _ : state) {
        const QString error = view::RedrawMap(surface, game, options, programFolder());
        if (!error.isEmpty()) {
            state.SkipWithError(error.toStdString().c_str());
            break;
        }
    }
}
BENCHMARK_CAPTURE(RedrawMapInStyle, Colour3D, MapStyle::Colour3D)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RedrawMapInStyle, Colour, MapStyle::Colour)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RedrawMapInStyle, Grey, MapStyle::Grey)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RedrawMapInStyle, BlackWhite, MapStyle::BlackWhite)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Redraws through the layers at a resolution, after a first redraw has filled them, as
// the window does: at the bitmap's size the last drawing stays shown meanwhile, as the
// window's map picture holds it; at another the view gives its picture back first.
void RedrawThroughLayers(benchmark::State& state, MapStyle style, double resolution) {
    const Game& game = startingGame();
    const ViewOptions options = everyOptionOn(style);
    view::MapLayers layers(programFolder());
    view::MapSurface surface;
    surface.setFont(view::MapFont());
    surface.setResolution(resolution);
    layers.redraw(surface, game, options);
    QImage shown = surface.image();
    for (auto _ : state) {
        if (resolution != 1.0) {
            shown = QImage();
        }
        const QString error = layers.redraw(surface, game, options);
        if (!error.isEmpty()) {
            state.SkipWithError(error.toStdString().c_str());
            break;
        }
        shown = surface.image();
    }
}
BENCHMARK_CAPTURE(RedrawThroughLayers, ActualSize, MapStyle::Colour3D, 1.0)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RedrawThroughLayers, Zoomed, MapStyle::Colour3D, kZoomed)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The view at 400 % scrolled beyond the part it holds: the next part drawn from scratch
// (the bitmap's part scaled, the labels, the situation), as the window draws it for a
// view of 1270 x 1050 pixels (the part and a margin of 238 pixels, twice its pixels).
void ScrolledBeyondAt400(benchmark::State& state) {
    const Game& game = startingGame();
    const ViewOptions options = everyOptionOn(MapStyle::Colour3D);
    view::MapLayers layers(programFolder());
    view::MapSurface surface;
    surface.setFont(view::MapFont());
    surface.setResolution(4.0);
    const QRect parts[] = {QRect(1000, 800, 1746, 1526), QRect(1600, 1300, 1746, 1526)};
    int next = 0;
    QImage shown;
    for (auto _ : state) {
        shown = QImage();
        const QString error = layers.redraw(surface, game, options, parts[next]);
        if (!error.isEmpty()) {
            state.SkipWithError(error.toStdString().c_str());
            break;
        }
        shown = surface.image();
        next = 1 - next;
    }
}
BENCHMARK(ScrolledBeyondAt400)->UseRealTime()->Unit(benchmark::kMillisecond);

WEM_BENCH_RATIO("RedrawMapInStyle/Colour3D", "CopyBareBitmap", 1,
                "RedrawMap, Colour 3D, every option on, in bare bitmap copies");
WEM_BENCH_RATIO("RedrawMapInStyle/Colour", "CopyBareBitmap", 1,
                "RedrawMap, Colour, every option on, in bare bitmap copies");
WEM_BENCH_RATIO("RedrawMapInStyle/Grey", "CopyBareBitmap", 1,
                "RedrawMap, Grey, every option on, in bare bitmap copies");
WEM_BENCH_RATIO("RedrawMapInStyle/BlackWhite", "CopyBareBitmap", 1,
                "RedrawMap, Black/white, every option on, in bare bitmap copies");
WEM_BENCH_RATIO("RedrawThroughLayers/ActualSize", "CopyBareBitmap", 1,
                "the window's redraw, Colour 3D, every option on, in bare bitmap copies");
WEM_BENCH_RATIO("RedrawThroughLayers/Zoomed", "CopyScaledBitmap", 1,
                "the same at 2x, in copies of the bitmap scaled to 2x");
WEM_BENCH_RATIO("ScrolledBeyondAt400", "FramePause", 1,
                "the next part of the view at 400 % after a scroll beyond, in frame pauses");

} // namespace
} // namespace wem::bench
