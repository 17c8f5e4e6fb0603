// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// An Autumn played in the window's panels from the starting position, after three units
// were put in place: the fleets of Sevastopol and Ankara stand each other off in the Black
// Sea, the army of Piedmont cuts the support of Marseilles, the French army in Burgundy is
// dislodged from Munich, its retreat to Munich fails, and France builds in Paris.

#include "MainWindow.h"
#include "document/GameDocument.h"
#include "model/Lookups.h"

#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace wem::test {

class PlayedAutumn {
public:
    explicit PlayedAutumn(app::MainWindow& window) : m_window(window) {}

    void setUp() {
        Game& game = m_window.document().game();
        game.season = "Autumn";
        const std::pair<const char*, const char*> moved[] = {
            {"par", "bur"}, {"ber", "ruh"}, {"ven", "pie"}};
        for (const auto& [from, to] : moved) {
            const int unit = FindUnitAt(game, from);
            ASSERT_NE(unit, 0) << from;
            game.units[unit].location = to;
        }
        m_window.document().notify(app::GameDocument::Change::Position);
    }
    void enterOrders() {
        for (const char* line :
             {"GER A(mun) - bur", "GER A(ruh) S A(mun) - bur", "FRA A(mar) S A(bur) hold",
              "ITA A(pie) - mar", "RUS F(sev) - BLA", "TUR F(ank) - BLA"}) {
            enter("txtOrder", "butOrderOK", line);
        }
    }
    void resolveMoves() { click("butOrdersResolve"); }
    void resolveRetreat() {
        enter("txtRetreat", "butRetreatOK", "FRA A(bur) retreat mun");
        click("butRetreatsResolve");
    }
    void resolveAdjustment() {
        enter("txtAdjustment", "butAdjustmentOK", "FRA build A(par)");
        click("butAdjustmentsResolve");
    }
    void playAll() {
        setUp();
        enterOrders();
        resolveMoves();
        resolveRetreat();
        resolveAdjustment();
    }

    void enter(const char* box, const char* button, const char* line) {
        m_window.findChild<QLineEdit*>(QLatin1String(box))->setText(QString::fromUtf8(line));
        click(button);
    }
    void click(const char* button) {
        m_window.findChild<QPushButton*>(QLatin1String(button))->click();
    }

private:
    app::MainWindow& m_window;
};

} // namespace wem::test
