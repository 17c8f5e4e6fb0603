// The adjudicator test cases of the DATC, sections 6.A to 6.I (tests/fixtures/datc), played
// under both rule sets: the standard rules must give the DATC's preferred outcome, the WEM
// rules the outcome they always gave.

#include "support/DatcCases.h"

#include "game/StartPosition.h"
#include "model/MapDefinition.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace wem {
namespace {

namespace fs = std::filesystem;

const Game& standardMap() {
    static const Game map = [] {
        Game game;
        EXPECT_FALSE(LoadMapDefinition(game, WEM_DATA_DIR));
        EXPECT_FALSE(BlankGame(game, WEM_DATA_DIR));
        return game;
    }();
    return map;
}

std::set<fs::path> caseFiles() {
    std::set<fs::path> files;
    for (const auto& entry : fs::directory_iterator(fs::path(WEM_FIXTURE_DIR) / "datc")) {
        if (entry.path().filename().string().starts_with("6.")) {
            files.insert(entry.path());
        }
    }
    return files;
}

void playCases(Rules rules) {
    int played = 0;
    for (const fs::path& file : caseFiles()) {
        for (const test::DatcCase& datcCase : test::ReadDatcCases(file.string())) {
            SCOPED_TRACE(file.filename().string() + ":" + std::to_string(datcCase.line) + " " +
                         datcCase.title);
            const test::DatcOutcome outcome = test::PlayDatcCase(standardMap(), datcCase, rules);
            EXPECT_EQ(outcome, datcCase.expected(rules)) << "the case gives:\n"
                                                         << test::FormatDatcOutcome(outcome);
            ++played;
        }
    }
    EXPECT_GT(played, 0);
}

TEST(DatcCases, TheStandardRulesGiveTheDatcOutcome) {
    playCases(Rules::Standard);
}

TEST(DatcCases, TheWemRulesKeepTheirOutcome) {
    playCases(Rules::Wem);
}

} // namespace
} // namespace wem
