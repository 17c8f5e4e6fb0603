// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace wem::app {

// A one-line label of the status bar whose text, when longer than its room, ends in "…";
// its tooltip holds the whole of it.
class ElidedLabel : public QLabel {
public:
    void setWholeText(const QString& text) {
        setText(text);
        setToolTip(text);
    }

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace wem::app
