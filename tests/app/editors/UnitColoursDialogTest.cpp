// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/UnitColoursDialog.h"

#include "editors/ColourSample.h"
#include "model/Countries.h"
#include "model/Lookups.h"
#include "support/MapMouse.h"
#include "support/WindowFixture.h"
#include "view/MapSurface.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTimer>
#include <deque>

namespace wem::test {
namespace {

constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kGrey = Rgb(128, 128, 128);
constexpr Colour kChosen = Rgb(10, 200, 30);

// The window's frmUnitCols, its colour chooser answered from a script (none: Cancel).
class UnitColoursDialogTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        dialog = window->mapOptions()->unitColoursDialog();
        dialog->setColourChooser([this](const QColor& start, QWidget*) -> std::optional<QColor> {
            startColours.push_back(view::fromQColor(start));
            if (choices.empty()) {
                return std::nullopt;
            }
            const Colour chosen = choices.front();
            choices.pop_front();
            return view::toQColor(chosen);
        });
    }

    Country& country(int i) { return window->document().game().countries[i]; }

    // A press of the mouse on a sample, as the user clicks it.
    void pressSample(int i, Qt::MouseButton button) {
        app::ColourSample* sample = dialog->sample(i);
        const QPointF at(sample->width() / 2.0, sample->height() / 2.0);
        QMouseEvent event(QEvent::MouseButtonPress, at, sample->mapToGlobal(at), button, button,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(sample, &event);
    }

    app::UnitColoursDialog* dialog = nullptr;
    std::deque<Colour> choices;
    std::vector<Colour> startColours;
};

TEST_F(UnitColoursDialogTest, SamplesStartFromTheCountriesColoursEachShowing) {
    country(1).textColour = kGrey;
    dialog->show();
    for (int i = 1; i <= kCountryCount; ++i) {
        EXPECT_EQ(dialog->sample(i)->background(), country(i).fillColour) << i;
        EXPECT_EQ(dialog->sample(i)->foreground(), country(i).textColour) << i;
    }
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("WEM v5.5 Unit Colours"));
}

TEST_F(UnitColoursDialogTest, LeftClickChoosesTheFillRightClickTurnsTheTextBlackOrWhite) {
    const Colour englishFill = country(1).fillColour;
    country(2).textColour = kGrey;
    dialog->show();

    choices = {kChosen};
    pressSample(1, Qt::LeftButton);
    EXPECT_EQ(startColours, std::vector<Colour>{englishFill}) << "the chooser starts there";
    EXPECT_EQ(dialog->sample(1)->background(), kChosen);
    EXPECT_EQ(country(1).fillColour, englishFill) << "the countries change only on OK";

    pressSample(1, Qt::LeftButton); // the chooser cancelled
    EXPECT_EQ(dialog->sample(1)->background(), kChosen);

    const Colour textBefore = dialog->sample(2)->foreground();
    pressSample(2, Qt::MiddleButton);
    EXPECT_EQ(dialog->sample(2)->foreground(), textBefore);
    pressSample(2, Qt::RightButton);
    EXPECT_EQ(dialog->sample(2)->foreground(), kBlack) << "grey becomes black";
    pressSample(2, Qt::RightButton);
    EXPECT_EQ(dialog->sample(2)->foreground(), kWhite);

    dialog->butOK_Click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(country(1).fillColour, kChosen);
    EXPECT_EQ(country(2).textColour, kWhite);
}

TEST_F(UnitColoursDialogTest, DefaultsTakeEffectOnlyWithOk) {
    for (int i = 1; i <= kCountryCount; ++i) {
        country(i).fillColour = kGrey;
        country(i).textColour = kGrey;
    }
    dialog->show();
    dialog->butDefaults_Click();
    EXPECT_TRUE(dialog->isVisible()) << "the dialog stays open";
    dialog->butCancel_Click();
    for (int i = 1; i <= kCountryCount; ++i) {
        EXPECT_EQ(country(i).fillColour, kGrey) << i;
        EXPECT_EQ(dialog->sample(i)->background(), kGrey) << "the samples show them again";
    }

    dialog->show();
    dialog->butDefaults_Click();
    dialog->butOK_Click();
    Game defaults;
    LoadCountries(defaults);
    for (int i = 1; i <= kCountryCount; ++i) {
        EXPECT_EQ(country(i).fillColour, defaults.countries[i].fillColour) << i;
        EXPECT_EQ(country(i).textColour, defaults.countries[i].textColour) << i;
    }
}

TEST_F(UnitColoursDialogTest, TheMapIsRedrawnAfterTheCommand) {
    const QPoint edinburgh = MapMouse(*window).unitPoint("edi");
    choices = {kChosen};
    QTimer::singleShot(0, dialog, [this] {
        pressSample(FindCountry(window->document().game(), "ENG"), Qt::LeftButton);
        dialog->butOK_Click();
    });
    action("mnuMapUnitColours")->trigger();
    EXPECT_EQ(window->mapDisplay()->image().pixel(edinburgh), view::toQColor(kChosen).rgb());

    QTimer::singleShot(0, dialog, [this] {
        pressSample(1, Qt::RightButton);
        dialog->butCancel_Click();
    });
    country(1).fillColour = kGrey; // drawn again even after Cancel
    action("mnuMapUnitColours")->trigger();
    EXPECT_EQ(window->mapDisplay()->image().pixel(edinburgh), view::toQColor(kGrey).rgb());
}

} // namespace
} // namespace wem::test
