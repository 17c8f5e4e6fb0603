// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Rules test cases in case files (tests/fixtures/datc, tests/fixtures/rules): a position on
// the standard map, the season's lines in our order grammar and, for each rule set, what
// the resolution leaves.
//
// A case file holds one line per item, the first word naming it; "#" starts a comment:
//
//     case 6.A.1 Moving to an area that is not a neighbour
//     season Autumn            the season (Spring when not given)
//     stage adjustments        the case starts at the adjustments (so does an adjust line)
//     owner GER kie            an owned centre; when any is given, no other centre is owned
//     unit ENG F(NTH)          a unit of the position, in table order
//     order ENG F(NTH) - pic   a movement line
//     retreat ...              a retreat line, resolved after the movement phase
//     adjust GER build A(kie)  an adjustment line: the case starts at the adjustments
//     standard                 what the standard rules leave, then the same for
//     wem                      the WEM rules:
//     unit ENG F(NTH)          a unit after the resolution, " dislodged" when it is
//     text "[ ENG F(NTH) - pic ]  impossible move"    a game text line, in order
//     refused                  a resolution said No or stopped
//
// Every question is answered Yes.

#include "model/Game.h"
#include "orders/Rules.h"

#include <string>
#include <vector>

namespace wem::test {

struct RulesOutcome {
    bool refused = false;
    std::vector<std::string> units; // sorted
    std::vector<std::string> text;

    bool operator==(const RulesOutcome&) const = default;
};

struct RulesCase {
    std::string title; // "6.A.1 Moving to an area that is not a neighbour"
    int line = 0;      // of the "case" line
    std::string season = "Spring";
    std::string stage = "moves";
    bool ownersGiven = false;
    std::vector<std::pair<std::string, std::string>> owners; // country, province
    std::vector<std::string> units;
    std::vector<std::string> orders;
    std::vector<std::string> retreats;
    std::vector<std::string> adjustments;
    RulesOutcome standard;
    RulesOutcome wem;

    const RulesOutcome& expected(Rules rules) const {
        return rules == Rules::Standard ? standard : wem;
    }
};

// The cases of a file; a line the format does not know throws std::runtime_error naming it.
std::vector<RulesCase> ReadRulesCases(const std::string& path);

// The standard map of the data folder with no units, read once.
const Game& StandardMap();

// The situation the case starts from on the map (a map definition without units): the
// units, owners, season and Stage, and the lines of the moves or adjustments entered.
Game CaseSituation(const Game& map, const RulesCase& rulesCase);

// The situation a case of the DATC files starts from, by its number ("6.F.17").
Game DatcSituation(const std::string& number);

// Plays the case on the map by the rules.
RulesOutcome PlayRulesCase(const Game& map, const RulesCase& rulesCase, Rules rules);

// Plays every case of the file by the rules and expects each to give its outcome; returns
// how many cases it played.
int ExpectCaseOutcomes(const std::string& path, Rules rules);

// The outcome as the lines of an expectation block, for pasting into a case file.
std::string FormatRulesOutcome(const RulesOutcome& outcome);

} // namespace wem::test
