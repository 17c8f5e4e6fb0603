// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A part of a map bitmap scaled smoothly, pixel for pixel as QImage::scaled with
// Qt::SmoothTransformation scales the whole bitmap, so that the view can draw the part
// of the map it shows at a large zoom without the whole picture at that scale. Each
// pixel of an enlarged picture is found from its own place alone: the source position
// steps on in 16.16 fixed point from the first pixel, and the four source pixels around
// it are weighed in 1/256 steps, first between the rows, then between the columns.

#include <QImage>
#include <QRect>

namespace wem::view {

// The part `part` (device pixels) of `picture` (RGB32) scaled to `size`; `into` is filled
// in place when it is already an image of the part's size and format of its own. Only an
// enlargement is computed by pieces; a smaller picture is scaled whole and cut.
void ScalePart(const QImage& picture, QSize size, const QRect& part, QImage& into);

} // namespace wem::view
