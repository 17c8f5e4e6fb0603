// SPDX-License-Identifier: GPL-3.0-or-later
#include "phases/RetreatsPanel.h"

#include "support/ListClicks.h"
#include "support/MapMouse.h"
#include "support/WindowFixture.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <optional>

namespace wem::test {
namespace {

// The starting position in a Spring retreat phase: the German army in Munich was
// dislodged by a unit that came from Bohemia.
class RetreatsPanelTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        Game& game = window->document().game();
        Unit& munich = game.units[FindUnitAt(game, "mun")];
        munich.status = "dislodged";
        munich.dislodgedFrom = "boh";
        game.stage = "retreats";
        window->document().notify(app::GameDocument::Change::Stage);
        mouse.emplace(*window);
    }

    QLineEdit* box() const { return control<QLineEdit>("txtRetreat"); }
    QListWidget* list() const { return control<QListWidget>("lstRetreats"); }
    std::string boxText() const { return box()->text().toStdString(); }
    std::string lineAt(int row) const { return list()->item(row)->text().toStdString(); }
    void press(const char* button) { control<QPushButton>(button)->click(); }
    void enter(const QString& line) {
        box()->setText(line);
        press("butRetreatOK");
    }

    std::optional<MapMouse> mouse;
};

TEST_F(RetreatsPanelTest, ClicksNameTheDislodgedUnitThenItsRetreatOrDisband) {
    struct Case {
        std::vector<const char*> clicks;
        const char* expected;
    };
    const Case cases[] = {
        {{"mun"}, "GER A(mun) "},
        {{"mun", "tyr"}, "GER A(mun) retreat tyr"},
        {{"mun", "mun"}, "GER A(mun) disband "},
        {{"ber"}, ""}, // a unit, but not a dislodged one
        {{"gas"}, ""},
    };
    for (const Case& c : cases) {
        press("butRetreatCancel");
        for (const char* abbrev : c.clicks) {
            mouse->click(mouse->labelPoint(abbrev));
        }
        EXPECT_EQ(boxText(), c.expected);
    }
    press("butRetreatCancel");
    mouse->doubleClick(mouse->labelPoint("mun"));
    EXPECT_EQ(boxText(), "GER A(mun) disband ");
}

TEST_F(RetreatsPanelTest, EnterReplacesTheUnitsLineAndTheDisbandButtonAppends) {
    mouse->click(mouse->labelPoint("mun"));
    mouse->click(mouse->labelPoint("tyr"));
    press("butRetreatOK");
    ASSERT_EQ(list()->count(), 1);
    EXPECT_EQ(boxText(), "");

    mouse->click(mouse->labelPoint("mun")); // a unit is named again after Enter
    press("butDisband");
    EXPECT_EQ(boxText(), "GER A(mun)  disband");
    press("butRetreatOK");
    ASSERT_EQ(list()->count(), 1);
    EXPECT_EQ(lineAt(0), "GER A(mun)  disband");

    enter(QStringLiteral("GER A(mun retreat boh"));
    EXPECT_EQ(list()->count(), 1) << "no \")\", not entered";
    EXPECT_EQ(boxText(), "GER A(mun retreat boh");

    clickLine(list(), 0); // the line already selected, clicked again
    EXPECT_EQ(boxText(), "GER A(mun)  disband");
    press("butRetreatDelete");
    EXPECT_EQ(list()->count(), 0);
    EXPECT_TRUE(window->document().game().retreatList.empty());
}

TEST_F(RetreatsPanelTest, ShowingThePanelAgainEmptiesItsList) {
    enter(QStringLiteral("GER A(mun) retreat tyr"));
    action("mnuGameEnterRetreats")->trigger();
    EXPECT_EQ(list()->count(), 0);
    EXPECT_TRUE(window->document().game().retreatList.empty());
}

TEST_F(RetreatsPanelTest, ResolveCarriesOutTheRetreatOrStopsAtANo) {
    enter(QStringLiteral("GER A(mun) fly to tyr"));
    questions.yesNoAnswers = {false};
    press("butRetreatsResolve");
    EXPECT_EQ(window->document().game().stage, "retreats");
    EXPECT_EQ(window->document().game().units[FindUnitAt(window->document().game(), "mun")].status,
              "dislodged");
    EXPECT_EQ(list()->count(), 1);

    clickLine(list(), 0);
    box()->setText(QStringLiteral("GER A(mun) retreat tyr"));
    press("butRetreatOK");
    press("butRetreatsResolve");
    const Game& game = window->document().game();
    EXPECT_EQ(game.stage, "finished");
    ASSERT_NE(FindUnitAt(game, "tyr"), 0);
    EXPECT_EQ(game.units[FindUnitAt(game, "tyr")].status, "");
    EXPECT_TRUE(control<QWidget>("fraSeasonFinished")->isVisible());
    EXPECT_FALSE(control<QWidget>("fraRetreats")->isVisible());
}

TEST_F(RetreatsPanelTest, ControlsCarryTheirCaptions) {
    const std::pair<const char*, const char*> controls[] = {
        {"butRetreatOK", "Enter"},         {"butRetreatCancel", "Cancel"},
        {"butRetreatDelete", "Delete"},    {"butDisband", "disband"},
        {"butRetreatsResolve", "Resolve"}, {"butRetreatsHelp", "Help"},
    };
    for (const auto& [name, caption] : controls) {
        EXPECT_EQ(control<QPushButton>(name)->text(), QString::fromLatin1(caption)) << name;
    }
    EXPECT_EQ(control<app::RetreatsPanel>("fraRetreats")->title(), QStringLiteral("Retreats"));
}

} // namespace
} // namespace wem::test
