// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/TextEncoding.h"

#include <gtest/gtest.h>
#include <string>

namespace wem {
namespace {

// "Grüße €" in Windows-1252 and in UTF-8.
const std::string kGreeting1252 = "Gr\xFC\xDF"
                                  "e \x80";
const std::string kGreetingUtf8 = "Gr\xC3\xBC\xC3\x9F"
                                  "e \xE2\x82\xAC";

TEST(TextEncoding, AFileIsReadAsUtf8WhenItIsValidElseAsWindows1252) {
    const struct {
        const char* name;
        std::string bytes;
        std::string text;
    } cases[] = {
        {"ASCII", "ENG A(lon) hold", "ENG A(lon) hold"},
        {"UTF-8", kGreetingUtf8, kGreetingUtf8},
        {"UTF-8 with a byte order mark", "\xEF\xBB\xBF" + kGreetingUtf8, kGreetingUtf8},
        {"Windows-1252", kGreeting1252, kGreetingUtf8},
        {"the bytes Windows-1252 leaves empty", "\x81\x8D\x8F\x90\x9D",
         "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"},
        {"an overlong form is no UTF-8", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
        {"a surrogate is no UTF-8", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
        {"a cut character is no UTF-8", "Gr\xC3", "Gr\xC3\x83"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecodedText(c.bytes), c.text) << c.name;
    }
}

TEST(TextEncoding, TextIsWrittenForOlderReadersWheneverWindows1252HoldsIt) {
    const struct {
        const char* name;
        std::string text;
        std::string bytes;
    } cases[] = {
        {"ASCII stays", "KORVANTIS", "KORVANTIS"},
        {"accents and the euro sign", kGreetingUtf8, kGreeting1252},
        {"another script stays UTF-8", "\xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1",
         "\xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1"},
        {"one character beyond Windows-1252 keeps the whole text in UTF-8",
         kGreetingUtf8 + "\xE2\x82\xBD", kGreetingUtf8 + "\xE2\x82\xBD"},
        // The two bytes of "Ã©" in Windows-1252 are the UTF-8 of "é": written so, the text
        // would read back as another.
        {"bytes that would read back as other text", "\xC3\x83\xC2\xA9", "\xC3\x83\xC2\xA9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextForOlderReaders(c.text), c.bytes) << c.name;
        EXPECT_EQ(DecodedText(TextForOlderReaders(c.text)), c.text) << c.name << " reads back";
    }
    for (int byte = 0; byte < 256; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        EXPECT_EQ(TextForOlderReaders(Windows1252ToUtf8(one)), one) << "byte " << byte;
    }
}

TEST(TextEncoding, CharactersAreTakenWholeAndCapitalsMadeSmall) {
    EXPECT_EQ(FirstCharacters(kGreetingUtf8, 3), "Gr\xC3\xBC");
    EXPECT_EQ(FirstCharacters("e\xCC\x81t\xC3\xA9", 1), "e\xCC\x81") << "a letter with its accent";
    EXPECT_EQ(FirstCharacters("\xE2\x82\xAC", 3), "\xE2\x82\xAC");
    EXPECT_EQ(FirstCharacters("\xF0\x9F\x8E\xB2 dice", 2), "\xF0\x9F\x8E\xB2 ");
    EXPECT_EQ(SmallLetters("\xC3\x89T\xC3\x89 \xC5\x92UVRE \xC5\xB8 \xC3\x97 \xCE\x91"),
              "\xC3\xA9t\xC3\xA9 \xC5\x93uvre \xC3\xBF \xC3\x97 \xCE\x91")
        << "É, Œ and Ÿ; × is no letter, Greek is left";
}

// What a message shows of a damaged line: controls and bytes of no character as \xNN, the
// characters as they are, 80 of them at most.
TEST(TextEncoding, PrintableTextShowsEveryByteAndCutsLongLines) {
    const std::pair<std::string, std::string> cases[] = {
        {"ENG A(lon) - yor", "ENG A(lon) - yor"},
        {"A\tB\rC\x01\x1F\x7F", "A\\x09B\\x0DC\\x01\\x1F\\x7F"},
        {"caf\xC3\xA9", "caf\xC3\xA9"},
        {"caf\xE9 \xC3", "caf\\xE9 \\xC3"},
        {"\xED\xA0\x80", "\\xED\\xA0\\x80"}, // a surrogate is no character
        {std::string(80, 'x'), std::string(80, 'x')},
        {std::string(81, 'x'), std::string(80, 'x') + "..."},
    };
    for (const auto& [bytes, shown] : cases) {
        EXPECT_EQ(PrintableText(bytes), shown) << bytes;
    }
    std::string accents;
    for (int i = 0; i < 90; ++i) {
        accents += "\xC3\xA9";
    }
    EXPECT_EQ(PrintableText(accents), accents.substr(0, 160) + "...") << "characters, not bytes";
}

} // namespace
} // namespace wem
