// SPDX-License-Identifier: GPL-3.0-or-later
// Paste of free text for one country with the committed replacement table, as wem-cli paste
// and the window's Paste read it: 100 KB, 1 MB and 10 MB of order lines written in many
// styles, the same sizes as one line, and the lines pasted into the window's order panel. The cost
// per byte stays the same when the time grows with the text alone.

#include "BenchSupport.h"
#include "Ratios.h"
#include "orders/OrderBox.h"
#include "orders/OrdersPanel.h"
#include "orders/PasteFixes.h"
#include "orders/PasteOrder.h"
#include "support/ScriptedQuestions.h"

#include <benchmark/benchmark.h>
#include <string>

namespace wem::bench {
namespace {

// Lines as players write them: complete orders, orders the reader asks about (answered with
// Cancel, so skipped), greetings and blank lines.
constexpr const char* kPastedLines[] = {
    "A Par - Bur\r\n",
    "Army Munich to Ruhr\r\n",
    "F lon s f nth - eng\r\n",
    "Fleet North Sea convoys army London to Norway\r\n",
    "army ber holds\r\n",
    "A(mar) S A(par) - bur\r\n",
    "Hello everyone, here are my orders for this season:\r\n",
    "\r\n",
    "F bre - MAO\r\n",
    "a vie -> tri\r\n",
};

std::string pastedText(std::size_t bytes, bool oneLine) {
    std::string text;
    text.reserve(bytes + 64);
    for (std::size_t n = 0; text.size() < bytes; ++n) {
        std::string line = kPastedLines[n % std::size(kPastedLines)];
        if (oneLine) {
            line.resize(line.size() - 2);
            line += ' ';
        }
        text += line;
    }
    text.resize(bytes);
    return text;
}

void pasteText(benchmark::State& state, std::size_t bytes, bool oneLine) {
    const std::string text = pastedText(bytes, oneLine);
    const PasteFixes table = LoadPasteFixes(programFolder().toStdString());
    for (auto _ : state) {
        SortedList list;
        ListOrderBox box(list);
        test::ScriptedQuestions questions;
        benchmark::DoNotOptimize(PasteOrders(startingGame(), text, "ENG", table, questions, box));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// The same into the window's order panel, as the window's Paste enters the lines.
void pasteIntoPanel(benchmark::State& state, std::size_t bytes) {
    const std::string text = pastedText(bytes, false);
    const PasteFixes table = LoadPasteFixes(programFolder().toStdString());
    for (auto _ : state) {
        Game game = startingGame();
        test::ScriptedQuestions questions;
        app::OrdersPanel panel(game, [&questions]() -> Questions& { return questions; });
        panel.beginPaste();
        benchmark::DoNotOptimize(PasteOrders(game, text, "ENG", table, questions, panel));
        panel.endPaste();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

constexpr std::size_t kKilobytes100 = 100'000;

void PasteIntoPanel100KB(benchmark::State& state) {
    pasteIntoPanel(state, kKilobytes100);
}
BENCHMARK(PasteIntoPanel100KB)->UseRealTime()->Unit(benchmark::kMillisecond);

void PasteIntoPanel1MB(benchmark::State& state) {
    pasteIntoPanel(state, 10 * kKilobytes100);
}
BENCHMARK(PasteIntoPanel1MB)->UseRealTime()->Unit(benchmark::kMillisecond);

void PasteIntoPanel10MB(benchmark::State& state) {
    pasteIntoPanel(state, 100 * kKilobytes100);
}
BENCHMARK(PasteIntoPanel10MB)->UseRealTime()->Unit(benchmark::kMillisecond);

void PasteLines100KB(benchmark::State& state) {
    pasteText(state, kKilobytes100, false);
}
BENCHMARK(PasteLines100KB)->UseRealTime()->Unit(benchmark::kMillisecond);

void PasteLines1MB(benchmark::State& state) {
    pasteText(state, 10 * kKilobytes100, false);
}
BENCHMARK(PasteLines1MB)->UseRealTime()->Unit(benchmark::kMillisecond);

void PasteLines10MB(benchmark::State& state) {
    pasteText(state, 100 * kKilobytes100, false);
}
BENCHMARK(PasteLines10MB)->UseRealTime()->Unit(benchmark::kMillisecond);

void PasteOneLine100KB(benchmark::State& state) {
    pasteText(state, kKilobytes100, true);
}
BENCHMARK(PasteOneLine100KB)->UseRealTime()->Unit(benchmark::kMillisecond);

void PasteOneLine1MB(benchmark::State& state) {
    pasteText(state, 10 * kKilobytes100, true);
}
BENCHMARK(PasteOneLine1MB)->UseRealTime()->Unit(benchmark::kMillisecond);

void PasteOneLine10MB(benchmark::State& state) {
    pasteText(state, 100 * kKilobytes100, true);
}
BENCHMARK(PasteOneLine10MB)->UseRealTime()->Unit(benchmark::kMillisecond);

WEM_BENCH_RATIO("PasteLines1MB", "PasteLines100KB", 10,
                "pasting 1 MB of order lines, per byte, in 100 KB's cost per byte");
WEM_BENCH_RATIO("PasteLines10MB", "PasteLines100KB", 100,
                "pasting 10 MB of order lines, per byte, in 100 KB's cost per byte");
WEM_BENCH_RATIO("PasteOneLine1MB", "PasteOneLine100KB", 10,
                "pasting 1 MB as one line, per byte, in 100 KB's cost per byte");
WEM_BENCH_RATIO("PasteOneLine10MB", "PasteOneLine100KB", 100,
                "pasting 10 MB as one line, per byte, in 100 KB's cost per byte");
WEM_BENCH_RATIO("PasteIntoPanel1MB", "PasteIntoPanel100KB", 10,
                "pasting 1 MB into the order panel, per byte, in 100 KB's cost per byte");
WEM_BENCH_RATIO("PasteIntoPanel10MB", "PasteIntoPanel100KB", 100,
                "pasting 10 MB into the order panel, per byte, in 100 KB's cost per byte");
WEM_BENCH_RATIO("PasteLines10MB", "FramePause", 1, "pasting 10 MB of order lines, in frame pauses");
WEM_BENCH_RATIO("PasteIntoPanel10MB", "FramePause", 1,
                "pasting 10 MB into the order panel, in frame pauses");
WEM_BENCH_RATIO("PasteOneLine10MB", "FramePause", 1, "pasting 10 MB as one line, in frame pauses");

} // namespace
} // namespace wem::bench
