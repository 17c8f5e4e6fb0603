// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/DecimalNumbers.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace wem {
namespace {

// What the standard library's reader makes of the whole text: nothing when it refuses it,
// stops early or finds it beyond the range.
template <class Value> std::optional<Value> libraryValue(const std::string& text) {
    Value value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

template <class Bits, class Value>
void expectSameAsLibrary(const std::string& text, std::optional<Value> read) {
    const std::optional<Value> expected = libraryValue<Value>(text);
    if (expected && !std::isfinite(*expected)) {
        EXPECT_FALSE(read) << text; // "inf" and "nan": no map or game file holds them
        return;
    }
    ASSERT_EQ(read.has_value(), expected.has_value()) << text;
    if (read) {
        EXPECT_EQ(std::bit_cast<Bits>(*read), std::bit_cast<Bits>(*expected)) << text;
    }
}

void expectBothSameAsLibrary(const std::string& text) {
    expectSameAsLibrary<std::uint32_t>(text, ReadFloat(text));
    expectSameAsLibrary<std::uint64_t>(text, ReadDouble(text));
}

TEST(DecimalNumbers, ReadTheEdgesOfEveryRangeAsTheLibraryDoes) {
    const std::vector<std::string> texts = {
        // forms
        "0", "-0", "00000.000", "5.", ".5", "-.5", ".", "-", "", "+1", "1e", "1e+", "1E+2", "1e-2",
        "0x10", "1.2.3", "12a", " 1", "1 ", "inf", "-inf", "nan", "1e0005", "--1",
        // float limits
        "3.4028234e38", "3.4028235e38", "3.40282356779733661637539395458142568447e38",
        "3.40282356779733661637539395458142568448e38", "3.4028236e38", "1e39", "1.1754943e-38",
        "1.1754942e-38", "1.4e-45", "7.006492321624085e-46", "7.006492321624086e-46", "7e-46",
        "7.1e-46", "1e-46", "1e-50",
        // double limits
        "1.7976931348623157e308", "1.7976931348623158e308", "1.7976931348623159e308", "1e309",
        "2.2250738585072014e-308", "4.9e-324", "2.4703282292062327e-324", "2.4703282292062328e-324",
        "2e-324", "3e-324", "1e-330",
        // halfway cases and long texts
        "16777217", "16777219", "9007199254740993", "9007199254740995",
        "0.1000000000000000055511151231257827021181583404541015625",
        "0.1000000000000000055511151231257827021181583404541015626", "1" + std::string(900, '0'),
        "0." + std::string(900, '0') + "1", "1." + std::string(850, '0') + "1e-5", "0e99999999999",
        "1e-99999999999", "1e99999999999"};
    for (const std::string& text : texts) {
        expectBothSameAsLibrary(text);
    }
}

TEST(DecimalNumbers, ReadRandomNumbersAsTheLibraryDoes) {
    std::mt19937_64 random(2027);
    for (int i = 0; i < 30000; ++i) {
        std::string text = random() % 3 == 0 ? "-" : "";
        const int digits = 1 + static_cast<int>(random() % (random() % 4 == 0 ? 40 : 12));
        const int point = static_cast<int>(random() % (digits + 2)) - 1;
        for (int d = 0; d < digits; ++d) {
            if (d == point) {
                text += '.';
            }
            text += static_cast<char>('0' + random() % 10);
        }
        if (random() % 2 == 0) {
            text += (random() % 2 == 0 ? "e" : "E");
            text += (random() % 3 == 0 ? "-" : random() % 2 == 0 ? "+" : "");
            text += std::to_string(random() % 340);
        }
        expectBothSameAsLibrary(text);
    }
}

TEST(DecimalNumbers, FixedNumberLengthTakesTheNumberAtTheStart) {
    EXPECT_EQ(FixedNumberLength("5.5 beta"), 3u);
    EXPECT_EQ(FixedNumberLength("-12e3"), 3u);
    EXPECT_EQ(FixedNumberLength(".5"), 2u);
    EXPECT_EQ(FixedNumberLength("5."), 2u);
    EXPECT_EQ(FixedNumberLength("-"), 0u);
    EXPECT_EQ(FixedNumberLength("."), 0u);
    EXPECT_EQ(FixedNumberLength("v5"), 0u);
}

} // namespace
} // namespace wem
