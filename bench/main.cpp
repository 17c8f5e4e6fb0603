// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the benchmarks and then prints every registered ratio: a figure divided by its
// reference, both measured in this run.

#include "BenchSupport.h"
#include "Ratios.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <unistd.h>

namespace {

// Keeps each benchmark's wall time per iteration, in seconds, besides the usual table: the
// median of the repetitions when there are several.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
    CollectingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.error_occurred || (run.run_type != Run::RT_Iteration && !median)) {
                continue;
            }
            const std::string name = nameOf(run);
            if (median || medians.count(name) == 0) {
                seconds[name] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            }
            if (median) {
                medians.insert(name);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    std::map<std::string, double> seconds;

private:
    std::set<std::string> medians;

    static std::string nameOf(const Run& run) {
        std::string name = run.run_name.str();
        const std::string suffix = "/real_time";
        if (name.size() > suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
            name.erase(name.size() - suffix.size());
        }
        return name;
    }
};

void printRatios(const std::map<std::string, double>& seconds) {
    std::printf("\n%-34s %12s  %s\n", "figure", "ratio", "meaning");
    for (const wem::bench::Ratio& ratio : wem::bench::ratios()) {
        const auto figure = seconds.find(ratio.figure);
        const auto reference = seconds.find(ratio.reference);
        if (figure == seconds.end() || reference == seconds.end()) {
            continue; // filtered out of this run
        }
        std::printf("%-34s %12.3f  %s\n", ratio.figure.c_str(),
                    figure->second / (reference->second * ratio.referenceTimes),
                    ratio.meaning.c_str());
    }
    for (const wem::bench::Amount& amount : wem::bench::amounts()) {
        std::printf("%-34s %12.3f  %s\n", amount.figure.c_str(), amount.value, amount.unit.c_str());
    }
}

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    if (wem::bench::usesPlainBitmaps()) {
        std::printf("The map bitmaps are not in the program's folder: drawing on plain bitmaps "
                    "of 1000 x 800 pixels.\n");
    }
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatios(reporter.seconds);
    benchmark::Shutdown();
    return 0;
}
