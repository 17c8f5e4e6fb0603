// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The pixels of a BMP file of the kind the map bitmaps are (a Windows 3.x header,
// uncompressed, 24 bits a pixel), copied straight from the mapped file: the image is the
// one QImage reads, pixel for pixel, in a third less time.

#include <QImage>
#include <QString>

namespace wem::view {

// A null image for a file of another kind, one that cannot be opened or one too short for
// its picture: QImage reads those.
QImage Read24BitBmp(const QString& path);

} // namespace wem::view
