// SPDX-License-Identifier: GPL-3.0-or-later
#include "status/ElidedLabel.h"

#include <QPainter>

namespace wem::app {

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect room = contentsRect();
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(text(), Qt::ElideRight, room.width()));
}

} // namespace wem::app
