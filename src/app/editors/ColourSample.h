// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// picCtryColour: one country's colour sample in the unit-colour dialog, its abbreviation
// centred in the pending text colour on the pending fill colour.

#include "model/Game.h"

#include <QWidget>

namespace wem::app {

class ColourSample : public QWidget {
    Q_OBJECT
public:
    explicit ColourSample(const QString& abbrev, QWidget* parent = nullptr);

    Colour background() const { return m_background; }
    Colour foreground() const { return m_foreground; }
    void setColours(Colour background, Colour foreground);
    void setBackground(Colour background);
    void setForeground(Colour foreground);
    // Redraws the sample with its colours.
    void DrawColourSample();

    QSize sizeHint() const override { return {64, 24}; }

signals:
    void mouseDown(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString m_abbrev;
    Colour m_background = Rgb(255, 255, 255);
    Colour m_foreground = Rgb(0, 0, 0);
};

} // namespace wem::app
