// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/BitmapExport.h"

#include "game/CommandFileDialogs.h"
#include "model/TextFile.h"
#include "report/OutputFileName.h"
#include "view/Fonts.h"
#include "view/MapSurface.h"
#include "view/RedrawMap.h"

#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>

namespace wem::app {

namespace {

// Encoded in memory, then written whole as every file of the program is.
std::optional<QString> saveImage(const QImage& image, const QString& path, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, format)) {
        return QStringLiteral("the picture could not be encoded");
    }
    if (auto error = WriteFileAtomically(path.toStdString(),
                                         std::string_view(bytes.constData(), bytes.size()))) {
        return QString::fromStdString(error->reason);
    }
    return std::nullopt;
}

// The situation drawn again at the resolution; the reason when it cannot be.
std::optional<QString> drawAt(const ShownMap& map, int resolution, QImage& image) {
    if (resolution == 1) {
        image = map.image;
        return std::nullopt;
    }
    view::MapSurface surface;
    surface.setFont(view::MapFont());
    surface.setResolution(resolution);
    const QString error = view::RedrawMap(surface, map.game, map.options, map.dataFolder);
    if (!error.isEmpty()) {
        return error;
    }
    image = surface.image();
    return std::nullopt;
}

void tellNotWritten(Questions& questions, const QString& path, const QString& reason) {
    questions.tell("The bitmap was not written to " + path.toStdString() + ": " +
                       reason.toStdString() + ".",
                   Questions::Icon::Critical);
}

} // namespace

std::optional<QString> SaveBitmap(const QImage& image, const QString& path) {
    return saveImage(image, path, "BMP");
}

std::optional<QString> SavePng(const QImage& image, const QString& path) {
    return saveImage(image, path, "PNG");
}

bool IsPngFileName(const QString& path) {
    return QFileInfo(path).suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) == 0;
}

std::optional<int> ChooseResolution(QWidget* parent, QSize mapSize) {
    const QStringList items = {QObject::tr("1x: the map's size, %1 x %2 pixels")
                                   .arg(mapSize.width())
                                   .arg(mapSize.height()),
                               QObject::tr("2x: %1 x %2 pixels, sharp on high-resolution screens")
                                   .arg(2 * mapSize.width())
                                   .arg(2 * mapSize.height())};
    bool ok = false;
    const QString chosen =
        QInputDialog::getItem(parent, CommandDialogTitle(" Export Bitmap"),
                              QObject::tr("Resolution of the PNG picture:"), items, 0, false, &ok);
    if (!ok) {
        return std::nullopt;
    }
    return items.indexOf(chosen) + 1;
}

std::optional<QString> ExportBitmap(const ShownMap& map, Questions& questions,
                                    CommandFileChooser& chooser,
                                    const ResolutionChooser& chooseResolution, QWidget* parent) {
    const FileDialogRequest request{
        CommandDialogTitle(" Export Bitmap"), BitmapFileFilters(),
        QString::fromStdString(ProposedOutputFileName(map.game, ".bmp"))};
    const std::optional<QString> path = chooser.chooseFileToSave(parent, request);
    if (!path) {
        return std::nullopt;
    }
    if (!IsPngFileName(*path)) {
        if (const auto reason = SaveBitmap(map.image, *path)) {
            tellNotWritten(questions, *path, *reason);
            return std::nullopt;
        }
        return path;
    }
    const std::optional<int> resolution = chooseResolution(parent, map.image.size());
    if (!resolution) {
        return std::nullopt;
    }
    QImage image;
    std::optional<QString> reason = drawAt(map, *resolution, image);
    if (!reason) {
        reason = SavePng(image, *path);
    }
    if (reason) {
        tellNotWritten(questions, *path, *reason);
        return std::nullopt;
    }
    return path;
}

void CopyMap(const QImage& map) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setImage(map);
}

} // namespace wem::app
