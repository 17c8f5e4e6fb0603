// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A finished season's animation as a file that plays in web browsers and chat programs:
// animated WebP or animated PNG, lossless, frame for frame as the window plays it. Every
// frame lasts the frame pause and the last one the season pause too; a run of identical
// frames is one frame of their summed time, which keeps the files small.

#include "animation/SeasonFrames.h"
#include "game/ViewOptions.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

namespace wem::app {

enum class AnimationFormat { WebP, Apng };

// WebP for a name ending in .webp, animated PNG for .png or .apng (in any letter case).
std::optional<AnimationFormat> AnimationFormatFor(const QString& path);

// Browsers show a frame of 10 ms or less for 100 ms; a shorter frame is written with this
// time, the shortest they play as written.
inline constexpr std::chrono::milliseconds kShortestPlayedFrame{11};

// Called after each frame with the frames done and their number; false stops the writing.
using FrameProgress = std::function<bool(int done, int count)>;

struct AnimationFileResult {
    // NotDrawn: the season or the map bitmap cannot give the frames; NotWritten: the file
    // could not be encoded or written.
    enum class Outcome { Written, Cancelled, NotDrawn, NotWritten };
    Outcome outcome = Outcome::Written;
    QString error; // why it was not drawn or written
};

// Paints every frame with the options and encodes them into `bytes`, the whole file.
AnimationFileResult EncodeSeasonAnimation(SeasonFrames& frames, const ViewOptions& options,
                                          AnimationFormat format, const FrameProgress& progress,
                                          QByteArray& bytes);

// The same, and writes the file at path whole
// (through a temporary file beside it): when the writing fails or is stopped, an old file
// stays as it was and no part of the new one is left.
AnimationFileResult WriteSeasonAnimation(SeasonFrames& frames, const ViewOptions& options,
                                         AnimationFormat format, const QString& path,
                                         const FrameProgress& progress);

} // namespace wem::app
