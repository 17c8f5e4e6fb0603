// SPDX-License-Identifier: GPL-3.0-or-later
#include "explain/ExplanationWords.h"

#include "explain/ExplainSeason.h"
#include "orders/Resolve.h"
#include "phases/AdjustmentBoard.h"
#include "phases/AdjustmentResolution.h"
#include "phases/RetreatResolution.h"
#include "support/GameViews.h"
#include "support/RulesCases.h"
#include "support/ScriptedQuestions.h"

#include <gtest/gtest.h>

namespace wem::test {
namespace {

SeasonExplanation resolvedWithExplanation(Game& game) {
    ScriptedQuestions questions;
    SeasonExplanation explanation;
    EXPECT_TRUE(Resolve(game, questions, Rules::Wem, &explanation));
    return explanation;
}

// The sentence of the order whose text is `order`.
std::string sentenceOf(const SeasonExplanation& explanation, const std::string& order) {
    for (const OrderExplanation& e : explanation.orders) {
        if (e.order.text == order) {
            return ExplainOrder(explanation, e.order.line);
        }
    }
    return "no order " + order;
}

struct DatcSentence {
    const char* number;
    const char* order;
    const char* sentence;
};

// The strengths that decide each case, as the DATC's texts give them.
TEST(ExplanationWords, TheDatcCasesAreExplainedWithTheirDecisiveStrengths) {
    const DatcSentence cases[] = {
        {"6.A.11", "AUS A(vie) - tyr",
         "A(vie) - tyr fails: A(ven) - tyr is as strong (1 against 1); standoff in tyr."},
        {"6.A.12", "GER A(mun) - tyr",
         "A(mun) - tyr fails: A(vie) - tyr is as strong (1 against 1); standoff in tyr."},
        {"6.D.1", "AUS A(tri) - ven",
         "A(tri) - ven fails: A(ven) stays and is as strong (2 (with A(tyr)) against 2 (with "
         "F(ADR)))."},
        {"6.D.1", "ITA A(ven) hold",
         "A(ven) holds: 2 (with A(tyr)) against A(tri) - ven with 2 (with F(ADR))."},
        {"6.D.2", "ITA A(tyr) S A(ven) hold", "A(tyr) S A(ven) hold is cut by A(vie) - tyr."},
        {"6.D.2", "ITA A(ven) hold",
         "A(ven) is dislodged by A(tri) - ven: 2 (with F(ADR)) against 1."},
        {"6.D.3", "AUS F(ADR) S A(tri) - ven", "F(ADR) S A(tri) - ven is cut by F(ION) - ADR."},
        {"6.D.14", "ITA A(ven) - tri",
         "A(ven) - tri moves and dislodges F(tri): 3 (with A(tyr) and F(ADR); A(vie) does not "
         "count against its own country) against F(tri) with 1."},
        {"6.D.15", "RUS F(con) S F(BLA) - ank",
         "F(con) S F(BLA) - ank is given: F(ank) - con comes from ank, where it supports into, "
         "and does not cut it."},
        {"6.D.15", "TUR F(ank) - con",
         "F(ank) - con fails: F(con) stays and is as strong (1 against 1); F(ank) is dislodged by "
         "F(BLA) - ank: 2 (with F(con)) against 1."},
        {"6.D.17", "RUS F(BLA) - ank",
         "F(BLA) - ank fails: A(arm) - ank is as strong (1 against 1 (F(con) is dislodged from "
         "where it supports)); standoff in ank."},
        {"6.D.17", "RUS F(con) S F(BLA) - ank",
         "F(con) is dislodged by F(ank) - con: 2 (with A(smy)) against 1."},
        {"6.D.20", "ENG A(yor) - lon",
         "A(yor) - lon fails: F(lon) there is of its own country and stays."},
        {"6.E.1", "RUS A(pru) - ber",
         "A(pru) - ber fails: A(ber) - pru, head to head, is stronger (2 (with A(sil)) against 1); "
         "A(pru) is dislodged by A(ber) - pru: 2 (with A(sil)) against 1."},
        {"6.E.1", "GER F(kie) - ber",
         "F(kie) - ber moves: 1 against A(pru) - ber with 0 (dislodged already)."},
        {"6.E.13", "GER F(NTH) hold",
         "F(NTH) holds: 1 against F(yor) - NTH with 2 (with F(edi)), F(bel) - NTH with 2 (with "
         "F(ENG)) and F(NWG) - NTH with 2 (with F(nwy))."},
        {"6.C.1", "TUR A(con) - smy",
         "A(con) - smy moves: the units moving into each other's provinces all move."},
        {"6.C.3", "TUR A(smy) - ank",
         "A(smy) - ank fails: F(ank) there is of its own country and stays."},
        {"6.F.6", "ENG A(lon) - hol",
         "A(lon) - hol fails: its convoy F(NTH) C A(lon) - hol is disrupted, F(NTH) dislodged by "
         "F(SKA) - NTH."},
        {"6.F.6", "ENG F(NTH) C A(lon) - hol",
         "F(NTH) is dislodged by F(SKA) - NTH: 2 (with F(HEL)) against 1."},
        {"6.F.6", "GER F(HEL) S F(SKA) - NTH", "F(HEL) S F(SKA) - NTH is given: no move cuts it."},
        {"6.A.1", "ENG F(NTH) - pic", "F(NTH) - pic is not carried out: impossible move."},
    };
    for (const DatcSentence& c : cases) {
        SCOPED_TRACE(std::string(c.number) + " " + c.order);
        Game game = DatcSituation(c.number);
        EXPECT_EQ(sentenceOf(resolvedWithExplanation(game), c.order), c.sentence);
    }
}

// The standard rules' own reasons: a support its own country attacks stands, a convoy
// paradox fails the convoyed army, a dislodged fleet breaks the route.
TEST(ExplanationWords, TheStandardRulesSayWhyInTheirOwnTerms) {
    const DatcSentence cases[] = {
        {"6.D.20", "ENG F(lon) S F(NTH) - ENG",
         "F(lon) S F(NTH) - ENG is given: A(yor) - lon is of its own country and does not cut "
         "it."},
        {"6.D.20", "FRA F(ENG) hold",
         "F(ENG) is dislodged by F(NTH) - ENG: 2 (with F(lon)) against 1."},
        {"6.F.14", "FRA A(bre) - lon",
         "A(bre) - lon fails: a convoy paradox, settled against the convoy."},
        {"6.F.6", "ENG A(lon) - hol",
         "A(lon) - hol fails: its convoy F(NTH) C A(lon) - hol is disrupted, F(NTH) dislodged by "
         "F(SKA) - NTH."},
        {"6.E.7", "RUS F(nwy) - NTH",
         "F(nwy) - NTH fails: F(HEL) - NTH is as strong (2 (with F(hol)) against 2 (with F(SKA); "
         "F(yor) does not count against its own country)); standoff in NTH."},
        {"6.C.1", "TUR F(ank) - con",
         "F(ank) - con moves: the units moving into each other's provinces all move."},
    };
    for (const DatcSentence& c : cases) {
        SCOPED_TRACE(std::string(c.number) + " " + c.order);
        Game game = DatcSituation(c.number);
        ScriptedQuestions questions;
        SeasonExplanation explanation;
        ASSERT_TRUE(Resolve(game, questions, Rules::Standard, &explanation));
        EXPECT_EQ(sentenceOf(explanation, c.order), c.sentence);
    }
}

// A convoy says what became of the army it names, under either rules: carried, held for a
// move that failed all the same (and why), carried nothing because the route broke
// elsewhere, or left to walk.
TEST(ExplanationWords, AConvoySaysWhatBecameOfItsArmy) {
    struct ConvoySentence {
        const char* number;
        Rules rules;
        const char* order;
        const char* sentence;
    };
    const ConvoySentence cases[] = {
        {"6.F.2", Rules::Wem, "ENG F(ENG) C A(lon) - bre",
         "F(ENG) C A(lon) - bre holds, but A(lon) - bre fails: A(par) - bre is as strong (1 "
         "against 1); standoff in bre."},
        {"6.F.2", Rules::Standard, "ENG F(ENG) C A(lon) - bre",
         "F(ENG) C A(lon) - bre holds, but A(lon) - bre fails: A(par) - bre is as strong (1 "
         "against 1); standoff in bre."},
        {"6.C.7", Rules::Standard, "ENG F(NTH) C A(lon) - bel",
         "F(NTH) C A(lon) - bel holds, but A(lon) - bel fails: A(bel) stays and is as strong (1 "
         "(its own move failed) against 1)."},
        {"6.F.9", Rules::Wem, "ENG F(NTH) C A(lon) - bel",
         "F(NTH) C A(lon) - bel does not carry A(lon) - bel: the convoy F(ENG) C A(lon) - bel is "
         "disrupted, F(ENG) dislodged by F(MAO) - ENG."},
        {"6.F.9", Rules::Standard, "ENG F(NTH) C A(lon) - bel",
         "F(NTH) C A(lon) - bel carries A(lon) - bel."},
        {"6.G.2", Rules::Standard, "GER F(SKA) C ENG A(nwy) - swe",
         "F(SKA) C ENG A(nwy) - swe does not carry A(nwy) - swe: the army goes by land, as its "
         "line does not say via convoy and no fleet of its own country convoys it."},
        {"6.G.2", Rules::Wem, "GER F(SKA) C ENG A(nwy) - swe",
         "F(SKA) C ENG A(nwy) - swe carries A(nwy) - swe."},
        {"6.F.12", Rules::Standard, "ENG F(IRI) C A(lon) - bel",
         "F(IRI) is dislodged by F(MAO) - IRI: 2 (with F(NAO)) against 1."},
        {"6.F.16", Rules::Standard, "FRA F(ENG) C A(bre) - lon",
         "F(ENG) C A(bre) - lon fails: a convoy paradox, settled against the convoy."},
    };
    for (const ConvoySentence& c : cases) {
        SCOPED_TRACE(std::string(c.number) + (c.rules == Rules::Wem ? " (WEM) " : " (standard) ") +
                     c.order);
        Game game = DatcSituation(c.number);
        ScriptedQuestions questions;
        SeasonExplanation explanation;
        ASSERT_TRUE(Resolve(game, questions, c.rules, &explanation));
        EXPECT_EQ(sentenceOf(explanation, c.order), c.sentence);
    }
}

TEST(ExplanationWords, UnorderedUnitsAndConvoysThatHoldAreSaidSo) {
    RulesCase c;
    c.units = {"ENG A(lon)", "ENG F(NTH)", "FRA A(bel)"};
    c.orders = {"ENG A(lon) - nwy", "ENG F(NTH) C A(lon) - nwy"};
    Game game = CaseSituation(StandardMap(), c);
    const SeasonExplanation explanation = resolvedWithExplanation(game);
    EXPECT_EQ(sentenceOf(explanation, "ENG F(NTH) C A(lon) - nwy"),
              "F(NTH) C A(lon) - nwy carries A(lon) - nwy.");
    EXPECT_EQ(sentenceOf(explanation, "FRA A(bel) unordered; hold"),
              "A(bel) has no order and holds.");
    EXPECT_EQ(sentenceOf(explanation, "ENG A(lon) - nwy"),
              "A(lon) - nwy moves: nothing opposes it.");
}

TEST(ExplanationWords, RetreatsSayWhyTheyFail) {
    RulesCase c;
    c.units = {"FRA A(bur)", "FRA A(pic)", "GER A(bel)", "ENG A(hol)",
               "ENG F(HEL)", "GER A(ruh)", "GER A(kie)"};
    c.orders = {"FRA A(bur) - bel", "FRA A(pic) S A(bur) - bel", "ENG F(HEL) S A(hol) - kie",
                "ENG A(hol) - kie", "GER A(ruh) hold"};
    Game game = CaseSituation(StandardMap(), c);
    resolvedWithExplanation(game);
    // A(bel) may go to hol (left) or ruh (held); A(kie) is dislodged by A(hol) - kie.
    addLines(game.retreatList, {"GER A(bel) retreat hol", "GER A(kie) retreat hol"});
    ScriptedQuestions questions;
    SeasonExplanation explanation;
    ASSERT_TRUE(ResolveRetreats(game, questions, Rules::Wem, &explanation));
    ASSERT_EQ(explanation.retreats.size(), 2u);
    EXPECT_EQ(ExplainRetreat(explanation.retreats[0]),
              "A(bel) cannot retreat to hol: A(kie) retreats there too; it is disbanded.");
    EXPECT_EQ(ExplainRetreat(explanation.retreats[1]),
              "A(kie) cannot retreat to hol, where its attacker came from, and is disbanded.");
    EXPECT_EQ(ExplainRetreat({0, "GER A(kie)", "ruh", RetreatOutcome::Occupied, {"GER A(ruh)"}}),
              "A(kie) cannot retreat to ruh: A(ruh) stands there; it is disbanded.");
    EXPECT_EQ(ExplainRetreat({0, "GER A(kie)", "ber", RetreatOutcome::Retreats, {}}),
              "A(kie) retreats to ber.");
}

TEST(ExplanationWords, AdjustmentsSayWhetherTheyWereCarriedOut) {
    EXPECT_EQ(ExplainAdjustment({0, "ENG build F(lon)", AdjustmentOutcome::CarriedOut, ""}),
              "ENG build F(lon) is carried out.");
    EXPECT_EQ(
        ExplainAdjustment({0, "ENG build F(lon)", AdjustmentOutcome::Rejected, "too many units"}),
        "ENG build F(lon) is not carried out: too many units.");
}

// A build that finds the board full ("Too many units") ends the carrying out: the lines
// after it (under the standard rules the builds after it) are written as accepted but left
// undone, and their sentences say so.
TEST(ExplanationWords, LinesLeftUndoneOnAFullBoardSaySo) {
    const std::string undone =
        " is left undone: the board held 40 units already, as many as it can.";
    for (Rules rules : {Rules::Wem, Rules::Standard}) {
        SCOPED_TRACE(rules == Rules::Wem ? "WEM rules" : "standard rules");
        TestBoard board = adjustmentBoard();
        board.centre("c00", "", true, "ENG").unit("ENG", "F", "NTH");
        for (int i = 1; i <= 38; ++i) {
            const std::string abbrev = "g" + std::to_string(10 + i);
            board.centre(abbrev, "GER", true, "GER").unit("GER", "A", abbrev);
        }
        Game& game = board.game;
        for (Province& province : game.provinces) {
            if (province.home == "FRA" || province.home == "RUS" || province.home == "TUR") {
                province.owner.clear();
            }
        }
        addLines(game.adjustmentList,
                 {"ENG build A(edi)", "ENG build A(lon)", "GER disband A(g11)"});
        ScriptedQuestions questions;
        ASSERT_TRUE(ResolveAdjustments(game, questions, rules));
        ASSERT_EQ(game.units.count(), 40);
        const std::optional<SeasonExplanation> explanation = ExplainSeason(game, rules);
        ASSERT_TRUE(explanation);
        std::vector<std::string> sentences;
        for (const AdjustmentExplanation& adjustment : explanation->adjustments) {
            sentences.push_back(ExplainAdjustment(adjustment));
        }
        EXPECT_EQ(sentences,
                  (std::vector<std::string>{
                      "ENG build A(edi) is carried out.", "ENG build A(lon)" + undone,
                      rules == Rules::Wem ? "GER disband A(g11)" + undone
                                          : "GER disband A(g11) is not carried out: not enough "
                                            "units."}));
    }
}

// The civil disorder removals of the rules cases, explained from the game text they leave,
// with the steps that made the unit the farthest from its country's centres.
TEST(ExplanationWords, CivilDisorderSaysHowFarTheUnitStoodFromItsCentres) {
    const std::vector<RulesCase> cases =
        ReadRulesCases(std::string(WEM_FIXTURE_DIR) + "/rules/adjustments.txt");
    ASSERT_GE(cases.size(), 2u);
    const std::pair<const char*, const char*> expected[] = {
        {"RUS disband A(swe)", "RUS disband A(swe): civil disorder, its country ordered too few "
                               "disbands; 3 steps from a supply centre it owns."},
        {"ITA disband A(sil)", "ITA disband A(sil): civil disorder, its country ordered too few "
                               "disbands; 4 steps from a supply centre it owns."},
    };
    for (std::size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(cases[k].title);
        Game game = CaseSituation(StandardMap(), cases[k]);
        ScriptedQuestions questions;
        ASSERT_TRUE(ResolveAdjustments(game, questions, Rules::Standard));
        const std::optional<SeasonExplanation> explanation = ExplainSeason(game, Rules::Standard);
        ASSERT_TRUE(explanation);
        ASSERT_EQ(explanation->adjustments.size(), 1u);
        EXPECT_EQ(explanation->adjustments[0].text, expected[k].first);
        EXPECT_EQ(ExplainAdjustment(explanation->adjustments[0]), expected[k].second);
    }
}

} // namespace
} // namespace wem::test
