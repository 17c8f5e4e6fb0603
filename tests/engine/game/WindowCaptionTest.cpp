// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/WindowCaption.h"

#include <gtest/gtest.h>

namespace wem {
namespace {

TEST(WindowCaptionTest, DefaultTitleShowsOnlyTheVersion) {
    EXPECT_EQ(WindowCaption("KORVANTIS"), "WEM v5.5");
    EXPECT_EQ(WindowCaption("Korvantis"), "WEM v5.5 Korvantis");
    EXPECT_EQ(WindowCaption("Club game 3"), "WEM v5.5 Club game 3");
    EXPECT_EQ(WindowCaption(""), "WEM v5.5 ");
}

} // namespace
} // namespace wem
