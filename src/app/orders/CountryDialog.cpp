// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/CountryDialog.h"

#include "game/DialogButtons.h"
#include "game/DialogPlacement.h"
#include "game/DialogTitleWidth.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace wem::app {

namespace {

struct PowerOption {
    const char* name;
    const char* caption;
    const char* pasteCountry;
};

constexpr PowerOption kPowers[] = {
    {"optEngland", "England", "ENG "}, {"optFrance", "France", "FRA "},
    {"optGermany", "Germany", "GER "}, {"optRussia", "Russia", "RUS "},
    {"optTurkey", "Turkey", "TUR "},   {"optAustriaHungary", "Austria-Hungary", "AUS "},
    {"optItaly", "Italy", "ITA "},
};

} // namespace

CountryDialog::CountryDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCountry"));
    setWindowTitle(tr("Country to Paste Orders"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    for (std::size_t n = 0; n < m_options.size(); ++n) {
        m_options[n] = new QRadioButton(QString::fromLatin1(kPowers[n].caption));
        m_options[n]->setObjectName(QLatin1String(kPowers[n].name));
        layout->addWidget(m_options[n]);
    }
    m_options.front()->setChecked(true);

    const auto [butOK, butCancel] = MakeOkCancelButtons();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(butOK);
    buttons->addWidget(butCancel);
    layout->addLayout(buttons);
    connect(butOK, &QPushButton::clicked, this, &CountryDialog::butOK_Click);
    connect(butCancel, &QPushButton::clicked, this, &QDialog::reject);

    FitWidthToTitle(this);
    adjustSize();
    PlaceBelowMainWindowCorner(this, butOK);
}

void CountryDialog::butOK_Click() {
    for (std::size_t n = 0; n < m_options.size(); ++n) {
        if (m_options[n]->isChecked()) {
            m_pasteCountry = kPowers[n].pasteCountry;
        }
    }
    accept();
}

std::string CountryDialog::choose(QWidget* parent) {
    CountryDialog dialog(parent);
    dialog.exec();
    return dialog.PasteCountry();
}

} // namespace wem::app
