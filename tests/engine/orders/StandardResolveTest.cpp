// SPDX-License-Identifier: GPL-3.0-or-later
// What Resolve does differently under the standard rules beyond the outcome of each order:
// the convoy message, a unit with two lines, and the origin noted for a dislodged unit.

#include "model/Lookups.h"
#include "orders/Resolve.h"
#include "support/GameViews.h"
#include "support/RulesCases.h"
#include "support/ScriptedQuestions.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace wem {
namespace {

using test::ScriptedQuestions;

TEST(StandardResolve, ConvoyRoutesAreCheckedSoNothingIsSaidAboutThem) {
    for (const Rules rules : {Rules::Wem, Rules::Standard}) {
        Game game = test::DatcSituation("6.C.6");
        ScriptedQuestions questions;
        ASSERT_TRUE(Resolve(game, questions, rules));
        EXPECT_EQ(test::questionTexts(questions),
                  rules == Rules::Wem ? std::vector<std::string>{"Convoys are not fully checked."}
                                      : std::vector<std::string>{});
    }
}

// The line with two blanks sorts first; the later line bounces in Tyrolia and the unit
// stays, though Bohemia is free.
TEST(StandardResolve, OfTwoLinesForOneUnitTheLaterIsItsOrder) {
    Game game = test::DatcSituation("6.A.11");
    game.orderList.add("AUS  A(vie) - boh");
    ScriptedQuestions questions;
    ASSERT_TRUE(Resolve(game, questions, Rules::Standard));
    EXPECT_EQ(test::textOf(game),
              (std::vector<std::string>{"[ AUS  A(vie) - boh ]  not used", "[ AUS A(vie) - tyr ]  ",
                                        "[ ITA A(ven) - tyr ]  "}));
    EXPECT_EQ(test::unitsOf(game), (std::vector<std::string>{"AUS A(vie)", "ITA A(ven)"}));
}

TEST(StandardResolve, AnImpossibleLineDoesNotCountBesideAPossibleOne) {
    Game game = test::DatcSituation("6.A.11");
    game.orderList.clear();
    for (const char* line : {"AUS A(vie) - NTH", "AUS  A(vie) - boh", "ITA A(ven) - tyr"}) {
        game.orderList.add(line);
    }
    ScriptedQuestions questions;
    ASSERT_TRUE(Resolve(game, questions, Rules::Standard));
    EXPECT_EQ(test::textOf(game), (std::vector<std::string>{"  AUS  A(vie) - boh  ",
                                                            "[ AUS A(vie) - NTH ]  impossible move",
                                                            "  ITA A(ven) - tyr  "}));
    EXPECT_EQ(test::unitsOf(game), (std::vector<std::string>{"AUS A(boh)", "ITA A(tyr)"}));
}

// A unit dislodged by an army convoyed from next door may retreat there: no origin is noted.
TEST(StandardResolve, TheAttackersOriginIsNotedUnlessItCameByConvoyFromNextDoor) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"6.H.11", ""},    // Gascony to Marseilles by convoy
        {"6.H.5", "BLA"},  // a fleet from the Black Sea into Ankara
        {"6.D.16", "bel"}, // Belgium to London by convoy: London cannot reach Belgium
    };
    for (const auto& [number, origin] : cases) {
        SCOPED_TRACE(number);
        Game game = test::DatcSituation(number);
        ScriptedQuestions questions;
        ASSERT_TRUE(Resolve(game, questions, Rules::Standard));
        int dislodged = 0;
        for (const Unit& unit : game.units) {
            if (unit.status == "dislodged") {
                EXPECT_EQ(unit.dislodgedFrom, origin);
                ++dislodged;
            }
        }
        EXPECT_EQ(dislodged, 1);
    }
}

} // namespace
} // namespace wem
