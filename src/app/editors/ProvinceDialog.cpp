// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/ProvinceDialog.h"

#include "game/DialogButtons.h"
#include "game/DialogPlacement.h"
#include "game/DialogTitleWidth.h"
#include "model/Lookups.h"
#include "model/PositionEdits.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <tuple>

namespace wem::app {

namespace {

QLabel* namedLabel(const char* name, const QString& text) {
    auto* label = new QLabel(text);
    label->setObjectName(QLatin1String(name));
    return label;
}

} // namespace

ProvinceDialog::ProvinceDialog(const Game& game, Province& editedProvince, QWidget* parent)
    : QDialog(parent), m_game(game), m_editedProvince(editedProvince) {
    setObjectName(QStringLiteral("frmProv"));
    setWindowTitle(tr("Province Properties"));
    const Province& province = m_editedProvince;

    lblName = namedLabel("lblName", QString::fromStdString(province.name));
    QFont bold = lblName->font();
    bold.setBold(true);
    lblName->setFont(bold);
    lblAbbreviation = namedLabel("lblAbbreviation", QStringLiteral("Abbreviation: ") +
                                                        QString::fromStdString(province.abbrev));
    lblPartOf = namedLabel("lblPartOf", QString::fromStdString(provincePartOf(game, province)));
    lblSupplyCentre =
        namedLabel("lblSupplyCentre", province.supplyCentre ? QStringLiteral("Supply centre")
                                                            : QStringLiteral("Not supply centre"));

    fraOwnedBy = new QGroupBox(tr("Owned by"));
    fraOwnedBy->setObjectName(QStringLiteral("fraOwnedBy"));
    lstOwners = new QComboBox;
    lstOwners->setObjectName(QStringLiteral("lstOwners"));
    lstOwners->addItem(QStringLiteral("Neutral"));
    for (const Country& country : game.countries) {
        lstOwners->addItem(QString::fromStdString(country.name));
    }
    (new QVBoxLayout(fraOwnedBy))->addWidget(lstOwners);
    fraOwnedBy->setEnabled(province.supplyCentre);
    lstOwners->setCurrentIndex(province.supplyCentre ? FindCountry(game, province.owner) : -1);

    fraOpenForRetreat = new QGroupBox(tr("Open for retreat"));
    fraOpenForRetreat->setObjectName(QStringLiteral("fraOpenForRetreat"));
    optOpen = new QRadioButton(tr("Open"));
    optOpen->setObjectName(QStringLiteral("optOpen"));
    optNotOpen = new QRadioButton(tr("Not open (standoff)"));
    optNotOpen->setObjectName(QStringLiteral("optNotOpen"));
    (province.retreatOpen ? optOpen : optNotOpen)->setChecked(true);
    auto* retreatLayout = new QVBoxLayout(fraOpenForRetreat);
    retreatLayout->addWidget(optOpen);
    retreatLayout->addWidget(optNotOpen);

    std::tie(butOK, butCancel) = MakeOkCancelButtons();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(butOK);
    buttons->addWidget(butCancel);

    auto* layout = new QVBoxLayout(this);
    for (QWidget* widget :
         {static_cast<QWidget*>(lblName), static_cast<QWidget*>(lblAbbreviation),
          static_cast<QWidget*>(lblPartOf), static_cast<QWidget*>(lblSupplyCentre),
          static_cast<QWidget*>(fraOwnedBy), static_cast<QWidget*>(fraOpenForRetreat)}) {
        layout->addWidget(widget);
    }
    layout->addLayout(buttons);
    FitWidthToTitle(this);

    connect(butOK, &QPushButton::clicked, this, &ProvinceDialog::butOK_Click);
    connect(butCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void ProvinceDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    PlaceBelowMainWindowCorner(this, butOK);
}

void ProvinceDialog::butOK_Click() {
    applyProvinceChoice(m_game, m_editedProvince, lstOwners->currentIndex(), optOpen->isChecked());
    accept();
}

} // namespace wem::app
