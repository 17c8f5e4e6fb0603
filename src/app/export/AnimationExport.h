// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Export animation: the finished season on screen animated into a file for players who
// are not at the screen, frame for frame as Animate move plays it, with the Map menu's
// options. A progress dialog with Cancel shows while the frames are written.

#include "animation/AnimationTrack.h"
#include "game/Questions.h"
#include "game/ViewOptions.h"
#include "model/Game.h"

#include <QString>
#include <QStringList>
#include <optional>

class QWidget;

namespace wem::app {

class CommandFileChooser;

// Animated WebP files, animated PNG files, then all files.
QStringList AnimationFileFilters();

// Does nothing unless the season is finished (the menu item is disabled then). Asks for a
// file (proposing "s02.webp" after Spring 1902) and writes the animation there as animated
// WebP, or animated PNG for a name ending in .png or .apng. Cancel in the dialog or during
// the writing leaves nothing behind; a name of another kind, a season that cannot be
// animated and a file that cannot be written are reported. The file written, if any.
std::optional<QString> ExportAnimation(const Game& season, const ViewOptions& options,
                                       const QString& dataFolder, const UniformRandom& random,
                                       Questions& questions, CommandFileChooser& chooser,
                                       QWidget* parent);

} // namespace wem::app
