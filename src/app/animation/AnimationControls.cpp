// SPDX-License-Identifier: GPL-3.0-or-later
#include "animation/AnimationControls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace wem::app {

namespace {

QPushButton* makeButton(const char* name, const QString& caption) {
    auto* button = new QPushButton(caption);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

} // namespace

AnimationControls::AnimationControls(QWidget* parent) : QGroupBox(tr("Animation"), parent) {
    setObjectName(QStringLiteral("fraAnimation"));
    butBack = makeButton("butBack", QStringLiteral("<"));
    butForward = makeButton("butForward", QStringLiteral(">"));
    butExit = makeButton("butExit", tr("Stop"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(butBack);
    buttons->addWidget(butForward);
    buttons->addWidget(butExit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Animation controls")));
    layout->addLayout(buttons);

    connect(butBack, &QPushButton::clicked, this, &AnimationControls::backPressed);
    connect(butForward, &QPushButton::clicked, this, &AnimationControls::forwardPressed);
    connect(butExit, &QPushButton::clicked, this, &AnimationControls::exitPressed);
}

void AnimationControls::enableSeasonSteps(bool enabled) {
    butBack->setEnabled(enabled);
    butForward->setEnabled(enabled);
}

} // namespace wem::app
