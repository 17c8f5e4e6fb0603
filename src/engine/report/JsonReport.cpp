// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/JsonReport.h"

#include "explain/ExplanationWords.h"
#include "model/OrderText.h"
#include "report/SeasonReport.h"
#include "report/WebReport.h"

#include <map>
#include <vector>

namespace wem {

namespace {

std::string quoted(std::string_view raw) {
    const std::string text = ValidUtf8(raw);
    std::string json = "\"";
    for (char c : text) {
        switch (c) {
        case '"':
            json += "\\\"";
            break;
        case '\\':
            json += "\\\\";
            break;
        case '\t':
            json += "\\t";
            break;
        default:
            json += c;
        }
    }
    return json + "\"";
}

// The text between the two brackets. (Appended rather than added up: GCC 12 at -O3 warns
// wrongly of overlapping copies in '"{" + text'.)
std::string enclosed(char open, const std::string& text, char close) {
    std::string whole(1, open);
    whole += text;
    whole += close;
    return whole;
}

// Members of one JSON object, written in the order they are given.
class JsonObject {
public:
    JsonObject& text(std::string_view name, std::string_view value) {
        return raw(name, quoted(value));
    }
    JsonObject& number(std::string_view name, int value) {
        return raw(name, std::to_string(value));
    }
    JsonObject& flag(std::string_view name, bool value) {
        return raw(name, value ? "true" : "false");
    }
    JsonObject& raw(std::string_view name, std::string_view json) {
        m_members.push_back(quoted(name) + ":" + std::string(json));
        return *this;
    }
    std::string json() const { return enclosed('{', joinedMembers(m_members), '}'); }

    static std::string joinedMembers(const std::vector<std::string>& items) {
        std::string joined;
        for (std::size_t k = 0; k < items.size(); ++k) {
            joined += (k == 0 ? "" : ",") + items[k];
        }
        return joined;
    }

private:
    std::vector<std::string> m_members;
};

std::string array(const std::vector<std::string>& items) {
    return enclosed('[', JsonObject::joinedMembers(items), ']');
}

std::string mention(const OrderMention& order) {
    return JsonObject()
        .number("gameTextLine", order.line)
        .text("order", order.text)
        .text("unit", order.unit)
        .json();
}

std::string optionalMention(const std::optional<OrderMention>& order) {
    return order ? mention(*order) : "null";
}

std::string_view useWord(SupportUse use) {
    switch (use) {
    case SupportUse::OwnCountryOfDefender:
        return "defender's country";
    case SupportUse::SupporterDislodged:
        return "supporter dislodged";
    case SupportUse::Counted:
        break;
    }
    return "counted";
}

std::string strength(const Strength& s) {
    std::vector<std::string> supports;
    for (const CountedSupport& support : s.supports) {
        supports.push_back(JsonObject()
                               .raw("support", mention(support.support))
                               .flag("counted", support.use == SupportUse::Counted)
                               .text("why", useWord(support.use))
                               .json());
    }
    return JsonObject()
        .number("value", s.value)
        .raw("supports", array(supports))
        .flag("dislodgedBefore", s.dislodged)
        .flag("ownMoveFailed", s.failedMove)
        .json();
}

std::string_view roleWord(Opposition role) {
    switch (role) {
    case Opposition::Defender:
        return "defender";
    case Opposition::OtherMove:
        return "other move";
    case Opposition::HeadToHead:
        return "head to head";
    case Opposition::Leaving:
        break;
    }
    return "leaving";
}

std::string_view moveWord(MoveOutcome outcome) {
    switch (outcome) {
    case MoveOutcome::Moves:
        return "moves";
    case MoveOutcome::MovesInRing:
        return "moves in ring";
    case MoveOutcome::Beaten:
        return "beaten";
    case MoveOutcome::Standoff:
        return "standoff";
    case MoveOutcome::OwnUnit:
        return "own unit";
    case MoveOutcome::NoStrength:
        return "no strength";
    case MoveOutcome::ConvoyFailed:
        return "convoy failed";
    case MoveOutcome::Paradox:
        return "paradox";
    case MoveOutcome::Rejected:
        break;
    }
    return "rejected";
}

std::string move(const MoveExplanation& m) {
    std::vector<std::string> opponents;
    for (const Opponent& opponent : m.opponents) {
        opponents.push_back(JsonObject()
                                .text("role", roleWord(opponent.role))
                                .raw("order", mention(opponent.order))
                                .raw("strength", strength(opponent.strength))
                                .json());
    }
    return JsonObject()
        .text("outcome", moveWord(m.outcome))
        .text("destination", m.destination)
        .raw("strength", strength(m.strength))
        .raw("opponents", array(opponents))
        .raw("decisive", m.decisive >= 0 ? std::to_string(m.decisive) : "null")
        .raw("convoy", optionalMention(m.convoy))
        .raw("disruptedBy", optionalMention(m.disruptedBy))
        .flag("decidedFirst", m.decidedFirst)
        .json();
}

std::string_view supportWord(SupportOutcome outcome) {
    switch (outcome) {
    case SupportOutcome::Cut:
        return "cut";
    case SupportOutcome::Dislodged:
        return "dislodged";
    case SupportOutcome::Rejected:
        return "rejected";
    case SupportOutcome::Given:
        break;
    }
    return "given";
}

std::string_view convoyWord(ConvoyOutcome outcome) {
    switch (outcome) {
    case ConvoyOutcome::Disrupted:
        return "disrupted";
    case ConvoyOutcome::Paradox:
        return "paradox";
    case ConvoyOutcome::Rejected:
        return "rejected";
    case ConvoyOutcome::MoveFailed:
        return "move failed";
    case ConvoyOutcome::NotCarried:
        return "not carried";
    case ConvoyOutcome::ByLand:
        return "by land";
    case ConvoyOutcome::Carries:
        break;
    }
    return "carries";
}

std::string_view kindWord(OrderKind kind) {
    switch (kind) {
    case OrderKind::Move:
        return "move";
    case OrderKind::Support:
        return "support";
    case OrderKind::Convoy:
        return "convoy";
    case OrderKind::Hold:
        break;
    }
    return "hold";
}

// The reasons of one order beside its words.
void addReasons(JsonObject& item, const OrderExplanation& e) {
    item.text("kind", kindWord(e.kind));
    item.flag("failed", e.failed);
    item.raw("move", e.move ? move(*e.move) : "null");
    item.raw("support", e.support ? JsonObject()
                                        .text("outcome", supportWord(e.support->outcome))
                                        .raw("supported", optionalMention(e.support->supported))
                                        .raw("cutBy", optionalMention(e.support->cutBy))
                                        .json()
                                  : "null");
    item.raw("convoy", e.convoy ? JsonObject()
                                      .text("outcome", convoyWord(e.convoy->outcome))
                                      .raw("convoyed", optionalMention(e.convoy->convoyed))
                                      .json()
                                : "null");
    item.raw("dislodged", e.dislodged ? JsonObject()
                                            .raw("by", mention(e.dislodged->by))
                                            .raw("attack", strength(e.dislodged->attack))
                                            .number("against", e.dislodged->against)
                                            .json()
                                      : "null");
    std::vector<std::string> attackers;
    for (const OrderMention& attack : e.attackedBy) {
        attackers.push_back(mention(attack));
    }
    item.raw("attackedBy", array(attackers));
    item.raw("holding", e.attackedBy.empty() ? "null" : strength(e.holding));
}

// The report's line for each game-text line it shows, the game text's own line otherwise.
std::map<int, std::string> reportLines(const Game& game) {
    std::map<int, std::string> lines;
    for (const ReportLine& line : SeasonReportLines(game)) {
        if (line.gameTextLine != 0) {
            lines[line.gameTextLine] = trimBlanks(line.text);
        }
    }
    return lines;
}

std::string lineOf(const Game& game, const std::map<int, std::string>& lines, int at) {
    const auto found = lines.find(at);
    return found != lines.end() ? found->second : trimBlanks(game.gameText[at]);
}

// The result words of a movement line when nothing explains it: what follows its order.
std::string resultOf(const std::string& line) {
    const bool failed = line.starts_with("[ ");
    const std::size_t end = failed ? line.find(" ]  ", 2) : line.find("  ", 2);
    return end == std::string::npos ? "" : trimBlanks(line.substr(end + (failed ? 4 : 2)));
}

std::string orders(const Game& game, const std::optional<SeasonExplanation>& explanation,
                   const std::map<int, std::string>& lines) {
    std::vector<std::string> items;
    const int movement = MovementLineCount(game);
    for (int at = 1; at <= movement; ++at) {
        const std::string& text = game.gameText[at];
        if (!text.starts_with("  ") && !text.starts_with("[ ")) {
            continue;
        }
        JsonObject item;
        item.number("gameTextLine", at).text("line", lineOf(game, lines, at));
        const bool explained =
            explanation && static_cast<std::size_t>(at) <= explanation->orders.size();
        if (explained) {
            const OrderExplanation& e = explanation->orders[static_cast<std::size_t>(at) - 1];
            item.text("order", e.order.text).text("result", e.result);
            item.text("explanation", ExplainOrder(*explanation, at));
            addReasons(item, e);
        } else {
            item.text("result", resultOf(text)).text("explanation", "");
        }
        items.push_back(item.json());
    }
    return array(items);
}

std::string_view retreatWord(RetreatOutcome outcome) {
    switch (outcome) {
    case RetreatOutcome::Retreats:
        return "retreats";
    case RetreatOutcome::AttackerOrigin:
        return "attacker's origin";
    case RetreatOutcome::Occupied:
        return "occupied";
    case RetreatOutcome::Standoff:
        return "standoff";
    case RetreatOutcome::Disbands:
        break;
    }
    return "disbands";
}

std::string_view adjustmentWord(AdjustmentOutcome outcome) {
    switch (outcome) {
    case AdjustmentOutcome::Rejected:
        return "rejected";
    case AdjustmentOutcome::CivilDisorder:
        return "civil disorder";
    case AdjustmentOutcome::LeftUndone:
        return "left undone";
    case AdjustmentOutcome::CarriedOut:
        break;
    }
    return "carried out";
}

// The words the retreat phase wrote for the outcome.
std::string_view retreatResult(RetreatOutcome outcome) {
    switch (outcome) {
    case RetreatOutcome::Retreats:
        return "";
    case RetreatOutcome::Disbands:
        return "disband";
    case RetreatOutcome::AttackerOrigin:
    case RetreatOutcome::Occupied:
    case RetreatOutcome::Standoff:
        break;
    }
    return "failed disband";
}

std::string retreats(const Game& game, const SeasonExplanation& explanation,
                     const std::map<int, std::string>& lines) {
    std::vector<std::string> items;
    for (const RetreatExplanation& r : explanation.retreats) {
        std::vector<std::string> with;
        for (const std::string& unit : r.with) {
            with.push_back(quoted(unit));
        }
        items.push_back(JsonObject()
                            .number("gameTextLine", r.line)
                            .text("line", r.line != 0 ? lineOf(game, lines, r.line) : "")
                            .text("unit", r.unit)
                            .text("destination", r.destination)
                            .text("outcome", retreatWord(r.outcome))
                            .raw("with", array(with))
                            .text("result", retreatResult(r.outcome))
                            .text("explanation", ExplainRetreat(r))
                            .json());
    }
    return array(items);
}

std::string adjustments(const Game& game, const SeasonExplanation& explanation) {
    std::vector<std::string> items;
    for (const AdjustmentExplanation& a : explanation.adjustments) {
        items.push_back(JsonObject()
                            .number("gameTextLine", a.line)
                            .text("line", trimBlanks(game.gameText[a.line]))
                            .text("order", a.text)
                            .text("outcome", adjustmentWord(a.outcome))
                            .text("result", a.result)
                            .raw("distance", a.distance >= 0 ? std::to_string(a.distance) : "null")
                            .text("explanation", ExplainAdjustment(a))
                            .json());
    }
    return array(items);
}

std::string situation(const Game& game) {
    std::vector<std::string> units;
    for (const Unit& unit : game.units) {
        units.push_back(JsonObject()
                            .text("country", unit.country)
                            .text("type", unit.type)
                            .text("location", unit.location)
                            .flag("dislodged", unit.status == "dislodged")
                            .text("dislodgedFrom", unit.dislodgedFrom)
                            .json());
    }
    std::vector<std::string> centres;
    for (const Province& province : game.provinces) {
        if (province.supplyCentre) {
            centres.push_back(JsonObject()
                                  .text("province", province.abbrev)
                                  .text("owner", province.owner)
                                  .json());
        }
    }
    return JsonObject().raw("units", array(units)).raw("centres", array(centres)).json();
}

} // namespace

std::string SeasonReportJson(const Game& game,
                             const std::optional<SeasonExplanation>& explanation) {
    const std::map<int, std::string> lines = reportLines(game);
    JsonObject report;
    report.number("version", kJsonReportVersion)
        .text("title", game.title)
        .text("season", game.season)
        .number("year", game.year)
        .text("stage", game.stage)
        .raw("rules", explanation ? quoted(RulesKey(explanation->rules)) : "null")
        .raw("situation", situation(game))
        .raw("orders", orders(game, explanation, lines));
    const SeasonExplanation none;
    const SeasonExplanation& explained = explanation ? *explanation : none;
    report.raw("retreats", retreats(game, explained, lines))
        .raw("adjustments", adjustments(game, explained));
    return report.json() + "\r\n";
}

} // namespace wem
