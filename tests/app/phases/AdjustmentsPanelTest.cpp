// SPDX-License-Identifier: GPL-3.0-or-later
#include "phases/AdjustmentsPanel.h"

#include "support/GameViews.h"
#include "support/MapMouse.h"
#include "support/WindowFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <optional>

namespace wem::test {
namespace {

// The starting position at the adjustments after an Autumn, with London and St Petersburg
// empty.
class AdjustmentsPanelTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        Game& game = window->document().game();
        game.units.removeAt(FindUnitAt(game, "lon"));
        game.units.removeAt(FindUnitAt(game, "stp"));
        game.season = "Autumn";
        game.stage = "adjustments";
        window->document().notify(app::GameDocument::Change::Stage);
        mouse.emplace(*window);
    }

    QLineEdit* box() const { return control<QLineEdit>("txtAdjustment"); }
    QListWidget* list() const { return control<QListWidget>("lstAdjustments"); }
    std::string boxText() const { return box()->text().toStdString(); }
    std::string lineAt(int row) const { return list()->item(row)->text().toStdString(); }
    void press(const char* button) { control<QPushButton>(button)->click(); }

    std::optional<MapMouse> mouse;
};

TEST_F(AdjustmentsPanelTest, AClickProposesABuildOrADisbandInPlaceOfTheText) {
    const std::pair<const char*, const char*> cases[] = {
        {"lon", "ENG build A(lon)"},     // empty home centre of its owner
        {"stp.n", "RUS build F(stp.n)"}, // a coast of one
        {"par", "FRA disband A(par) "},  // any unit
        {"bel", ""},                     // neutral centre
        {"gas", ""},                     // no centre
    };
    for (const auto& [abbrev, expected] : cases) {
        box()->setText(QStringLiteral("left over"));
        mouse->click(abbrev);
        EXPECT_EQ(boxText(), expected) << abbrev;
        EXPECT_EQ(box()->cursorPosition(), box()->text().size());
    }
}

TEST_F(AdjustmentsPanelTest, ArmyFleetTurnsTheBuildOverAndBack) {
    mouse->click("lon");
    press("butAdjustmentsAF");
    EXPECT_EQ(boxText(), "ENG build F(lon)");
    press("butAdjustmentsAF");
    EXPECT_EQ(boxText(), "ENG build A(lon)");
    box()->setText(QStringLiteral("no unit here"));
    press("butAdjustmentsAF");
    EXPECT_EQ(boxText(), "no unit here");

    mouse->doubleClick(mouse->unitPoint("lon")); // the press proposes, the double click turns
    EXPECT_EQ(boxText(), "ENG build F(lon)");
    EXPECT_EQ(control<QPushButton>("butAdjustmentsAF")->toolTip(),
              QStringLiteral("Toggle army/fleet"));
}

TEST_F(AdjustmentsPanelTest, TheCentreCountsAreShownAndResolveBuilds) {
    EXPECT_FALSE(control<QLabel>("picAdjustments")->pixmap().isNull());
    mouse->click("lon");
    press("butAdjustmentsAF");
    press("butAdjustmentOK");
    ASSERT_EQ(list()->count(), 1);
    press("butAdjustmentsResolve");
    const Game& game = window->document().game();
    EXPECT_EQ(game.stage, "finished");
    EXPECT_EQ(unitsOf(game).back(), "ENG F(lon)");
    EXPECT_EQ(list()->count(), 0);
    EXPECT_TRUE(control<QWidget>("fraSeasonFinished")->isVisible());
}

TEST_F(AdjustmentsPanelTest, ACheckAnsweredNoKeepsTheLines) {
    box()->setText(QStringLiteral("ENG build A(par)"));
    press("butAdjustmentOK");
    questions.yesNoAnswers = {false};
    press("butAdjustmentsResolve");
    EXPECT_EQ(window->document().game().stage, "adjustments");
    EXPECT_EQ(list()->count(), 1);
    EXPECT_EQ(window->document().game().units.count(), 20);
}

} // namespace
} // namespace wem::test
