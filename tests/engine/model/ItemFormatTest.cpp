// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ItemFormat.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace wem {
namespace {

std::vector<std::string> readAllTexts(const std::string& text) {
    ItemReader reader(text, "test.dat");
    std::vector<std::string> items;
    while (!reader.atEnd()) {
        items.push_back(reader.readText());
    }
    EXPECT_FALSE(reader.failed()) << reader.error().message();
    return items;
}

TEST(ItemReader, SplitsItemsAtCommasAndEveryKindOfLineEnd) {
    const std::vector<std::string> expected = {"Spring", "1901", "ENG", "F", "lon"};
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"CRLF", "\"Spring\",1901\r\n\"ENG\",\"F\",\"lon\"\r\n"},
        {"LF", "\"Spring\",1901\n\"ENG\",\"F\",\"lon\"\n"},
        {"CR", "\"Spring\",1901\r\"ENG\",\"F\",\"lon\"\r"},
        {"no final line end", "\"Spring\",1901\r\n\"ENG\",\"F\",\"lon\""},
        {"record spread over lines", "\"Spring\"\r\n1901\r\n\"ENG\"\n\"F\"\r\"lon\"\r\n"},
        {"blank lines and trailing blank lines",
         "\"Spring\",1901\r\n\r\n\"ENG\",\"F\",\"lon\"\r\n\r\n"},
        {"bare items are trimmed", "  Spring , 1901\r\nENG,F,  lon  \r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(readAllTexts(c.text), expected) << c.name;
    }
}

TEST(ItemReader, QuotedTextsKeepCommasAndBlanks) {
    EXPECT_EQ(readAllTexts("\"a, b\",\"\",\" c \"\r\n"),
              (std::vector<std::string>{"a, b", "", " c "}));
    EXPECT_EQ(readAllTexts("x,,y\r\n"), (std::vector<std::string>{"x", "", "y"}));
}

TEST(ItemReader, ReadsNumbersAndBooleans) {
    ItemReader reader("1901,-1,0,0.255,.5,-3\r\n", "test.dat");
    EXPECT_EQ(reader.readInteger(), 1901);
    EXPECT_TRUE(reader.readBoolean());
    EXPECT_FALSE(reader.readBoolean());
    EXPECT_FLOAT_EQ(reader.readSingle(), 0.255f);
    EXPECT_FLOAT_EQ(reader.readSingle(), 0.5f);
    EXPECT_EQ(reader.readInteger(), -3);
    EXPECT_FALSE(reader.failed());
    EXPECT_TRUE(reader.atEnd());
}

// Every number is read to the float the standard library's exact parser gives, bit for bit,
// whichever way the reader takes: short decimals near the limits of the quick way, and
// numbers written otherwise.
TEST(ItemReader, ReadsEveryNumberToTheCorrectlyRoundedFloat) {
    std::vector<std::string> items = {
        "0",          "-0",        "007.250",      "16777216",      "16777217",    "1677721.6",
        "0.16777216", "16.777217", "0.0000000001", "0.00000000001", "9999999.999", "1e3",
        "-2.5E-3",    ".75",       "3.",           "123456789012"};
    std::mt19937 random(26);
    for (int i = 0; i < 20000; ++i) {
        const std::uint32_t whole = random() % (1U << (1 + random() % 25));
        std::string digits = std::to_string(whole);
        const std::size_t fraction = random() % 12;
        digits.insert(0, fraction + 1 > digits.size() ? fraction + 1 - digits.size() : 0, '0');
        if (fraction > 0) {
            digits.insert(digits.size() - fraction, ".");
        }
        items.push_back((random() % 4 == 0 ? "-" : "") + digits);
    }
    std::string text;
    for (const std::string& item : items) {
        text += item + "\r\n";
    }
    ItemReader reader(text, "test.dat");
    for (const std::string& item : items) {
        float expected = 0;
        std::from_chars(item.data(), item.data() + item.size(), expected);
        const float read = reader.readSingle();
        EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(expected))
            << item;
    }
    EXPECT_FALSE(reader.failed()) << reader.error().message();
}

TEST(ItemReader, ReportsTheFaultWithFileAndLine) {
    const struct {
        const char* text;
        int line;
        const char* reasonPart;
    } cases[] = {
        {"\"a\"\r\n\"b\"\r\nx1\r\n", 3, "whole number"},
        {"\"a\"\n\n\"b\"\n1.5\n", 4, "whole number"},
        {"\"a\"\r\n\"b\"\r\n", 3, "ends before"},
        {"\"a\"\r\n\"open\r\n", 2, "closing quote"},
        {"\"a\"\r\"b\"x,1\r", 2, "after the quoted text"},
        {"\"a\"\r\n\"b\"\r\n\r\n7\r\n", 4, "-1 or 0"},
        {"\"a\"\r\n\r\n\r\n", 4, "ends before"},
        {"\"a\"\r\n\"b\",,\r\n", 2, "whole number"},
        {"\"a\"\r\n\"b\"\r\n1\x01\xE9\r\n", 3, "found \"1\\x01\\xE9\""},
    };
    for (const auto& c : cases) {
        ItemReader reader(c.text, "game.wem");
        reader.readText();
        reader.readText();
        if (std::string(c.reasonPart) == "-1 or 0") {
            reader.readBoolean();
        } else {
            reader.readInteger();
        }
        ASSERT_TRUE(reader.failed()) << c.text;
        EXPECT_EQ(reader.error().file, "game.wem");
        EXPECT_EQ(reader.error().line, c.line) << c.text;
        EXPECT_NE(reader.error().reason.find(c.reasonPart), std::string::npos)
            << reader.error().reason;
        EXPECT_EQ(
            reader.error().message().rfind("game.wem, line " + std::to_string(c.line) + ": ", 0),
            0u);
    }
}

TEST(ItemReader, KeepsTheFirstFaultAndReturnsEmptyValuesAfterIt) {
    ItemReader reader("abc,\"x\",5\r\n", "f.dat");
    EXPECT_EQ(reader.readInteger(), 0);
    EXPECT_EQ(reader.readText(), "");
    EXPECT_EQ(reader.readInteger(), 0);
    reader.fail("later fault");
    EXPECT_NE(reader.error().reason.find("abc"), std::string::npos);
}

TEST(ItemWriter, QuotesEveryTextAndEndsRecordsWithCrLf) {
    ItemWriter writer;
    writer.writeText("WEM v5.5");
    writer.endRecord();
    writer.writeText("");
    writer.writeText("a, b");
    writer.writeInteger(1901);
    writer.writeBoolean(true);
    writer.writeBoolean(false);
    writer.endRecord();
    EXPECT_FALSE(writer.failed());
    EXPECT_EQ(writer.contents(), "\"WEM v5.5\"\r\n\"\",\"a, b\",1901,-1,0\r\n");

    ItemReader reader(writer.contents(), "round.trip");
    EXPECT_EQ(reader.readText(), "WEM v5.5");
    EXPECT_EQ(reader.readText(), "");
    EXPECT_EQ(reader.readText(), "a, b");
    EXPECT_EQ(reader.readInteger(), 1901);
    EXPECT_TRUE(reader.readBoolean());
    EXPECT_FALSE(reader.readBoolean());
    EXPECT_TRUE(reader.atEnd());
}

TEST(ItemWriter, RefusesTextsTheFormatCannotHold) {
    for (const char* text : {"say \"hi\"", "\"", "two\r\nlines", "cr\r", "lf\n"}) {
        EXPECT_NE(unstorableTextReason(text), "") << text;
        ItemWriter writer;
        writer.writeText("before");
        writer.writeText(text);
        writer.writeText("after");
        EXPECT_TRUE(writer.failed()) << text;
        EXPECT_EQ(writer.refusal().find(unstorableTextReason(text)), 0u);
    }
    EXPECT_EQ(unstorableTextReason("ENG A lon - yor, 'quoted'"), "");
}

} // namespace
} // namespace wem
