// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/ProvinceDialog.h"

#include "model/Lookups.h"
#include "support/WindowFixture.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace wem::test {
namespace {

// frmProv over the window of a new game, on a copy of one province.
class ProvinceDialogTest : public WindowFixture {
protected:
    Province provinceNamed(const char* abbrev) const {
        return window->document().game().provinces[FindProvince(window->document().game(), abbrev)];
    }
    std::unique_ptr<app::ProvinceDialog> open(Province& edited) const {
        auto dialog =
            std::make_unique<app::ProvinceDialog>(window->document().game(), edited, window.get());
        dialog->show();
        return dialog;
    }
    static std::string text(const QLabel* label) { return label->text().toStdString(); }
};

TEST_F(ProvinceDialogTest, ShowsWhatTheProvinceIs) {
    struct Case {
        const char* abbrev;
        const char* partOf;
        const char* centre;
        bool ownerChoice;
        int ownerPosition;
    };
    const Case cases[] = {
        {"par", "Part of: France", "Supply centre", true, 2},
        {"bel", "Neutral", "Supply centre", true, 0},
        {"bur", "Part of: France", "Not supply centre", false, -1},
        {"alb", "Neutral", "Not supply centre", false, -1},
        {"NTH", "Sea", "Not supply centre", false, -1},
        {"spa.n", "Coast of spa", "Not supply centre", false, -1},
    };
    for (const Case& c : cases) {
        Province edited = provinceNamed(c.abbrev);
        const auto dialog = open(edited);
        EXPECT_EQ(text(dialog->partOfLabel()), c.partOf) << c.abbrev;
        EXPECT_EQ(text(dialog->supplyCentreLabel()), c.centre) << c.abbrev;
        EXPECT_EQ(dialog->ownerFrame()->isEnabled(), c.ownerChoice) << c.abbrev;
        EXPECT_EQ(dialog->ownerList()->currentIndex(), c.ownerPosition) << c.abbrev;
        EXPECT_EQ(dialog->ownerList()->count(), 8);
        EXPECT_EQ(dialog->ownerList()->itemText(0), QStringLiteral("Neutral"));
        EXPECT_TRUE(dialog->openButton()->isChecked());
    }
    Province paris = provinceNamed("par");
    const auto dialog = open(paris);
    EXPECT_EQ(text(dialog->findChild<QLabel*>(QStringLiteral("lblName"))), "Paris");
    EXPECT_EQ(text(dialog->findChild<QLabel*>(QStringLiteral("lblAbbreviation"))),
              "Abbreviation: par");
}

TEST_F(ProvinceDialogTest, OkSetsOwnerAndRetreatStateCancelNothing) {
    Province paris = provinceNamed("par");
    auto dialog = open(paris);
    dialog->ownerList()->setCurrentIndex(1);
    dialog->notOpenButton()->click();
    dialog->findChild<QPushButton*>(QStringLiteral("butOK"))->click();
    EXPECT_EQ(paris.owner, "ENG");
    EXPECT_FALSE(paris.retreatOpen);

    dialog = open(paris);
    EXPECT_TRUE(dialog->notOpenButton()->isChecked());
    dialog->ownerList()->setCurrentIndex(0);
    dialog->butOK_Click();
    EXPECT_EQ(paris.owner, "") << "Neutral";

    Province burgundy = provinceNamed("bur");
    burgundy.owner = "FRA"; // a province that is no centre keeps no owner
    dialog = open(burgundy);
    dialog->butOK_Click();
    EXPECT_EQ(burgundy.owner, "");

    Province kept = provinceNamed("mun");
    dialog = open(kept);
    dialog->ownerList()->setCurrentIndex(4);
    dialog->notOpenButton()->click();
    dialog->findChild<QPushButton*>(QStringLiteral("butCancel"))->click();
    EXPECT_EQ(kept.owner, "GER");
    EXPECT_TRUE(kept.retreatOpen);
}

} // namespace
} // namespace wem::test
