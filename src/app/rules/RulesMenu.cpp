// SPDX-License-Identifier: GPL-3.0-or-later
#include "rules/RulesMenu.h"

#include <QActionGroup>
#include <QMenu>
#include <QSettings>

namespace wem::app {

namespace {

const QString kRulesKey = QStringLiteral("Game/rules");

QString latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

Rules savedRules() {
    const std::string key = QSettings().value(kRulesKey).toString().toStdString();
    return RulesFromKey(key).value_or(Rules::Wem);
}

} // namespace

RulesMenu::RulesMenu(QMenu* gameMenu, QObject* parent) : QObject(parent) {
    QMenu* menu = gameMenu->addMenu(tr("Ru&les"));
    menu->menuAction()->setObjectName(QStringLiteral("mnuGameRules"));
    auto* group = new QActionGroup(this);
    const auto add = [&](const char* name, Rules rules, const QString& tip) {
        QAction* action = menu->addAction(titleOf(rules));
        action->setObjectName(QLatin1String(name));
        action->setCheckable(true);
        action->setStatusTip(tip);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, rules] { choose(rules); });
        return action;
    };
    mnuGameRulesWem =
        add("mnuGameRulesWem", Rules::Wem, tr("Resolve by the program's own adjudication rules"));
    mnuGameRulesStandard = add("mnuGameRulesStandard", Rules::Standard,
                               tr("Resolve by the rulebook as the DATC reads it"));
    setRules(savedRules());
}

QString RulesMenu::titleOf(Rules rules) {
    return latin1(RulesTitle(rules));
}

Rules RulesMenu::rules() const {
    return mnuGameRulesStandard->isChecked() ? Rules::Standard : Rules::Wem;
}

void RulesMenu::setRules(Rules rules) {
    (rules == Rules::Standard ? mnuGameRulesStandard : mnuGameRulesWem)->setChecked(true);
    emit rulesChanged(rules);
}

void RulesMenu::choose(Rules rules) {
    QSettings().setValue(kRulesKey, latin1(RulesKey(rules)));
    emit rulesChanged(rules);
}

} // namespace wem::app
