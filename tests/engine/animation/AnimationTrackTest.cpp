// SPDX-License-Identifier: GPL-3.0-or-later
#include "animation/AnimationTrack.h"

#include "AnimationBoard.h"

#include <gtest/gtest.h>

namespace wem {
namespace {

using testing_board::animationBoard;
using testing_board::setGameText;
using testing_board::unitPointOf;

// Hands out one fixed number and counts how many were asked for.
struct FixedRandom {
    float value = 0.5f;
    int calls = 0;
    UniformRandom source() {
        return [this] {
            ++calls;
            return value;
        };
    }
};

AnimationTrack buildTrack(const Game& game, FixedRandom& random) {
    AnimationTrackBuild build = buildAnimationTrack(game, random.source());
    EXPECT_TRUE(build.error.empty()) << build.error;
    return build.track.value_or(AnimationTrack{});
}

void expectAt(const AnimatedUnit& unit, int step, float x, float y) {
    SCOPED_TRACE(unit.desc + " at step " + std::to_string(step));
    const TrackPoint& point = unit.track[static_cast<std::size_t>(step)];
    EXPECT_NEAR(point.at.x, x, 1e-5f);
    EXPECT_NEAR(point.at.y, y, 1e-5f);
}

TEST(AnimationTrack, MovesGoAllTheWayAndFailedMovesBounceBack) {
    Game game = animationBoard();
    // lon (0.1, 0.1), wal (0.1, 0.5), par (0.1, 0.9), bur (0.5, 0.9), NTH (0.9, 0.1),
    // bel (0.9, 0.5)
    setGameText(game, {"  ENG A(lon) - wal  ", "[ FRA A(par) - bur ]  ", "  GER A(bur) hold  ",
                       "[ ENG F(NTH) - bel ]  ", "[ FRA F(bel) - NTH ]  "});
    FixedRandom random;
    const AnimationTrack track = buildTrack(game, random);
    ASSERT_EQ(track.units.count(), 5);
    for (const AnimatedUnit& unit : track.units) {
        ASSERT_EQ(unit.track.size(), 201u);
    }
    expectAt(track.units[1], 0, 0.1f, 0.1f);
    expectAt(track.units[1], 100, 0.1f, 0.3f);
    expectAt(track.units[1], 200, 0.1f, 0.5f);
    // Full bounce: 65 % of the way at the middle step, back at the end.
    expectAt(track.units[2], 50, 0.1f + 0.325f * 0.4f, 0.9f);
    expectAt(track.units[2], 100, 0.1f + 0.65f * 0.4f, 0.9f);
    expectAt(track.units[2], 200, 0.1f, 0.9f);
    expectAt(track.units[3], 100, 0.5f, 0.9f);
    // The two fleets that tried to swap places bounce off each other at 40 %.
    expectAt(track.units[4], 100, 0.9f, 0.1f + 0.4f * 0.4f);
    expectAt(track.units[5], 100, 0.9f, 0.5f - 0.4f * 0.4f);
    expectAt(track.units[5], 200, 0.9f, 0.5f);
    for (const AnimatedUnit& unit : track.units) {
        for (const TrackPoint& point : unit.track) {
            EXPECT_TRUE(point.visible);
        }
    }
    EXPECT_EQ(random.calls, 0);
}

TEST(AnimationTrack, RetreatsMoveOnToTheirDestinationInTheLastQuarter) {
    Game game = animationBoard();
    // wal (0.1, 0.5) retreats to yor (0.5, 0.1); par (0.1, 0.9) bounced off bur (0.5, 0.9),
    // then retreats to spa (0.3, 0.7).
    setGameText(game, {"  ENG A(lon) - wal  ", "[ FRA A(wal) hold ]  dislodged retreat yor",
                       "[ FRA A(par) - bur ]  dislodged retreat spa"});
    FixedRandom random;
    const AnimationTrack track = buildTrack(game, random);
    const AnimatedUnit& held = track.units[2];
    expectAt(held, 0, 0.1f, 0.5f);
    expectAt(held, 150, 0.1f, 0.5f);
    expectAt(held, 175, 0.3f, 0.3f);
    expectAt(held, 200, 0.5f, 0.1f);

    const AnimatedUnit& bounced = track.units[3];
    const float bounceX = 0.1f + 0.325f * 0.4f; // 150 of 200 steps into a full bounce
    expectAt(bounced, 100, 0.1f + 0.65f * 0.4f, 0.9f);
    expectAt(bounced, 150, bounceX, 0.9f);
    expectAt(bounced, 160, bounceX + 0.2f * (0.3f - bounceX), 0.9f - 0.2f * 0.2f);
    expectAt(bounced, 200, 0.3f, 0.7f);
    EXPECT_TRUE(bounced.track[200].visible);
}

TEST(AnimationTrack, DisbandedUnitsFlickerOutOverTheLastQuarter) {
    Game game = animationBoard();
    setGameText(game, {"  ENG A(lon) - wal  ", "[ FRA A(wal) hold ]  dislodged disband"});
    struct Case {
        float random;
        int lastVisibleStep; // with r fixed, visible while (1 - step / 200) * 4 > r
    };
    for (const Case& c : {Case{0.5f, 174}, Case{0.0f, 199}, Case{0.99f, 150}}) {
        SCOPED_TRACE(c.random);
        FixedRandom random{c.random};
        const AnimationTrack track = buildTrack(game, random);
        const AnimatedUnit& unit = track.units[2];
        EXPECT_EQ(random.calls, 50); // one number for each of the steps 151 .. 200
        for (int step = 0; step <= kMoveSteps; ++step) {
            EXPECT_EQ(unit.track[static_cast<std::size_t>(step)].visible, step <= c.lastVisibleStep)
                << "step " << step;
        }
        expectAt(unit, 200, 0.1f, 0.5f);
    }
}

TEST(AnimationTrack, BuildsAreHiddenDuringTheMovesAndAutumnAddsTheAdjustmentFrames) {
    Game game = animationBoard();
    setGameText(game, {"  ENG A(lon) - wal  ", "ADJUSTMENTS", "  ENG build F(lon)"});
    FixedRandom random;
    EXPECT_EQ(buildTrack(game, random).lastFrame, 200);
    EXPECT_TRUE(buildTrack(game, random).adjustmentShown.empty());

    game.season = "Autumn";
    const AnimationTrack track = buildTrack(game, random);
    EXPECT_EQ(track.lastFrame, 400);
    ASSERT_EQ(track.adjustmentShown.size(), 200u);
    const AnimatedUnit& build = track.units[2];
    for (const TrackPoint& point : build.track) {
        EXPECT_FALSE(point.visible);
    }
    expectAt(build, 200, 0.1f, 0.1f);
}

TEST(AnimationTrack, AdjustmentFlickerRisesEvenlyFromNoneToAll) {
    Game game = animationBoard();
    game.season = "Autumn";
    FixedRandom random;
    const AnimationTrack track = buildTrack(game, random);
    ASSERT_EQ(track.adjustmentShown.size(), 200u);
    // Error diffusion of p = (frame - 200) / 200: the frames shown so far never stray more
    // than one from the sum of p so far.
    double wanted = 0;
    int shown = 0;
    for (int i = 0; i < 199; ++i) {
        wanted += (i + 1) / 200.0;
        shown += track.adjustmentShown[static_cast<std::size_t>(i)] ? 1 : 0;
        EXPECT_LE(std::abs(shown - wanted), 1.0) << "frame " << 201 + i;
    }
    EXPECT_FALSE(track.adjustmentShown.front());
    EXPECT_TRUE(track.adjustmentShown.back());
    int firstQuarter = 0;
    int lastQuarter = 0;
    for (int i = 0; i < 50; ++i) {
        firstQuarter += track.adjustmentShown[static_cast<std::size_t>(i)] ? 1 : 0;
        lastQuarter += track.adjustmentShown[static_cast<std::size_t>(150 + i)] ? 1 : 0;
    }
    EXPECT_LE(firstQuarter, 8); // p runs 0.005 .. 0.25
    EXPECT_GE(lastQuarter, 42); // p runs 0.755 .. 1
}

TEST(AnimationTrack, CountsCentresByOwnerAtStartAndByOwner) {
    Game game = animationBoard();
    game.provinces[FindProvince(game, "lon")].ownerAtStart = "ENG";
    game.provinces[FindProvince(game, "lon")].owner = "FRA";
    game.provinces[FindProvince(game, "bel")].owner = "FRA";
    game.provinces[FindProvince(game, "par")].ownerAtStart = "FRA";
    game.provinces[FindProvince(game, "par")].owner = "FRA";
    game.provinces[FindProvince(game, "wal")].owner = "ENG"; // not a supply centre
    game.provinces[FindProvince(game, "mun")].owner = "XXX";
    FixedRandom random;
    const AnimationTrack track = buildTrack(game, random);
    EXPECT_EQ(track.startCentres, (std::array<int, 7>{1, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(track.finalCentres, (std::array<int, 7>{0, 3, 0, 0, 0, 0, 0}));
}

TEST(AnimationTrack, TooManyUnitsAreRefused) {
    Game game = animationBoard();
    for (int n = 0; n <= kMaxAnimatedUnits; ++n) {
        game.gameText.append("  ENG A(lon) hold  ");
    }
    FixedRandom random;
    const AnimationTrackBuild build = buildAnimationTrack(game, random.source());
    EXPECT_FALSE(build.track.has_value());
    EXPECT_EQ(build.error,
              "The season cannot be animated: its game text names more than 50 units.");
}

} // namespace
} // namespace wem
