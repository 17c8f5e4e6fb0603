// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/PasteFixes.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace wem {
namespace {

TEST(ApplyPasteFixes, ReplacesOnlyTheFirstCharacterOfEachOccurrence) {
    struct Case {
        const char* name;
        std::vector<PasteFix> fixes;
        std::string text;
        std::string fixed;
    };
    const std::vector<Case> cases = {
        {"the rest of the occurrence stays", {{"to", "-", false}}, "A abc to def", "A abc -o def"},
        {"every occurrence, one after the other", {{"x", "y", false}}, "axbxc", "aybyc"},
        {"letter case ignored unless the mode says case",
         {{"ARMY", "A ", false}},
         "army abc",
         "A rmy abc"},
        {"a case record leaves other spellings", {{"Abc", "a", true}}, "Abc ABC", "abc ABC"},
        {"records apply in file order, each to the text the earlier ones left",
         {{"supports", "S ", false}, {"upports", "", false}},
         "supports",
         "S pports"},
        {"a record that would repeat without end is passed over",
         {{"army", "A", false}, {"fleet", "F ", false}},
         "army fleet",
         "army F leet"},
        {"an empty replacement removes the first character",
         {{"sc)", "", false}},
         "spa(sc)",
         "spa(c)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = c.text;
        ApplyPasteFixes(c.fixes, text);
        EXPECT_EQ(text, c.fixed);
    }
}

// The replacement as the table's rule says it, one occurrence at a time from the start; a
// record whose replacement brings its search text back is passed over.
std::string fixedOneByOne(const std::vector<PasteFix>& fixes, std::string text) {
    const auto capitals = [](std::string t) {
        for (char& c : t) {
            c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
        }
        return t;
    };
    const auto find = [&](const PasteFix& fix, const std::string& in) {
        return fix.matchCase ? in.find(fix.search) : capitals(in).find(capitals(fix.search));
    };
    for (const PasteFix& fix : fixes) {
        if (find(fix, fix.replacement + fix.search.substr(1)) != std::string::npos) {
            continue;
        }
        for (auto at = find(fix, text); at != std::string::npos; at = find(fix, text)) {
            text = text.substr(0, at) + fix.replacement + text.substr(at + 1);
        }
    }
    return text;
}

// Random records over a few letters, so that occurrences crowd, overlap, and come back just
// before a replacement or run on into the next: the one pass gives what the rule gives.
TEST(ApplyPasteFixes, GivesWhatReplacingOneOccurrenceAtATimeGives) {
    std::mt19937 random(27);
    const auto word = [&](std::size_t least, std::size_t most) {
        std::string text(std::uniform_int_distribution<std::size_t>(least, most)(random), ' ');
        for (char& c : text) {
            c = "aAbB-"[std::uniform_int_distribution<int>(0, 4)(random)];
        }
        return text;
    };
    for (int round = 0; round < 5000; ++round) {
        std::vector<PasteFix> fixes;
        for (int n = std::uniform_int_distribution<int>(1, 4)(random); n > 0; --n) {
            fixes.push_back({word(1, 3), word(0, 3), random() % 2 == 0});
        }
        const std::string text = word(0, 40);
        std::string fixed = text;
        PasteFixer(fixes).apply(fixed);
        ASSERT_EQ(fixed, fixedOneByOne(fixes, text)) << text;
    }
}

TEST(ReadPasteFixes, ReadsRecordsAndTheirMode) {
    const PasteFixes table = ReadPasteFixes(
        "\"to\",\"-\",\"any\"\r\n\"Abc\",\"a\",\"match case\"\n\"x\",\"\",\"CASE\"\r", "fix.dat");
    ASSERT_FALSE(table.error);
    ASSERT_EQ(table.fixes.size(), 3U);
    EXPECT_EQ(table.fixes[0].search, "to");
    EXPECT_EQ(table.fixes[0].replacement, "-");
    EXPECT_FALSE(table.fixes[0].matchCase);
    EXPECT_TRUE(table.fixes[1].matchCase);
    EXPECT_FALSE(table.fixes[2].matchCase); // only "case" in small letters counts
    EXPECT_TRUE(table.skipped.empty());
    EXPECT_EQ(PasteFixesProblems(table), "");
}

TEST(ReadPasteFixes, SkipsRecordsThatWouldRepeatWithoutEnd) {
    struct Case {
        const char* name;
        std::string record;
        bool skipped;
    };
    const std::vector<Case> cases = {
        {"an empty search text", "\"\",\"x\",\"any\"", true},
        {"a replacement beginning with the search's first letter, letter case ignored",
         "\"army\",\"A\",\"any\"", true},
        {"the same in case mode is harmless", "\"army\",\"A\",\"case\"", false},
        {"a replacement holding the search text", "\"ab\",\"xab\",\"case\"", true},
        {"a replacement that rebuilds it with the rest", "\"ab\",\"a\",\"case\"", true},
        {"a replacement followed by a blank", "\"army\",\"A \",\"any\"", false},
        {"a replacement that only brings part of it back", "\"abc\",\"ab\",\"case\"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PasteFixes table = ReadPasteFixes(c.record + "\r\n", "fix.dat");
        ASSERT_FALSE(table.error);
        EXPECT_EQ(table.skipped.size(), c.skipped ? 1U : 0U);
        EXPECT_EQ(table.fixes.size(), c.skipped ? 0U : 1U);
    }
}

TEST(ReadPasteFixes, ToldOnceAboutEverySkippedRecord) {
    const PasteFixes table = ReadPasteFixes(
        "\"army\",\"A\",\"any\"\r\n\"to\",\"-\",\"any\"\r\n\"\",\"x\",\"any\"\r\n", "fix.dat");
    ASSERT_EQ(table.fixes.size(), 1U);
    EXPECT_EQ(PasteFixesProblems(table),
              "fixpaste.dat: these records would repeat without end and are skipped:\r"
              "   \"army\" to \"A\"\r   \"\" to \"x\"");
}

TEST(ReadPasteFixes, ADamagedFileKeepsTheRecordsBeforeTheFault) {
    const PasteFixes table =
        ReadPasteFixes("\"to\",\"-\",\"any\"\r\n\"fleet\",\"F \",\"any\r\n", "fixpaste.dat");
    ASSERT_TRUE(table.error);
    EXPECT_EQ(table.error->file, "fixpaste.dat");
    EXPECT_EQ(table.error->line, 2);
    ASSERT_EQ(table.fixes.size(), 1U);
    EXPECT_EQ(table.fixes[0].search, "to");
    EXPECT_NE(PasteFixesProblems(table).find("fixpaste.dat, line 2"), std::string::npos);
}

TEST(LoadPasteFixes, AMissingFileMeansNoReplacements) {
    test::TempFolder folder;
    const PasteFixes table = LoadPasteFixes(folder.path());
    EXPECT_TRUE(table.fixes.empty());
    EXPECT_FALSE(table.error);
    folder.write("fixpaste.dat", "\"to\",\"-\",\"any\"\r\n");
    EXPECT_EQ(LoadPasteFixes(folder.path()).fixes.size(), 1U);
}

TEST(LoadPasteFixes, TheProgramsTableHasNoRecordThatRepeatsWithoutEnd) {
    const PasteFixes table = LoadPasteFixes(WEM_DATA_DIR);
    EXPECT_FALSE(table.error);
    EXPECT_TRUE(table.skipped.empty()) << PasteFixesProblems(table);
    EXPECT_FALSE(table.fixes.empty());
}

} // namespace
} // namespace wem
