// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What an animation file of given frames must hold, and the check that a decoded file
// holds it: a run of identical frames is one frame; every frame lasts the 10 ms frame
// pause (11 ms at the least, the shortest frame browsers play as written), and the last
// one the one-second season pause as well.

#include "support/AnimationDecoders.h"

#include <QImage>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace wem::test {

struct ExpectedFrame {
    QImage picture;
    int durationMs = 0;
};

inline std::vector<ExpectedFrame> FileFramesOf(const std::vector<QImage>& frames) {
    std::vector<ExpectedFrame> runs;
    std::vector<int> lengths;
    for (const QImage& frame : frames) {
        const QImage picture = frame.convertToFormat(QImage::Format_RGB32);
        if (!runs.empty() && runs.back().picture == picture) {
            ++lengths.back();
        } else {
            runs.push_back({picture, 0});
            lengths.push_back(1);
        }
    }
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const int last = i + 1 == runs.size() ? 1000 : 0;
        runs[i].durationMs = std::max(10 * lengths[i] + last, 11);
    }
    return runs;
}

// Compares picture by picture, and says at which frame the first difference is.
inline void ExpectFileFrames(const DecodedAnimation& decoded,
                             const std::vector<ExpectedFrame>& expected) {
    ASSERT_TRUE(decoded.error.isEmpty()) << decoded.error.toStdString();
    EXPECT_EQ(decoded.loopCount, 0) << "played without end";
    ASSERT_EQ(decoded.frames.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_EQ(decoded.frames[i].picture, expected[i].picture) << "frame " << i;
        EXPECT_EQ(decoded.frames[i].durationMs, expected[i].durationMs) << "frame " << i;
    }
}

} // namespace wem::test
