// SPDX-License-Identifier: GPL-3.0-or-later
// The entered orders drawn over the map again after a change, as the window does after each
// Enter: the panel's check of the whole list, the marks composed from the lines, and
// painted on a transparent picture of the map's size (and at twice it, as at a zoom of 200 %),
// against the 10 ms frame pause.

#include "BenchSupport.h"
#include "Ratios.h"
#include "animation/OrderMarks.h"
#include "ordermarks/EnteredLineChecks.h"
#include "ordermarks/OrderMarksPainter.h"
#include "orders/CheckOrderLines.h"
#include "view/Fonts.h"
#include "view/MapSurface.h"

#include <benchmark/benchmark.h>

namespace wem::bench {
namespace {

constexpr QSize kMapSize(1040, 900);

// The overlay keeps its surface, with its font, from one drawing to the next.
void OrderMarksRedrawn(benchmark::State& state, double resolution, QRect part) {
    const Game& game = thirtyFourUnits();
    view::MapSurface surface;
    surface.setFont(view::MapFont());
    surface.setResolution(resolution);
    for (auto _ : state) {
        const EntryChecks checks =
            app::EntryChecksOf(CheckOrderLines(game, game.orderList, Rules::Wem));
        const OrderMarks marks = ComposeOrderMarks(game, EntryStage::Moves, checks, true);
        app::PaintOrderMarks(surface, marks, game, MapStyle::Colour3D, kMapSize, part);
        benchmark::DoNotOptimize(surface.image().constBits());
    }
}
BENCHMARK_CAPTURE(OrderMarksRedrawn, ActualSize, 1.0, QRect())
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OrderMarksRedrawn, Zoomed200, 2.0, QRect())
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
// What the overlay composes at 400 % for a view of 1270 x 1050 pixels (the part and a
// margin), as after each Enter or a scroll beyond the part.
BENCHMARK_CAPTURE(OrderMarksRedrawn, PartAt400, 4.0, QRect(1000, 800, 1746, 1526))
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

WEM_BENCH_RATIO("OrderMarksRedrawn/ActualSize", "FramePause", 1,
                "34 entered orders checked and drawn over the map, in frame pauses");
WEM_BENCH_RATIO("OrderMarksRedrawn/Zoomed200", "FramePause", 1,
                "the same at twice the map's resolution (zoom 200 %), in frame pauses");
WEM_BENCH_RATIO("OrderMarksRedrawn/PartAt400", "FramePause", 1,
                "the same for the view's part at 400 %, in frame pauses");

} // namespace
} // namespace wem::bench
