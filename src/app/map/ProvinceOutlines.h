// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The outline of every province on the map, traced from the province picture: the pixel
// edges between a province's pixels and any other, as lines in map pixels, so that the
// view can draw the province under the pointer at any zoom.

#include "model/ProvinceIndex.h"

#include <QPainterPath>
#include <vector>

namespace wem::app {

class ProvinceOutlines {
public:
    ProvinceOutlines() = default;
    explicit ProvinceOutlines(const ProvinceIndex& index);

    // The outline of the record that the picture names (a province, never a coast); empty
    // for a record without pixels or outside the table.
    const QPainterPath& of(int record) const;

private:
    std::vector<QPainterPath> m_paths;
    QPainterPath m_none;
};

} // namespace wem::app
