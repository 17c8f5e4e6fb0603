// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/CentrePictures.h"

#include "report/CentreSummaries.h"

#include <QFontMetricsF>
#include <cmath>

namespace wem::view {

namespace {

constexpr Colour kBlack = Rgb(0, 0, 0);

void clearTextPicture(MapSurface& picture, QSize size) {
    picture.clear(size.width(), size.height(), Qt::white);
    picture.setForeColour(kBlack);
    picture.setBold(false);
    picture.setUnderline(false);
}

// Starts the item at the next print zone boundary after the current position.
void printInZone(MapSurface& picture, const QString& item, double zoneWidth) {
    const double zone = std::ceil(picture.currentX() / zoneWidth - 1e-9);
    picture.setCurrentPosition(zone * zoneWidth, picture.currentY());
    picture.print(item);
}

} // namespace

void ShowCentreOwnership(MapSurface& picOwners, const Game& game, QSize size) {
    clearTextPicture(picOwners, size);
    const TextWidth measure = [&picOwners](std::string_view text, bool underlined) {
        picOwners.setUnderline(underlined);
        const double width =
            picOwners.textWidth(QString::fromUtf8(text.data(), static_cast<int>(text.size())));
        picOwners.setUnderline(false);
        return width;
    };
    for (const PrintedLine& line : centreOwnershipLines(game, picOwners.scaleWidth(), measure)) {
        for (const TextRun& run : line) {
            picOwners.setUnderline(run.underlined);
            picOwners.print(QString::fromStdString(run.text));
        }
        picOwners.setUnderline(false);
        picOwners.newLine();
    }
}

void ShowCentreCounts(MapSurface& picAdjustments, const Game& game, QSize size) {
    clearTextPicture(picAdjustments, size);
    const double zoneWidth =
        kPrintZoneCharacters *
        QFontMetricsF(picAdjustments.font(), &picAdjustments.image()).averageCharWidth() *
        kTwipsPerPixel;
    for (const CentreCountRow& row : centreCountRows(game)) {
        for (const std::string& item : {row.country, row.centres, row.balance}) {
            printInZone(picAdjustments, QString::fromStdString(item), zoneWidth);
        }
        picAdjustments.newLine();
    }
}

} // namespace wem::view
