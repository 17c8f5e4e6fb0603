// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Export bitmap and Copy map: the map surface's image, exactly as the last drawing left
// it, as a BMP or PNG file and on the clipboard. Neither changes anything. A PNG can also
// be drawn at twice the map's resolution, for sharp pictures on high-resolution screens.

#include "game/Questions.h"
#include "game/ViewOptions.h"
#include "model/Game.h"

#include <QImage>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace wem::app {

class CommandFileChooser;

// Saves the image as a BMP file at the path, whatever its extension; an existing file is
// replaced only when the whole bitmap was written. The reason when it could not be.
std::optional<QString> SaveBitmap(const QImage& image, const QString& path);

// The same for a PNG file.
std::optional<QString> SavePng(const QImage& image, const QString& path);

// A name ending in .png (in any letter case) is written as PNG, every other as BMP.
bool IsPngFileName(const QString& path);

// The map on screen and what it shows, so that it can be drawn again at another
// resolution.
struct ShownMap {
    const QImage& image;
    const Game& game;
    ViewOptions options;
    QString dataFolder;
};

// Asks for the resolution of a PNG: 1 or 2 image pixels per map pixel, none when the
// user cancels.
using ResolutionChooser = std::function<std::optional<int>(QWidget* parent, QSize mapSize)>;

// A dialog offering 1x and 2x.
std::optional<int> ChooseResolution(QWidget* parent, QSize mapSize);

// Asks for a file (proposing "a05.bmp" after Autumn 1905) and saves the map there: the
// image on screen as a BMP, or as a PNG at the resolution asked for (at 2 the situation is
// drawn again). Cancel does nothing; a failure to write is reported. The file written, if any.
std::optional<QString> ExportBitmap(const ShownMap& map, Questions& questions,
                                    CommandFileChooser& chooser,
                                    const ResolutionChooser& chooseResolution, QWidget* parent);

// Puts the map on the clipboard as a bitmap.
void CopyMap(const QImage& map);

} // namespace wem::app
