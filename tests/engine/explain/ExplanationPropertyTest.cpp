// SPDX-License-Identifier: GPL-3.0-or-later
#include "explain/ExplainSeason.h"
#include "explain/ExplanationCheck.h"
#include "explain/ExplanationWords.h"
#include "game/YesToEverything.h"
#include "model/Lookups.h"
#include "orders/Resolve.h"
#include "support/GameViews.h"
#include "support/RulesCases.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>

namespace wem::test {
namespace {

// Random seasons on the standard map: units on random locations, most of them moving to
// a neighbour, the rest holding, supporting a neighbour's hold or move, or convoying an army
// across their sea; now and then a move anywhere and a line for a unit that is not there.
class RandomSeason {
public:
    explicit RandomSeason(unsigned seed) : m_random(seed) {}

    Game next() {
        Game game = StandardMap();
        const int units = pick(2, 34);
        for (int k = 0; k < units; ++k) {
            placeUnit(game);
        }
        m_intents.assign(static_cast<std::size_t>(game.units.count()) + 1, Intent{});
        for (int u = 1; u <= game.units.count(); ++u) {
            chooseIntent(game, u);
        }
        for (int u = 1; u <= game.units.count(); ++u) {
            if (m_intents[static_cast<std::size_t>(u)].kind == 'C') {
                chooseConvoy(game, u);
            }
        }
        std::vector<std::string> lines;
        for (int u = 1; u <= game.units.count(); ++u) {
            if (pick(0, 19) != 0) {
                lines.push_back(lineOf(game, u));
            }
        }
        if (pick(0, 4) == 0) {
            lines.push_back("ENG A(" + location(game, "A") + ") hold");
        }
        addLines(game.orderList, lines);
        return game;
    }

private:
    struct Intent {
        char kind = 'H'; // H hold, M move, S support, C convoy
        std::string destination;
        int other = 0; // the unit supported or convoyed
    };

    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

    std::string location(const Game& game, const std::string& type) {
        for (;;) {
            const std::string& abbrev = game.provinces[pick(1, game.provinces.count())].abbrev;
            if (MayStand(game, type, abbrev) && (type == "F" || !IsCoast(abbrev))) {
                return abbrev;
            }
        }
    }

    void placeUnit(Game& game) {
        Unit unit;
        unit.country = game.countries[pick(1, kCountryCount)].abbrev;
        unit.type = pick(0, 1) == 0 ? "A" : "F";
        unit.location = location(game, unit.type);
        if (FindUnitAt(game, unit.location) == 0) {
            game.units.append(unit);
        }
    }

    std::vector<int> neighbours(const Game& game, const std::string& type, const std::string& at) {
        const auto from = static_cast<std::size_t>(FindProvince(game, at));
        std::vector<int> found;
        for (int link : type == "A" ? game.armyLinks[from] : game.fleetLinks[from]) {
            if (link != 0) {
                found.push_back(link);
            }
        }
        return found;
    }

    template <class T> const T& oneOf(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(pick(0, static_cast<int>(items.size()) - 1))];
    }

    void chooseIntent(const Game& game, int u) {
        const Unit& unit = game.units[u];
        Intent& intent = m_intents[static_cast<std::size_t>(u)];
        const std::vector<int> next = neighbours(game, unit.type, unit.location);
        const int roll = pick(0, 19);
        if (roll < 3 || next.empty()) {
            intent.kind = 'H';
        } else if (roll < 13) {
            intent.kind = 'M';
            intent.destination = game.provinces[oneOf(next)].abbrev;
        } else if (roll < 14) {
            intent.kind = 'M';
            intent.destination = location(game, unit.type);
        } else if (roll < 18 || unit.type == "A" || !IsSeaArea(unit.location)) {
            intent.kind = 'S';
        } else {
            intent.kind = 'C';
        }
    }

    bool reaches(const Game& game, const Unit& unit, const std::string& place) {
        for (int link : neighbours(game, unit.type, unit.location)) {
            if (SameProvince(game.provinces[link].abbrev, place)) {
                return true;
            }
        }
        return false;
    }

    // A support picks, mostly, a unit whose hold or move it can support from where it
    // stands, and supports what that unit does.
    int supportedUnit(const Game& game, int u) {
        std::vector<int> near;
        for (int other = 1; other <= game.units.count(); ++other) {
            const Intent& theirs = m_intents[static_cast<std::size_t>(other)];
            const std::string& place =
                theirs.kind == 'M' ? theirs.destination : game.units[other].location;
            if (other != u && reaches(game, game.units[u], place)) {
                near.push_back(other);
            }
        }
        return near.empty() || pick(0, 4) == 0 ? pick(1, game.units.count()) : oneOf(near);
    }

    // A fleet at sea carries an army on one of its coasts to another of its coasts.
    void chooseConvoy(const Game& game, int u) {
        const Unit& fleet = game.units[u];
        std::vector<int> armies;
        std::vector<std::string> shores;
        for (int link : neighbours(game, "F", fleet.location)) {
            const std::string shore(ProvinceKey(game.provinces[link].abbrev));
            if (!MayStand(game, "A", shore)) {
                continue;
            }
            shores.push_back(shore);
            const int army = FindUnitAt(game, shore);
            if (army != 0 && game.units[army].type == "A") {
                armies.push_back(army);
            }
        }
        Intent& intent = m_intents[static_cast<std::size_t>(u)];
        if (armies.empty() || shores.size() < 2) {
            intent.kind = 'H';
            return;
        }
        intent.other = oneOf(armies);
        intent.destination = oneOf(shores);
        Intent& carried = m_intents[static_cast<std::size_t>(intent.other)];
        carried.kind = 'M';
        carried.destination = intent.destination;
    }

    static std::string named(const Unit& unit, const Unit& other) {
        return (other.country == unit.country ? "" : other.country + " ") + other.type + "(" +
               other.location + ")";
    }

    std::string lineOf(const Game& game, int u) {
        const Unit& unit = game.units[u];
        const std::string self = unit.country + " " + unit.type + "(" + unit.location + ")";
        Intent& intent = m_intents[static_cast<std::size_t>(u)];
        switch (intent.kind) {
        case 'M':
            return self + " - " + intent.destination;
        case 'C':
            return self + " C " + named(unit, game.units[intent.other]) + " - " +
                   intent.destination;
        case 'S': {
            const int other = supportedUnit(game, u);
            const Intent& theirs = m_intents[static_cast<std::size_t>(other)];
            const bool move = theirs.kind == 'M' && pick(0, 9) != 0;
            return self + " S " + named(unit, game.units[other]) +
                   (move ? " - " + theirs.destination : " hold");
        }
        default:
            return self + " hold";
        }
    }

    std::mt19937 m_random;
    std::vector<Intent> m_intents; // by unit
};

std::vector<std::string> sentencesOf(const SeasonExplanation& explanation) {
    std::vector<std::string> sentences;
    for (std::size_t line = 1; line <= explanation.orders.size(); ++line) {
        sentences.push_back(ExplainOrder(explanation, static_cast<int>(line)));
    }
    return sentences;
}

class ExplanationProperty : public testing::TestWithParam<unsigned> {};

// 2,500 seasons a seed, 10,000 in all: every explanation agrees with the outcome under
// either rules, and the explanation found again from the game text is the same.
TEST_P(ExplanationProperty, EveryExplanationAgreesWithTheOutcome) {
    RandomSeason seasons(GetParam());
    for (int k = 0; k < 2500; ++k) {
        const Game before = seasons.next();
        for (Rules rules : {Rules::Wem, Rules::Standard}) {
            Game game = before;
            YesToEverything yes;
            SeasonExplanation explanation;
            ASSERT_TRUE(Resolve(game, yes, rules, &explanation));
            const std::vector<std::string> faults = ExplanationDisagreements(explanation);
            ASSERT_TRUE(faults.empty())
                << "season " << k << " of seed " << GetParam() << ": " << faults.front() << "\n"
                << testing::PrintToString(textOf(game)) << "\n"
                << testing::PrintToString(sentencesOf(explanation));
            const std::optional<SeasonExplanation> again = ExplainSeason(game, rules);
            ASSERT_TRUE(again) << "season " << k << " of seed " << GetParam() << "\n"
                               << testing::PrintToString(textOf(game));
            ASSERT_EQ(sentencesOf(*again), sentencesOf(explanation))
                << "season " << k << " of seed " << GetParam();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FourSeeds, ExplanationProperty, testing::Values(1u, 2u, 3u, 4u));

// Every DATC case of the movement phase, under both rules: the explanation agrees with the
// outcome and is found again from the game text.
TEST(ExplanationProperty, EveryDatcCaseIsExplainedInAgreementWithItsOutcome) {
    int explained = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(WEM_FIXTURE_DIR) + "/datc")) {
        if (entry.path().filename().string().rfind("6.", 0) != 0) {
            continue;
        }
        for (const RulesCase& c : ReadRulesCases(entry.path().string())) {
            if (c.stage != "moves") {
                continue;
            }
            for (Rules rules : {Rules::Wem, Rules::Standard}) {
                SCOPED_TRACE(c.title +
                             (rules == Rules::Wem ? " (WEM rules)" : " (standard rules)"));
                Game game = CaseSituation(StandardMap(), c);
                YesToEverything yes;
                SeasonExplanation explanation;
                ASSERT_TRUE(Resolve(game, yes, rules, &explanation));
                EXPECT_EQ(ExplanationDisagreements(explanation), std::vector<std::string>{});
                const std::optional<SeasonExplanation> again = ExplainSeason(game, rules);
                ASSERT_TRUE(again);
                EXPECT_EQ(sentencesOf(*again), sentencesOf(explanation));
                ++explained;
            }
        }
    }
    EXPECT_GE(explained, 2 * 130);
}

// Lines of odd form and units of odd fields (a game file may give a unit any): a refused
// line stays the order of the unit it names, and the unit stood where the line says. The
// explanation agrees with the outcome and is found again from the game text.
TEST(ExplanationProperty, OddLinesAndUnitsAreExplainedAndFoundAgain) {
    struct OddCase {
        std::vector<std::string> units;
        std::vector<std::string> orders;
        std::string line; // the odd unit's line of the game text
    };
    const OddCase cases[] = {
        {{"FRA A(bur)"}, {"FRA A(bur) o"}, "[ FRA A(bur) o ]  dislodged"},
        {{"FRA 0(bur)"}, {}, "[ FRA 0(bur) unordered; hold ]  dislodged"},
        {{"FRA 0(xyz)"}, {}, "  FRA 0(xyz) unordered; hold  "},
    };
    for (const OddCase& odd : cases) {
        RulesCase c;
        c.units = {"GER A(mun)", "GER A(ruh)"};
        c.units.insert(c.units.end(), odd.units.begin(), odd.units.end());
        c.orders = {"GER A(mun) - bur", "GER A(ruh) S A(mun) - bur"};
        c.orders.insert(c.orders.end(), odd.orders.begin(), odd.orders.end());
        for (Rules rules : {Rules::Wem, Rules::Standard}) {
            SCOPED_TRACE(odd.line + (rules == Rules::Wem ? " (WEM rules)" : " (standard rules)"));
            Game game = CaseSituation(StandardMap(), c);
            YesToEverything yes;
            SeasonExplanation explanation;
            ASSERT_TRUE(Resolve(game, yes, rules, &explanation));
            const std::vector<std::string> text = textOf(game);
            EXPECT_NE(std::find(text.begin(), text.end(), odd.line), text.end())
                << testing::PrintToString(text);
            EXPECT_EQ(ExplanationDisagreements(explanation), std::vector<std::string>{});
            const std::optional<SeasonExplanation> again = ExplainSeason(game, rules);
            EXPECT_EQ(again ? sentencesOf(*again) : std::vector<std::string>{},
                      sentencesOf(explanation));
        }
    }
}

// A unit whose description reads as another unit ("GE R F(den)" as country "GE", type
// "R F") leaves lines that cannot be read back: no explanation rather than a wrong one.
TEST(ExplanationProperty, AUnitThatReadsAsAnotherLeavesNoExplanation) {
    RulesCase c;
    c.units = {"GER A(mun)"};
    c.orders = {"GER A(mun) - bur"};
    Game game = CaseSituation(StandardMap(), c);
    Unit misread;
    misread.country = "GE R";
    misread.type = "F";
    misread.location = "den";
    game.units.append(misread);
    EXPECT_FALSE(DescriptionReadsBack(misread));
    EXPECT_TRUE(DescriptionReadsBack(game.units[1]));
    for (Rules rules : {Rules::Wem, Rules::Standard}) {
        Game resolved = game;
        YesToEverything yes;
        ASSERT_TRUE(Resolve(resolved, yes, rules));
        EXPECT_FALSE(ExplainSeason(resolved, rules).has_value());
    }
}

// Two units of one country and type in one province (a game file may hold them: of one
// description, or on two coasts) write lines the season's start cannot tell apart: no
// explanation rather than one of the wrong unit. An army and a fleet there are told apart.
TEST(ExplanationProperty, TwoUnitsOfOneProvinceLeaveNoExplanation) {
    const std::pair<const char*, const char*> alike[] = {{"GER A(mun)", "GER A(mun)"},
                                                         {"RUS F(stp.n)", "RUS F(stp.s)"}};
    for (const auto& [first, second] : alike) {
        SCOPED_TRACE(std::string(first) + " and " + second);
        RulesCase c;
        c.units = {"FRA A(par)", first};
        c.orders = {"FRA A(par) - bur"};
        Game game = CaseSituation(StandardMap(), c);
        EXPECT_TRUE(BoardReadsBack(game));
        RulesCase other;
        other.units = {second};
        game.units.append(CaseSituation(StandardMap(), other).units[1]);
        EXPECT_FALSE(BoardReadsBack(game));
        for (Rules rules : {Rules::Wem, Rules::Standard}) {
            Game resolved = game;
            YesToEverything yes;
            ASSERT_TRUE(Resolve(resolved, yes, rules));
            EXPECT_FALSE(ExplainSeason(resolved, rules).has_value());
        }
    }
    RulesCase both;
    both.units = {"RUS A(stp)", "RUS F(stp.s)"};
    EXPECT_TRUE(BoardReadsBack(CaseSituation(StandardMap(), both)));
}

} // namespace
} // namespace wem::test
