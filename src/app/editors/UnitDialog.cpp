// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/UnitDialog.h"

#include "game/DialogButtons.h"
#include "game/DialogPlacement.h"
#include "model/Lookups.h"
#include "model/PositionEdits.h"
#include "view/MapSurface.h"
#include "view/Shapes.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <tuple>

namespace wem::app {

namespace {

constexpr int kSymbolPixels = 28;

using DrawSymbol = void (*)(view::MapSurface&, const Game&, MapStyle, float, float, int, float);

QLabel* symbolPicture(const Game& game, MapStyle style, int country, DrawSymbol draw) {
    view::MapSurface surface;
    surface.clear(kSymbolPixels, kSymbolPixels, Qt::white);
    draw(surface, game, style, 0.5F, 0.5F, country, 1.0F);
    auto* picture = new QLabel;
    picture->setPixmap(QPixmap::fromImage(surface.image()));
    picture->setFixedSize(kSymbolPixels, kSymbolPixels);
    return picture;
}

QString caption(const Country& country, const char* type) {
    return QString::fromStdString(country.abbrev) + QLatin1Char(' ') + QLatin1String(type);
}

} // namespace

UnitDialog::UnitDialog(const Game& game, MapStyle style, Unit& editedUnit, QWidget* parent)
    : QDialog(parent), m_game(game), m_editedUnit(editedUnit) {
    setObjectName(QStringLiteral("frmUnit"));
    setWindowTitle(QString::fromLatin1(kVersionText) + QStringLiteral(" Unit Properties"));

    auto* Frame3 = new QGroupBox(tr("Location"));
    Frame3->setObjectName(QStringLiteral("Frame3"));
    lblProv = new QLabel(QString::fromStdString(m_editedUnit.location));
    lblProv->setObjectName(QStringLiteral("lblProv"));
    (new QVBoxLayout(Frame3))->addWidget(lblProv);

    std::tie(butOK, butCancel) = MakeOkCancelButtons();
    butDelete = new QPushButton(tr("Delete"));
    butDelete->setObjectName(QStringLiteral("butDelete"));

    auto* side = new QVBoxLayout;
    side->addWidget(createStatusFrame());
    side->addWidget(Frame3);
    side->addStretch();
    side->addWidget(butOK);
    side->addWidget(butCancel);
    side->addWidget(butDelete);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(createTypeFrame(style));
    layout->addLayout(side);

    selectEditedUnit();

    connect(butOK, &QPushButton::clicked, this, &UnitDialog::butOK_Click);
    connect(butCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(butDelete, &QPushButton::clicked, this, &UnitDialog::butDelete_Click);
}

// Seven rows, one per country, each with an army and a fleet button and their symbols,
// then "No unit"; all fifteen buttons form one group.
QWidget* UnitDialog::createTypeFrame(MapStyle style) {
    const bool armyAllowed = MayStand(m_game, "A", m_editedUnit.location);
    const bool fleetAllowed = MayStand(m_game, "F", m_editedUnit.location);

    auto* Frame1 = new QGroupBox(tr("Type"));
    Frame1->setObjectName(QStringLiteral("Frame1"));
    m_types = new QButtonGroup(this);
    auto* rows = new QGridLayout(Frame1);
    for (int k = 1; k <= m_game.countries.count(); ++k) {
        const Country& country = m_game.countries[k];
        auto* army = new QRadioButton(caption(country, "A"));
        army->setObjectName(QStringLiteral("optA%1").arg(k));
        army->setEnabled(armyAllowed);
        auto* fleet = new QRadioButton(caption(country, "F"));
        fleet->setObjectName(QStringLiteral("optF%1").arg(k));
        fleet->setEnabled(fleetAllowed);
        picA.append(symbolPicture(m_game, style, k, view::DrawArmy));
        picF.append(symbolPicture(m_game, style, k, view::DrawFleet));
        rows->addWidget(army, k - 1, 0);
        rows->addWidget(picA.back(), k - 1, 1);
        rows->addWidget(fleet, k - 1, 2);
        rows->addWidget(picF.back(), k - 1, 3);
        m_types->addButton(army);
        m_types->addButton(fleet);
        optA.append(army);
        optF.append(fleet);
    }
    optNoUnit = new QRadioButton(tr("No unit"));
    optNoUnit->setObjectName(QStringLiteral("optNoUnit"));
    m_types->addButton(optNoUnit);
    rows->addWidget(optNoUnit, m_game.countries.count(), 0, 1, 4);
    return Frame1;
}

QWidget* UnitDialog::createStatusFrame() {
    auto* Frame2 = new QGroupBox(tr("Status"));
    Frame2->setObjectName(QStringLiteral("Frame2"));
    optNormal = new QRadioButton(tr("Normal"));
    optNormal->setObjectName(QStringLiteral("optNormal"));
    optDislodged = new QRadioButton(tr("Dislodged"));
    optDislodged->setObjectName(QStringLiteral("optDislodged"));
    auto* layout = new QVBoxLayout(Frame2);
    layout->addWidget(optNormal);
    layout->addWidget(optDislodged);
    return Frame2;
}

// An army or fleet of a country that is none of the seven has no button: none is selected,
// so that OK keeps its type and country unless the user picks one.
void UnitDialog::selectEditedUnit() {
    (m_editedUnit.status.empty() ? optNormal : optDislodged)->setChecked(true);
    const int country = FindCountry(m_game, m_editedUnit.country);
    const bool isUnit = m_editedUnit.type == "A" || m_editedUnit.type == "F";
    if (isUnit && country == 0) {
        return;
    }
    if (m_editedUnit.type == "A") {
        optA.at(country - 1)->setChecked(true);
    } else if (m_editedUnit.type == "F") {
        optF.at(country - 1)->setChecked(true);
    } else {
        optNoUnit->setChecked(true);
    }
}

void UnitDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    PlaceBelowMainWindowCorner(this, butOK);
}

void UnitDialog::butOK_Click() {
    UnitChoice choice;
    choice.dislodged = !optNormal->isChecked();
    if (m_types->checkedButton() == nullptr) {
        choice.type = m_editedUnit.type;
        choice.country = m_editedUnit.country;
    }
    for (int k = 1; k <= m_game.countries.count(); ++k) {
        if (optA.at(k - 1)->isChecked()) {
            choice.type = std::string(1, 'A');
        } else if (optF.at(k - 1)->isChecked()) {
            choice.type = std::string(1, 'F');
        } else {
            continue;
        }
        choice.country = m_game.countries[k].abbrev;
    }
    applyUnitChoice(m_editedUnit, choice);
    accept();
}

void UnitDialog::butDelete_Click() {
    optNoUnit->setChecked(true);
    butOK_Click();
}

} // namespace wem::app
