// SPDX-License-Identifier: GPL-3.0-or-later
#include "animation/AnimateStep.h"

#include <gtest/gtest.h>
#include <string>

namespace wem {
namespace {

struct PathCase {
    std::string unitact;
    int step;
    float shareOfWay; // how far along the line from start to target the unit stands
};

class AnimateStepPath : public testing::TestWithParam<PathCase> {};

TEST_P(AnimateStepPath, StandsAtItsShareOfTheWay) {
    const PathCase& c = GetParam();
    const MapPoint start{0.2f, 0.8f};
    const MapPoint target{0.6f, 0.4f};
    const MapPoint at = AnimateStep(c.step, 200, start, target, c.unitact);
    EXPECT_NEAR(at.x, 0.2f + 0.4f * c.shareOfWay, 1e-6f);
    EXPECT_NEAR(at.y, 0.8f - 0.4f * c.shareOfWay, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(
    PathLaw, AnimateStepPath,
    testing::Values(PathCase{"move", 0, 0}, PathCase{"move", 50, 0.25f},
                    PathCase{"move", 100, 0.5f}, PathCase{"move", 200, 1},
                    PathCase{"full bounce", 0, 0}, PathCase{"full bounce", 50, 0.325f},
                    PathCase{"full bounce", 99, 0.6435f}, PathCase{"full bounce", 100, 0.65f},
                    PathCase{"full bounce", 150, 0.325f}, PathCase{"full bounce", 200, 0},
                    PathCase{"half bounce", 50, 0.2f}, PathCase{"half bounce", 100, 0.4f},
                    PathCase{"half bounce", 101, 0.396f}, PathCase{"half bounce", 200, 0},
                    PathCase{"", 100, 0}, PathCase{"", 200, 0}, PathCase{"Move", 200, 0},
                    PathCase{"bounce", 100, 0}, PathCase{"move ", 200, 0}));

TEST(AnimateStep, OtherStepCountsScaleThePath) {
    const MapPoint at = AnimateStep(3, 4, {0, 0}, {1, 2}, "move");
    EXPECT_FLOAT_EQ(at.x, 0.75f);
    EXPECT_FLOAT_EQ(at.y, 1.5f);
    const MapPoint bounced = AnimateStep(2, 4, {0, 0}, {1, 2}, "full bounce");
    EXPECT_FLOAT_EQ(bounced.x, 0.65f);
    EXPECT_FLOAT_EQ(bounced.y, 1.3f);
}

} // namespace
} // namespace wem
