// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/PasteFixes.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>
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
