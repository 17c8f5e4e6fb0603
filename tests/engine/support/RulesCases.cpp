// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/RulesCases.h"

#include "game/StartPosition.h"
#include "model/Lookups.h"
#include "model/MapDefinition.h"
#include "orders/Resolve.h"
#include "phases/AdjustmentResolution.h"
#include "phases/RetreatResolution.h"
#include "support/GameViews.h"
#include "support/ScriptedQuestions.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>

namespace wem::test {

namespace {

[[noreturn]] void refuse(const std::string& path, int line, const std::string& why) {
    throw std::runtime_error(path + ":" + std::to_string(line) + ": " + why);
}

std::string quoted(const std::string& path, int line, const std::string& value) {
    const auto first = value.find('"');
    const auto last = value.rfind('"');
    if (first == std::string::npos || last == first) {
        refuse(path, line, "a text line is written in double quotes");
    }
    return value.substr(first + 1, last - first - 1);
}

// Reads one item into the case; `outcome` is the expectation block being read, if any.
void readItem(const std::string& path, int line, const std::string& key, const std::string& value,
              RulesCase& c, RulesOutcome*& outcome) {
    if (key == "standard" || key == "wem") {
        outcome = key == "standard" ? &c.standard : &c.wem;
    } else if (outcome != nullptr && key == "unit") {
        outcome->units.push_back(value);
    } else if (outcome != nullptr && key == "text") {
        outcome->text.push_back(quoted(path, line, value));
    } else if (outcome != nullptr && key == "refused") {
        outcome->refused = true;
    } else if (outcome != nullptr) {
        refuse(path, line, "\"" + key + "\" in an expectation block");
    } else if (key == "season") {
        c.season = value;
    } else if (key == "stage") {
        c.stage = value;
    } else if (key == "owner") {
        c.ownersGiven = true;
        c.owners.emplace_back(value.substr(0, 3), value.substr(4));
    } else if (key == "unit") {
        c.units.push_back(value);
    } else if (key == "order") {
        c.orders.push_back(value);
    } else if (key == "retreat") {
        c.retreats.push_back(value);
    } else if (key == "adjust") {
        c.stage = "adjustments";
        c.adjustments.push_back(value);
    } else {
        refuse(path, line, "unknown item \"" + key + "\"");
    }
}

void placeUnit(Game& game, const std::string& description) {
    const auto open = description.find('(');
    Unit unit;
    unit.country = description.substr(0, 3);
    unit.type = description.substr(4, open - 4);
    unit.location = description.substr(open + 1, description.find(')') - open - 1);
    game.units.append(unit);
}

void setOwners(Game& game, const RulesCase& c) {
    if (!c.ownersGiven) {
        return;
    }
    for (Province& province : game.provinces) {
        province.owner.clear();
    }
    for (const auto& [country, province] : c.owners) {
        game.provinces[FindProvince(game, province)].owner = country;
    }
}

bool resolveCase(Game& game, const RulesCase& c, Rules rules) {
    ScriptedQuestions questions;
    if (game.stage == "adjustments") {
        return ResolveAdjustments(game, questions, rules);
    }
    if (!Resolve(game, questions, rules)) {
        return false;
    }
    if (c.retreats.empty() || game.stage != "retreats") {
        return true;
    }
    addLines(game.retreatList, c.retreats);
    return ResolveRetreats(game, questions, rules);
}

} // namespace

std::vector<RulesCase> ReadRulesCases(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        refuse(path, 0, "cannot be read");
    }
    std::vector<RulesCase> cases;
    RulesOutcome* outcome = nullptr;
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        if (text.empty() || text[0] == '#') {
            continue;
        }
        const auto blank = text.find(' ');
        const std::string key = text.substr(0, blank);
        const std::string value = blank == std::string::npos ? "" : text.substr(blank + 1);
        if (key == "case") {
            cases.emplace_back();
            cases.back().title = value;
            cases.back().line = line;
            outcome = nullptr;
        } else if (cases.empty()) {
            refuse(path, line, "an item before the first case");
        } else {
            readItem(path, line, key, value, cases.back(), outcome);
        }
    }
    for (RulesCase& c : cases) {
        std::sort(c.standard.units.begin(), c.standard.units.end());
        std::sort(c.wem.units.begin(), c.wem.units.end());
    }
    return cases;
}

Game CaseSituation(const Game& map, const RulesCase& rulesCase) {
    Game game = map;
    game.season = rulesCase.season;
    game.stage = rulesCase.stage;
    setOwners(game, rulesCase);
    for (const std::string& unit : rulesCase.units) {
        placeUnit(game, unit);
    }
    addLines(game.orderList, rulesCase.orders);
    addLines(game.adjustmentList, rulesCase.adjustments);
    return game;
}

Game DatcSituation(const std::string& number) {
    const std::string file = std::string(WEM_FIXTURE_DIR) + "/datc/" + number.substr(0, 3) + ".txt";
    for (const RulesCase& c : ReadRulesCases(file)) {
        if (c.title.starts_with(number + " ")) {
            return CaseSituation(StandardMap(), c);
        }
    }
    ADD_FAILURE() << "no DATC case " << number;
    return StandardMap();
}

RulesOutcome PlayRulesCase(const Game& map, const RulesCase& rulesCase, Rules rules) {
    Game game = CaseSituation(map, rulesCase);
    RulesOutcome outcome;
    outcome.refused = !resolveCase(game, rulesCase, rules);
    outcome.units = unitsOf(game);
    std::sort(outcome.units.begin(), outcome.units.end());
    outcome.text = textOf(game);
    return outcome;
}

const Game& StandardMap() {
    static const Game map = [] {
        Game game;
        EXPECT_FALSE(LoadMapDefinition(game, WEM_DATA_DIR));
        EXPECT_FALSE(BlankGame(game, WEM_DATA_DIR));
        return game;
    }();
    return map;
}

int ExpectCaseOutcomes(const std::string& path, Rules rules) {
    int played = 0;
    for (const RulesCase& rulesCase : ReadRulesCases(path)) {
        SCOPED_TRACE(path + ":" + std::to_string(rulesCase.line) + " " + rulesCase.title);
        const RulesOutcome outcome = PlayRulesCase(StandardMap(), rulesCase, rules);
        EXPECT_EQ(outcome, rulesCase.expected(rules)) << "the case gives:\n"
                                                      << FormatRulesOutcome(outcome);
        ++played;
    }
    return played;
}

std::string FormatRulesOutcome(const RulesOutcome& outcome) {
    std::string lines = outcome.refused ? "refused\n" : "";
    for (const std::string& unit : outcome.units) {
        lines += "unit " + unit + "\n";
    }
    for (const std::string& text : outcome.text) {
        lines += "text \"" + text + "\"\n";
    }
    return lines;
}

} // namespace wem::test
