// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/SeasonFinishedPanel.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace wem::app {

namespace {

// A calendar leaf with an arrow turning to the next page.
QPixmap seasonPicture() {
    QPixmap picture(96, 80);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF back(30, 8, 52, 60);
    painter.setPen(QPen(QColor(90, 70, 40), 1.5));
    painter.setBrush(QColor(235, 225, 200));
    painter.drawRoundedRect(back, 4, 4);
    const QRectF front(16, 14, 52, 60);
    painter.setBrush(QColor(255, 250, 235));
    painter.drawRoundedRect(front, 4, 4);
    painter.setBrush(QColor(170, 40, 30));
    painter.drawRect(QRectF(front.left(), front.top(), front.width(), 14));
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            painter.drawRect(
                QRectF(front.left() + 6 + column * 11, front.top() + 20 + row * 12, 6, 6));
        }
    }

    QPainterPath arrow;
    arrow.moveTo(60, 62);
    arrow.cubicTo(80, 76, 94, 56, 84, 40);
    painter.setPen(QPen(QColor(0, 110, 40), 3, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arrow);
    painter.setBrush(QColor(0, 110, 40));
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(QPolygonF({QPointF(78, 42), QPointF(84, 30), QPointF(91, 43)}));
    return picture;
}

} // namespace

SeasonFinishedPanel::SeasonFinishedPanel(QWidget* parent)
    : QGroupBox(tr("Season Finished"), parent) {
    setObjectName(QStringLiteral("fraSeasonFinished"));

    Image1 = new QLabel;
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(seasonPicture());
    Image1->setAlignment(Qt::AlignCenter);
    auto* clearsText = new QLabel(
        tr("Advancing to the next season will clear all text stored in the game situation. "));
    clearsText->setWordWrap(true);
    auto* saveFirst =
        new QLabel(tr("Save the game first or export the text if you want to keep it."));
    saveFirst->setWordWrap(true);
    butNextSeason = new QPushButton(tr("Next season"));
    butNextSeason->setObjectName(QStringLiteral("butNextSeason"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Image1);
    layout->addWidget(clearsText);
    layout->addWidget(saveFirst);
    layout->addWidget(butNextSeason);
}

} // namespace wem::app
