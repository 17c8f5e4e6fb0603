// SPDX-License-Identifier: GPL-3.0-or-later
#include "Commands.h"
#include "HeadlessMap.h"
#include "game/ViewOptions.h"
#include "view/Fonts.h"
#include "view/MapSurface.h"
#include "view/RedrawMap.h"

#include <QBuffer>
#include <QFileInfo>
#include <QString>

namespace wem::cli {

namespace {

ViewOptions viewOptions(const Invocation& invocation) {
    ViewOptions options = MapOptions(invocation);
    options.showCentreOwners = invocation.has(kOwnersOption.name);
    return options;
}

// The image format follows the output file's extension; stdout gets PNG.
const char* imageFormatFor(const std::string& path) {
    if (path == kStdio) {
        return "PNG";
    }
    const QString suffix = QFileInfo(QString::fromStdString(path)).suffix().toLower();
    if (suffix == QLatin1String("png")) {
        return "PNG";
    }
    if (suffix == QLatin1String("bmp")) {
        return "BMP";
    }
    throw InputError("the output file must end in .png or .bmp: " + path);
}

// Written as every output of wem-cli is, so a failure leaves an old picture as it was and a
// device or other special file is never replaced.
void saveImage(const QImage& image, const std::string& path, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, format)) {
        throw OutputError("cannot write " + path + ": the picture cannot be encoded");
    }
    WriteOutput(path, std::string_view(bytes.constData(), bytes.size()));
}

} // namespace

// wem-cli render IN OUT: the game file drawn as the window's map shows it, headless.
int RunRender(const Invocation& invocation) {
    const std::string& out = invocation.operands[1];
    const ViewOptions options = viewOptions(invocation);
    const char* format = imageFormatFor(out);
    Game game = LoadMap(invocation.dataFolder);
    ReadGame(game, invocation.operands[0], invocation.dataFolder);

    const HeadlessGui gui;

    view::MapSurface surface;
    surface.setFont(view::MapFont());
    const QString error =
        view::RedrawMap(surface, game, options, QString::fromStdString(invocation.dataFolder));
    if (!error.isEmpty()) {
        throw InputError(error.toStdString());
    }
    saveImage(surface.image(), out, format);
    return kExitOk;
}

} // namespace wem::cli
