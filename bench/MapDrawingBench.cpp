// RedrawMap of the starting position in every style with every option on, against the
// floor of copying the bare bitmap once.

#include "BenchSupport.h"
#include "Ratios.h"
#include "view/Fonts.h"
#include "view/RedrawMap.h"

#include <QDir>
#include <QImage>
#include <benchmark/benchmark.h>

namespace wem::bench {
namespace {

void CopyBareBitmap(benchmark::State& state) {
    const QImage bitmap(QDir(programFolder()).filePath(QStringLiteral("map.bmp")));
    for (auto _ : state) {
        QImage copy = bitmap.copy();
        benchmark::DoNotOptimize(copy.bits());
    }
}
BENCHMARK(CopyBareBitmap)->UseRealTime()->Unit(benchmark::kMillisecond);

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

WEM_BENCH_RATIO("RedrawMapInStyle/Colour3D", "CopyBareBitmap", 1,
                "RedrawMap, Colour 3D, every option on, in bare bitmap copies");
WEM_BENCH_RATIO("RedrawMapInStyle/Colour", "CopyBareBitmap", 1,
                "RedrawMap, Colour, every option on, in bare bitmap copies");
WEM_BENCH_RATIO("RedrawMapInStyle/Grey", "CopyBareBitmap", 1,
                "RedrawMap, Grey, every option on, in bare bitmap copies");
WEM_BENCH_RATIO("RedrawMapInStyle/BlackWhite", "CopyBareBitmap", 1,
                "RedrawMap, Black/white, every option on, in bare bitmap copies");

} // namespace
} // namespace wem::bench
