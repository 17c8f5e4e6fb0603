#include "export/BitmapExport.h"

#include "game/CommandFileDialogs.h"
#include "report/OutputFileName.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSaveFile>

namespace wem::app {

std::optional<QString> SaveBitmap(const QImage& image, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    if (!image.save(&file, "BMP")) {
        file.cancelWriting();
        return QStringLiteral("the bitmap could not be written");
    }
    if (!file.commit()) {
        return file.errorString();
    }
    return std::nullopt;
}

void ExportBitmap(const QImage& map, const Game& game, Questions& questions,
                  CommandFileChooser& chooser, QWidget* parent) {
    const FileDialogRequest request{CommandDialogTitle(" Export Bitmap"), BitmapFileFilters(),
                                    QString::fromStdString(ProposedOutputFileName(game, ".bmp"))};
    const std::optional<QString> path = chooser.chooseFileToSave(parent, request);
    if (!path) {
        return;
    }
    if (const auto reason = SaveBitmap(map, *path)) {
        questions.tell("The bitmap was not written to " + path->toStdString() + ": " +
                           reason->toStdString() + ".",
                       Questions::Icon::Critical);
    }
}

void CopyMap(const QImage& map) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setImage(map);
}

} // namespace wem::app
