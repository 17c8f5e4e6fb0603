// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The ratios the benchmarks print at the end of a run: a figure divided by its reference,
// both measured in the same run, so that the machine's speed cancels out.

#include <string>
#include <vector>

namespace wem::bench {

struct Ratio {
    std::string figure;    // benchmark name
    std::string reference; // benchmark name
    double referenceTimes; // the reference counts this many times (201 frame pauses)
    std::string meaning;
};

// Registers a ratio; used at namespace scope through WEM_BENCH_RATIO.
int addRatio(Ratio ratio);
const std::vector<Ratio>& ratios();

// A figure that is an amount rather than a time (the peak memory of a process), printed
// after the ratios; a later record of the same figure replaces the earlier one.
struct Amount {
    std::string figure;
    double value;
    std::string unit;
};

void recordAmount(const std::string& figure, double value, const std::string& unit);
const std::vector<Amount>& amounts();

#define WEM_BENCH_CONCAT2(a, b) a##b
#define WEM_BENCH_CONCAT(a, b) WEM_BENCH_CONCAT2(a, b)
#define WEM_BENCH_RATIO(...)                                                                       \
    static const int WEM_BENCH_CONCAT(ratio_, __LINE__) = ::wem::bench::addRatio({__VA_ARGS__})

} // namespace wem::bench
