// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/UnitDialog.h"

#include "model/Lookups.h"
#include "support/WindowFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace wem::test {
namespace {

// frmUnit over the window of a new game, on a copy of one unit (or an empty place).
class UnitDialogTest : public WindowFixture {
protected:
    Unit unitAt(const char* location) const {
        const Game& game = window->document().game();
        const int unit = FindUnitAt(game, location);
        if (unit != 0) {
            return game.units[unit];
        }
        Unit empty;
        empty.location = location;
        return empty;
    }

    std::unique_ptr<app::UnitDialog> open(Unit& edited) const {
        auto dialog = std::make_unique<app::UnitDialog>(window->document().game(),
                                                        MapStyle::Colour3D, edited, window.get());
        dialog->show();
        return dialog;
    }
};

TEST_F(UnitDialogTest, TypeButtonsAreEnabledWhereSuchAUnitMayStand) {
    struct Case {
        const char* location;
        bool armies;
        bool fleets;
    };
    const Case cases[] = {
        {"bur", true, false}, {"NTH", false, true}, {"spa.n", false, true}, {"gas", true, true}};
    for (const Case& c : cases) {
        Unit edited = unitAt(c.location);
        const auto dialog = open(edited);
        for (int k = 1; k <= kCountryCount; ++k) {
            EXPECT_EQ(dialog->armyButton(k)->isEnabled(), c.armies) << c.location << k;
            EXPECT_EQ(dialog->fleetButton(k)->isEnabled(), c.fleets) << c.location << k;
        }
        EXPECT_EQ(dialog->locationLabel()->text().toStdString(), c.location);
    }
}

TEST_F(UnitDialogTest, OpensOnTheEditedUnitWithItsCaptions) {
    Unit empty = unitAt("bur");
    auto dialog = open(empty);
    EXPECT_TRUE(dialog->noUnitButton()->isChecked());
    EXPECT_TRUE(dialog->normalButton()->isChecked());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("WEM v5.5 Unit Properties"));
    EXPECT_EQ(dialog->armyButton(1)->text(), QStringLiteral("ENG A"));
    EXPECT_EQ(dialog->fleetButton(7)->text(), QStringLiteral("ITA F"));

    Unit fleet = unitAt("bre");
    fleet.status = "dislodged";
    dialog = open(fleet);
    EXPECT_TRUE(dialog->fleetButton(2)->isChecked());
    EXPECT_TRUE(dialog->dislodgedButton()->isChecked());
}

TEST_F(UnitDialogTest, OkLeavesTheChoiceInTheEditedUnit) {
    Unit empty = unitAt("bur");
    auto dialog = open(empty);
    dialog->armyButton(1)->click();
    dialog->findChild<QPushButton*>(QStringLiteral("butOK"))->click();
    EXPECT_EQ(empty.type, "A");
    EXPECT_EQ(empty.country, "ENG");
    EXPECT_EQ(empty.location, "bur");
    EXPECT_FALSE(dialog->isVisible());

    Unit army = unitAt("par");
    army.dislodgedFrom = "pic";
    dialog = open(army);
    dialog->dislodgedButton()->click();
    dialog->butOK_Click();
    EXPECT_EQ(army.status, "dislodged");
    EXPECT_EQ(army.dislodgedFrom, "") << "no known attacker";

    army.dislodgedFrom = "pic";
    dialog = open(army);
    dialog->normalButton()->click();
    dialog->butOK_Click();
    EXPECT_EQ(army.status, "");
    EXPECT_EQ(army.dislodgedFrom, "pic");
}

TEST_F(UnitDialogTest, DeleteRemovesWhateverWasChosenAndCancelKeepsTheUnit) {
    Unit army = unitAt("par");
    auto dialog = open(army);
    dialog->armyButton(3)->click();
    dialog->findChild<QPushButton*>(QStringLiteral("butDelete"))->click();
    EXPECT_EQ(army.type, "");

    Unit kept = unitAt("mar");
    dialog = open(kept);
    dialog->armyButton(1)->click();
    dialog->dislodgedButton()->click();
    dialog->findChild<QPushButton*>(QStringLiteral("butCancel"))->click();
    EXPECT_EQ(kept.country, "FRA");
    EXPECT_EQ(kept.type, "A");
    EXPECT_EQ(kept.status, "");
}

// A unit of a country that is none of the seven (from a game file, say) has no type button:
// none is selected, and OK keeps its type and country unless the user picks a button.
TEST_F(UnitDialogTest, AUnitOfAnUnknownCountryKeepsItsTypeAndCountry) {
    const struct {
        const char* name;
        std::function<void(app::UnitDialog&)> choose;
        const char* type;
        const char* country;
        const char* status;
    } cases[] = {
        {"OK alone", [](app::UnitDialog&) {}, "A", "XXX", ""},
        {"status only", [](app::UnitDialog& d) { d.dislodgedButton()->click(); }, "A", "XXX",
         "dislodged"},
        {"a country's army", [](app::UnitDialog& d) { d.armyButton(2)->click(); }, "A", "FRA", ""},
        {"no unit", [](app::UnitDialog& d) { d.noUnitButton()->click(); }, "", "XXX", ""},
        {"Delete", [](app::UnitDialog& d) { d.butDelete_Click(); }, "", "XXX", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Unit stray = unitAt("par");
        stray.country = "XXX";
        auto dialog = open(stray);
        for (int k = 1; k <= kCountryCount; ++k) {
            EXPECT_FALSE(dialog->armyButton(k)->isChecked() || dialog->fleetButton(k)->isChecked());
        }
        EXPECT_FALSE(dialog->noUnitButton()->isChecked());
        c.choose(*dialog);
        if (dialog->isVisible()) {
            dialog->butOK_Click();
        }
        EXPECT_EQ(stray.type, c.type);
        EXPECT_EQ(stray.country, c.country);
        EXPECT_EQ(stray.status, c.status);
        EXPECT_EQ(stray.location, "par");
    }
}

} // namespace
} // namespace wem::test
