// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/UnitColoursDialog.h"

#include "editors/ColourSample.h"
#include "game/DialogButtons.h"
#include "game/DialogPlacement.h"
#include "model/Countries.h"
#include "view/MapSurface.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>
#include <tuple>

namespace wem::app {

namespace {

constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kWhite = Rgb(255, 255, 255);

std::optional<QColor> chooseWithColourDialog(const QColor& start, QWidget* parent) {
    const QColor chosen = QColorDialog::getColor(start, parent);
    if (!chosen.isValid()) {
        return std::nullopt;
    }
    return chosen;
}

} // namespace

UnitColoursDialog::UnitColoursDialog(Game& game, QWidget* parent)
    : QDialog(parent), m_game(game), m_chooseColour(chooseWithColourDialog) {
    setObjectName(QStringLiteral("frmUnitCols"));
    setWindowTitle(QString::fromLatin1(kVersionText) + QStringLiteral(" Unit Colours"));

    auto* samples = new QGridLayout;
    for (int i = 1; i <= m_game.countries.count(); ++i) {
        const Country& country = m_game.countries[i];
        auto* label = new QLabel(QString::fromStdString(country.name));
        label->setObjectName(QStringLiteral("lblCtry%1").arg(i));
        auto* sample = new ColourSample(QString::fromStdString(country.abbrev));
        sample->setObjectName(QStringLiteral("picCtryColour%1").arg(i));
        samples->addWidget(label, i - 1, 0);
        samples->addWidget(sample, i - 1, 1);
        connect(sample, &ColourSample::mouseDown, this,
                [this, i](Qt::MouseButton button) { picCtryColour_MouseDown(i, button); });
        lblCtry.append(label);
        picCtryColour.append(sample);
    }

    std::tie(butOK, butCancel) = MakeOkCancelButtons();
    butDefaults = new QPushButton(tr("Defaults"));
    butDefaults->setObjectName(QStringLiteral("butDefaults"));
    butDefaults->setToolTip(tr("Restore default colours"));
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(butOK);
    buttons->addWidget(butCancel);
    buttons->addWidget(butDefaults);
    buttons->addStretch();

    auto* top = new QHBoxLayout;
    top->addLayout(samples);
    top->addSpacing(12);
    top->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(new QLabel(tr("Left click to change fill colour.")));
    layout->addWidget(new QLabel(tr("Right click to change text colour.")));

    connect(butOK, &QPushButton::clicked, this, &UnitColoursDialog::butOK_Click);
    connect(butCancel, &QPushButton::clicked, this, &UnitColoursDialog::butCancel_Click);
    connect(butDefaults, &QPushButton::clicked, this, &UnitColoursDialog::butDefaults_Click);
}

void UnitColoursDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    PlaceBelowMainWindowCorner(this, butOK);
    for (int i = 1; i <= m_game.countries.count(); ++i) {
        sample(i)->setColours(m_game.countries[i].fillColour, m_game.countries[i].textColour);
    }
}

// Left: the colour chooser for the fill; right: the text turns black or white.
void UnitColoursDialog::picCtryColour_MouseDown(int country, Qt::MouseButton button) {
    ColourSample* chosen = sample(country);
    if (button == Qt::LeftButton) {
        if (const auto colour = m_chooseColour(view::toQColor(chosen->background()), this)) {
            chosen->setBackground(view::fromQColor(*colour));
        }
    } else if (button == Qt::RightButton) {
        chosen->setForeground(chosen->foreground() == kBlack ? kWhite : kBlack);
    } else {
        chosen->DrawColourSample();
    }
}

void UnitColoursDialog::butOK_Click() {
    for (int i = 1; i <= m_game.countries.count(); ++i) {
        m_game.countries[i].fillColour = sample(i)->background();
        m_game.countries[i].textColour = sample(i)->foreground();
    }
    accept();
}

void UnitColoursDialog::butCancel_Click() {
    for (int i = 1; i <= m_game.countries.count(); ++i) {
        sample(i)->setColours(m_game.countries[i].fillColour, m_game.countries[i].textColour);
    }
    reject();
}

void UnitColoursDialog::butDefaults_Click() {
    const auto defaults = std::make_unique<Game>();
    LoadCountries(*defaults);
    for (int i = 1; i <= m_game.countries.count() && i <= defaults->countries.count(); ++i) {
        const Country& country = defaults->countries[i];
        sample(i)->setColours(country.fillColour, country.textColour);
    }
}

} // namespace wem::app
