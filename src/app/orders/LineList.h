// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListWidget>
#include <algorithm>

namespace wem::app {

// The list of a panel's entered lines: it likes to be a given height and gives up height,
// down to a few lines, when the window is low.
class LineList : public QListWidget {
public:
    static constexpr int kLeastLines = 4;

    void setPreferredHeight(int pixels) {
        m_preferredHeight = pixels;
        setMinimumHeight(std::min(pixels, kLeastLines * fontMetrics().height() + 2 * frameWidth()));
        updateGeometry();
    }
    QSize sizeHint() const override { return {QListWidget::sizeHint().width(), m_preferredHeight}; }

private:
    int m_preferredHeight = 0;
};

} // namespace wem::app
