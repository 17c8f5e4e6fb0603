// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the map on one page: the fast path against the per-pixel rule, both painting
// the map of the starting position onto an A4 page image at 300 dpi, with the same pixels.

#include "BenchSupport.h"
#include "Ratios.h"
#include "game/Printing.h"
#include "view/Fonts.h"
#include "view/RedrawMap.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace wem::bench {
namespace {

constexpr int kPageWidth = 2480;
constexpr int kPageHeight = 3508;
const QPoint kMapOrigin(120, 300);

using MapPrinter = void (*)(QPainter&, const QImage&, QPoint, int);

const QImage& startingMap() {
    static const QImage map = [] {
        view::MapSurface surface;
        surface.setFont(view::MapFont());
        view::RedrawMap(surface, startingGame(), everyOptionOn(MapStyle::Colour3D),
                        programFolder());
        return surface.image();
    }();
    return map;
}

QImage printedPage(MapPrinter print) {
    QImage page(kPageWidth, kPageHeight, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    print(painter, startingMap(), kMapOrigin,
          app::MapPixelSide(kPageHeight, startingMap().height()));
    painter.end();
    return page;
}

void printPage(benchmark::State& state, MapPrinter print) {
    static const bool samePixels =
        printedPage(&app::drawMapPicture) == printedPage(&app::drawMapPixelByPixel);
    if (!samePixels) {
        state.SkipWithError("the two ways of printing give different pages");
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(printedPage(print).constBits());
    }
}
BENCHMARK_CAPTURE(printPage, FastPath, &app::drawMapPicture)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(printPage, PixelByPixel, &app::drawMapPixelByPixel)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

WEM_BENCH_RATIO("printPage/PixelByPixel", "printPage/FastPath", 1,
                "the per-pixel rule in fast-path pages (same pixels)");

} // namespace
} // namespace wem::bench
