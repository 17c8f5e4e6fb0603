// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/ConfirmDialog.h"

#include "model/Game.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace wem::app {

ConfirmDialog::ConfirmDialog(const QString& dialogText, QWidget* parent)
    : QDialog(parent), m_dialogText(dialogText) {
    setObjectName(QStringLiteral("frmDialog"));
    setWindowTitle(QString::fromLatin1(kVersionText));
    setModal(true);

    lblMessage = new QLabel(QString(dialogText).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setWordWrap(true);
    lblMessage->setMinimumWidth(360);
    butYes = new QPushButton(tr("&Yes"));
    butYes->setObjectName(QStringLiteral("butYes"));
    butNo = new QPushButton(tr("&No"));
    butNo->setObjectName(QStringLiteral("butNo"));
    butYesToAll = new QPushButton(tr("Yes to &all"));
    butYesToAll->setObjectName(QStringLiteral("butYesToAll"));
    butYes->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(butYes);
    buttons->addWidget(butNo);
    buttons->addWidget(butYesToAll);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblMessage);
    layout->addLayout(buttons);

    connect(butYes, &QPushButton::clicked, this, [this] { answer(QStringLiteral("Yes")); });
    connect(butNo, &QPushButton::clicked, this, [this] { answer(QStringLiteral("No")); });
    connect(butYesToAll, &QPushButton::clicked, this,
            [this] { answer(QStringLiteral("Yes to all")); });
}

// Centred on the screen, as the question concerns the whole resolution.
void ConfirmDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->geometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
}

void ConfirmDialog::answer(const QString& text) {
    m_dialogText = text;
    accept();
}

} // namespace wem::app
