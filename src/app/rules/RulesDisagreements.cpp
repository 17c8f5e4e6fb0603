// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/RulesDisagreements.h"

#include "rules/RulesMenu.h"

#include <QObject>
#include <algorithm>

namespace wem::app {

namespace {

const QColor kDisagreement(160, 32, 240);

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

bool beginsWith(const Game& game, const std::vector<std::string>& lines) {
    return game.gameText.count() >= static_cast<int>(lines.size()) &&
           std::equal(lines.begin(), lines.end(), game.gameText.begin());
}

} // namespace

void RulesDisagreements::compare(const Game& beforeResolve, const Game& resolved, Rules rules) {
    m_rules = rules;
    m_differences = CompareMovementOutcomes(beforeResolve, rules);
    m_comparedText.assign(resolved.gameText.begin(), resolved.gameText.end());
    m_fromResolution = true;
}

void RulesDisagreements::follow(const Game& game, Rules rulesInForce) {
    const bool same =
        beginsWith(game, m_comparedText) &&
        (m_fromResolution || game.gameText.count() == static_cast<int>(m_comparedText.size()));
    if (same) {
        return;
    }
    m_comparedText.assign(game.gameText.begin(), game.gameText.end());
    m_fromResolution = false;
    const std::optional<FoundDifferences> found = CompareFoundOutcomes(game, rulesInForce);
    m_differences = found ? found->differences : std::vector<OutcomeDifference>{};
    m_rules = found ? found->rules : rulesInForce;
}

std::optional<ResultMark> RulesDisagreements::markOf(const ResultLine& line, const Game& game,
                                                     Rules rulesInForce) {
    follow(game, rulesInForce);
    if (line.gameTextLine == 0 || m_differences.empty()) {
        return std::nullopt;
    }
    const auto difference =
        std::find_if(m_differences.begin(), m_differences.end(),
                     [&](const OutcomeDifference& d) { return d.line == line.gameTextLine; });
    if (difference == m_differences.end()) {
        return std::nullopt;
    }
    const QString other = difference->otherOutcome.empty() ? QObject::tr("no such line")
                                                           : qs(difference->otherOutcome);
    return ResultMark{kDisagreement, QObject::tr("%1: %2; %3: %4")
                                         .arg(RulesMenu::titleOf(m_rules), qs(difference->outcome),
                                              RulesMenu::titleOf(OtherRules(m_rules)), other)};
}

ResultLegend RulesDisagreements::legend() const {
    return {kDisagreement,
            QObject::tr("The %1 decided this season; the %2 would decide the marked orders "
                        "differently. Point at a marked line for both outcomes.")
                .arg(RulesMenu::titleOf(m_rules), RulesMenu::titleOf(OtherRules(m_rules)))};
}

} // namespace wem::app
