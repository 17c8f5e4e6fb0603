// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/ProvinceOutlines.h"

#include <gtest/gtest.h>

namespace wem::test {
namespace {

// A 4 x 3 picture: record 1 fills the left two columns, record 2 the right two, except
// that the bottom-right pixel is nobody's.
ProvinceIndex twoProvinces() {
    ProvinceIndex index;
    index.width = 4;
    index.height = 3;
    index.records = {1, 1, 2, 2, //
                     1, 1, 2, 2, //
                     1, 1, 2, 0};
    return index;
}

TEST(ProvinceOutlines, TraceEachProvincesBoundaryAlongItsPixelEdges) {
    const app::ProvinceOutlines outlines(twoProvinces());
    EXPECT_DOUBLE_EQ(outlines.of(1).length(), 10.0);
    EXPECT_DOUBLE_EQ(outlines.of(2).length(), 10.0);
    EXPECT_EQ(outlines.of(1).boundingRect(), QRectF(0, 0, 2, 3));
    EXPECT_EQ(outlines.of(2).boundingRect(), QRectF(2, 0, 2, 3));
    // Runs of edges along one side are joined: record 1 is four lines.
    EXPECT_EQ(outlines.of(1).elementCount(), 8);
}

TEST(ProvinceOutlines, NobodysPixelsAndUnknownRecordsHaveNoOutline) {
    const app::ProvinceOutlines outlines(twoProvinces());
    for (const int record : {0, 3, -1}) {
        EXPECT_TRUE(outlines.of(record).isEmpty()) << record;
    }
    EXPECT_TRUE(app::ProvinceOutlines().of(1).isEmpty());
}

} // namespace
} // namespace wem::test
