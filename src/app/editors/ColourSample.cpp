// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/ColourSample.h"

#include "view/Fonts.h"
#include "view/MapSurface.h"

#include <QMouseEvent>
#include <QPainter>

namespace wem::app {

ColourSample::ColourSample(const QString& abbrev, QWidget* parent)
    : QWidget(parent), m_abbrev(abbrev) {
    setFont(view::FontOrDefault(QStringLiteral("Arial"), 8.25));
    setFixedSize(sizeHint());
}

void ColourSample::setColours(Colour background, Colour foreground) {
    m_background = background;
    m_foreground = foreground;
    DrawColourSample();
}

void ColourSample::setBackground(Colour background) {
    setColours(background, m_foreground);
}

void ColourSample::setForeground(Colour foreground) {
    setColours(m_background, foreground);
}

void ColourSample::DrawColourSample() {
    update();
}

void ColourSample::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), view::toQColor(m_background));
    painter.setPen(view::toQColor(m_foreground));
    painter.drawText(rect(), Qt::AlignCenter, m_abbrev);
}

void ColourSample::mousePressEvent(QMouseEvent* event) {
    emit mouseDown(event->button());
}

} // namespace wem::app
