// SPDX-License-Identifier: GPL-3.0-or-later
// The season animation: one frame composed and painted, and a whole Spring animation
// without its pauses, against the 10 ms frame pause measured as the player waits it (a
// single-shot timer and an event loop).

#include "BenchSupport.h"
#include "Ratios.h"
#include "animation/AnimationTrack.h"
#include "animation/Frame.h"
#include "animation/FramePainter.h"

#include <QEventLoop>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace wem::bench {
namespace {

constexpr int kFramePauseMs = 10;

AnimationTrack springTrack() {
    const AnimationTrackBuild built =
        buildAnimationTrack(finishedSpring(), SeededUniformRandom(1901));
    return built.track.value_or(AnimationTrack{});
}

void FramePause(benchmark::State& state) {
    QTimer timer;
    timer.setSingleShot(true);
    timer.setInterval(kFramePauseMs);
    for (auto _ : state) {
        QEventLoop loop;
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start();
        loop.exec();
    }
}
BENCHMARK(FramePause)->UseRealTime()->Unit(benchmark::kMillisecond);

// A frame halfway through the moves, every unit under way.
void ComposeFrame(benchmark::State& state) {
    const AnimationTrack track = springTrack();
    const ViewOptions options = everyOptionOn(MapStyle::Colour3D);
    app::FramePainter painter(finishedSpring(), programFolder());
    painter.paint(composeFrame(track, 0), options);
    if (!painter.error().isEmpty()) {
        state.SkipWithError(painter.error().toStdString().c_str());
    }
    for (auto _ : state) {
        const QImage& image = painter.paint(composeFrame(track, kMoveSteps / 2), options);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(ComposeFrame)->UseRealTime()->Unit(benchmark::kMillisecond);

// Everything the player computes and paints for one Spring season: the track, the two
// backgrounds and the 201 frames.
void SpringAnimation(benchmark::State& state) {
    for (auto _ : state) {
        const AnimationTrack track = springTrack();
        const ViewOptions options = everyOptionOn(MapStyle::Colour3D);
        app::FramePainter painter(finishedSpring(), programFolder());
        for (int frame = 0; frame <= track.lastFrame; ++frame) {
            benchmark::DoNotOptimize(
                painter.paint(composeFrame(track, frame), options).constBits());
        }
    }
}
BENCHMARK(SpringAnimation)->UseRealTime()->Unit(benchmark::kMillisecond);

WEM_BENCH_RATIO("ComposeFrame", "FramePause", 1,
                "one animation frame composed and painted, in frame pauses");
WEM_BENCH_RATIO("SpringAnimation", "FramePause", kMoveSteps + 1,
                "a whole Spring animation without pauses, in 201 frame pauses");

} // namespace
} // namespace wem::bench
