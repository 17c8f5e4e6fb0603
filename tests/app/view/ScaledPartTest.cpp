// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/ScaledPart.h"

#include "map/MapView.h"
#include "view/MapSurface.h"

#include <QDir>
#include <gtest/gtest.h>

namespace wem::view {
namespace {

QImage mapBitmap() {
    return QImage(QDir(QStringLiteral(WEM_DATA_DIR)).filePath(QStringLiteral("map.bmp")))
        .convertToFormat(QImage::Format_RGB32);
}

// Parts at the corners and edges (where the source runs out) and inside, of odd sizes
// and places.
std::vector<QRect> partsOf(QSize size) {
    const int w = size.width();
    const int h = size.height();
    return {QRect(0, 0, 1, 1),        QRect(0, 0, 301, 257), QRect(w - 299, h - 263, 299, 263),
            QRect(w - 1, 0, 1, h),    QRect(0, h / 2, w, 3), QRect(w / 3 + 1, h / 5 + 3, 517, 389),
            QRect(QPoint(0, 0), size)};
}

// Every zoom level of the view and a few fitted zooms: each part is exactly that part of
// the whole bitmap scaled by Qt, so pieces side by side never show a seam.
TEST(ScaledPart, APartIsThatPartOfTheWholePictureScaledAtEveryZoom) {
    const QImage bitmap = mapBitmap();
    std::vector<double> scales(app::MapView::kZoomLevels.begin(), app::MapView::kZoomLevels.end());
    scales.insert(scales.end(), {0.61803, 1.0833, 1.3, 2.2, 3.3333, 3.9});
    for (double scale : scales) {
        const QSize size = SizeAtResolution(bitmap.size(), scale);
        const QImage whole = bitmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                 .convertToFormat(QImage::Format_RGB32);
        for (const QRect& part : partsOf(size)) {
            QImage piece;
            ScalePart(bitmap, size, part, piece);
            EXPECT_TRUE(piece == whole.copy(part))
                << "at " << scale << " the part " << part.x() << "," << part.y() << " "
                << part.width() << "x" << part.height();
        }
    }
}

TEST(ScaledPart, AnImageOfThePartsSizeIsFilledInPlace) {
    const QImage bitmap = mapBitmap();
    const QSize size = SizeAtResolution(bitmap.size(), 2.5);
    const QRect part(100, 200, 300, 250);
    QImage into(part.size(), QImage::Format_RGB32);
    const uchar* pixels = into.constBits();
    ScalePart(bitmap, size, part, into);
    EXPECT_EQ(into.constBits(), pixels);
    QImage whole;
    ScalePart(bitmap, size, QRect(QPoint(0, 0), size), whole);
    EXPECT_TRUE(into == whole.copy(part));

    const QImage shown = into;
    ScalePart(bitmap, size, part.translated(7, 0), into);
    EXPECT_NE(into.constBits(), shown.constBits()) << "an image held elsewhere stays as it is";
    EXPECT_TRUE(shown == whole.copy(part));
}

} // namespace
} // namespace wem::view
