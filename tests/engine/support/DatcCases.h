#pragma once

// The adjudicator test cases of tests/fixtures/datc: a position, the season's lines in our
// order grammar and, for each rule set, what the resolution leaves.
//
// A case file holds one line per item, the first word naming it; "#" starts a comment:
//
//     case 6.A.1 Moving to an area that is not a neighbour
//     season Autumn            the season (Spring when not given)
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

struct DatcOutcome {
    bool refused = false;
    std::vector<std::string> units; // sorted
    std::vector<std::string> text;

    bool operator==(const DatcOutcome&) const = default;
};

struct DatcCase {
    std::string title; // "6.A.1 Moving to an area that is not a neighbour"
    int line = 0;      // of the "case" line
    std::string season = "Spring";
    bool ownersGiven = false;
    std::vector<std::pair<std::string, std::string>> owners; // country, province
    std::vector<std::string> units;
    std::vector<std::string> orders;
    std::vector<std::string> retreats;
    std::vector<std::string> adjustments;
    DatcOutcome standard;
    DatcOutcome wem;

    const DatcOutcome& expected(Rules rules) const {
        return rules == Rules::Standard ? standard : wem;
    }
};

// The cases of a file; a line the format does not know throws std::runtime_error naming it.
std::vector<DatcCase> ReadDatcCases(const std::string& path);

// Plays the case on the standard map (the map definition in `map`, no units) by the rules.
DatcOutcome PlayDatcCase(const Game& map, const DatcCase& datcCase, Rules rules);

// The outcome as the lines of an expectation block, for pasting into a case file.
std::string FormatDatcOutcome(const DatcOutcome& outcome);

} // namespace wem::test
