#include "support/DatcCases.h"

#include "model/Lookups.h"
#include "orders/Resolve.h"
#include "phases/AdjustmentResolution.h"
#include "phases/RetreatResolution.h"
#include "support/GameViews.h"
#include "support/ScriptedQuestions.h"

#include <algorithm>
#include <fstream>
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
              DatcCase& c, DatcOutcome*& outcome) {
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

void setOwners(Game& game, const DatcCase& c) {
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

bool resolveCase(Game& game, const DatcCase& c, Rules rules) {
    ScriptedQuestions questions;
    if (!c.adjustments.empty()) {
        game.stage = "adjustments";
        addLines(game.adjustmentList, c.adjustments);
        return ResolveAdjustments(game, questions, rules);
    }
    addLines(game.orderList, c.orders);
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

std::vector<DatcCase> ReadDatcCases(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        refuse(path, 0, "cannot be read");
    }
    std::vector<DatcCase> cases;
    DatcOutcome* outcome = nullptr;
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
    for (DatcCase& c : cases) {
        std::sort(c.standard.units.begin(), c.standard.units.end());
        std::sort(c.wem.units.begin(), c.wem.units.end());
    }
    return cases;
}

DatcOutcome PlayDatcCase(const Game& map, const DatcCase& datcCase, Rules rules) {
    Game game = map;
    game.season = datcCase.season;
    setOwners(game, datcCase);
    for (const std::string& unit : datcCase.units) {
        placeUnit(game, unit);
    }
    DatcOutcome outcome;
    outcome.refused = !resolveCase(game, datcCase, rules);
    outcome.units = unitsOf(game);
    std::sort(outcome.units.begin(), outcome.units.end());
    outcome.text = textOf(game);
    return outcome;
}

std::string FormatDatcOutcome(const DatcOutcome& outcome) {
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
