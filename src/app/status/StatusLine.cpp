// SPDX-License-Identifier: GPL-3.0-or-later
#include "status/StatusLine.h"

#include "status/ElidedLabel.h"

#include <QStatusBar>

namespace wem::app {

namespace {

// Room for a long name such as "St Petersburg (north coast) — stp.n".
constexpr int kPlaceCharacters = 36;

} // namespace

StatusLine::StatusLine(QStatusBar& bar) : QObject(&bar) {
    setObjectName(QStringLiteral("statusLine"));
    lblExplanation = new ElidedLabel;
    lblExplanation->setObjectName(QStringLiteral("lblStatusExplanation"));
    // However long the words, the window keeps its width.
    lblExplanation->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    bar.addWidget(lblExplanation, 1);
    lblPlace = new ElidedLabel;
    lblPlace->setObjectName(QStringLiteral("lblPointerPlace"));
    lblPlace->setFixedWidth(lblPlace->fontMetrics().averageCharWidth() * kPlaceCharacters);
    bar.addPermanentWidget(lblPlace);
    m_expiry.setSingleShot(true);
    m_expiry.setInterval(kExplanationMs);
    connect(&m_expiry, &QTimer::timeout, this, [this] { lblExplanation->setWholeText(QString()); });
}

void StatusLine::explain(const QString& text) {
    lblExplanation->setWholeText(text);
    m_expiry.start();
}

QString StatusLine::explanation() const {
    return lblExplanation->text();
}

void StatusLine::showPlace(const QString& name) {
    lblPlace->setWholeText(name);
}

QString StatusLine::place() const {
    return lblPlace->text();
}

} // namespace wem::app
