#pragma once

// Export bitmap and Copy map: the map surface's image, exactly as the last drawing left
// it, as a BMP file and on the clipboard. Neither redraws or changes anything.

#include "game/Questions.h"
#include "model/Game.h"

#include <QImage>
#include <QString>
#include <optional>

class QWidget;

namespace wem::app {

class CommandFileChooser;

// Saves the image as a BMP file at the path, whatever its extension; an existing file is
// replaced only when the whole bitmap was written. The reason when it could not be.
std::optional<QString> SaveBitmap(const QImage& image, const QString& path);

// Asks for a file (proposing "a05.bmp" after Autumn 1905) and saves the map there. Cancel
// does nothing; a failure to write is reported.
void ExportBitmap(const QImage& map, const Game& game, Questions& questions,
                  CommandFileChooser& chooser, QWidget* parent);

// Puts the map on the clipboard as a bitmap.
void CopyMap(const QImage& map);

} // namespace wem::app
