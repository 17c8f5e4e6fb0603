// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The status bar's words besides the zoom, each one line and never a box: at the left the
// explanation of what the last action did not do or took in, which stays until the next
// one or for half a minute; at the right the place under the pointer while a click would
// pick one.

#include <QObject>
#include <QTimer>

class QStatusBar;

namespace wem::app {

class ElidedLabel;

class StatusLine : public QObject {
    Q_OBJECT
public:
    static constexpr int kExplanationMs = 30000;

    // Puts its labels into the bar; permanent widgets added later go right of the place.
    explicit StatusLine(QStatusBar& bar);

    void explain(const QString& text);
    QString explanation() const;

    // "" when no place is under the pointer.
    void showPlace(const QString& name);
    QString place() const;

private:
    ElidedLabel* lblExplanation;
    ElidedLabel* lblPlace;
    QTimer m_expiry;
};

} // namespace wem::app
