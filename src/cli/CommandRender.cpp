#include "Commands.h"
#include "game/ViewOptions.h"
#include "view/Fonts.h"
#include "view/MapSurface.h"
#include "view/RedrawMap.h"

#include <QBuffer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QString>
#include <cstdio>

namespace wem::cli {

namespace {

MapStyle styleNamed(const std::string& name) {
    if (name == "colour3d") {
        return MapStyle::Colour3D;
    }
    if (name == "colour") {
        return MapStyle::Colour;
    }
    if (name == "grey") {
        return MapStyle::Grey;
    }
    if (name == "bw") {
        return MapStyle::BlackWhite;
    }
    throw InputError("unknown style \"" + name + "\"; the styles are colour3d, colour, grey, bw");
}

ViewOptions viewOptions(const Invocation& invocation) {
    ViewOptions options;
    if (invocation.has("--style")) {
        options.style = styleNamed(invocation.value("--style"));
    }
    options.showCentreCount = invocation.has("--centre-count");
    options.showCentreOwners = invocation.has("--owners");
    options.colourBordersByOwner = invocation.has("--borders");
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

// Qt's own notes about the headless platform (no runtime folder, say) are not the
// command's output; only its critical messages reach stderr.
void keepOnlyCriticalMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "wem-cli: error: %s\n", qPrintable(text));
    }
}

// wem-cli render IN OUT: the game file drawn as the window's map shows it, headless.
int runRender(const Invocation& invocation) {
    const std::string& out = invocation.operands[1];
    const ViewOptions options = viewOptions(invocation);
    const char* format = imageFormatFor(out);
    Game game = LoadMap(invocation.dataFolder);
    ReadGame(game, invocation.operands[0], invocation.dataFolder);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(keepOnlyCriticalMessages);
    int argc = 1;
    char name[] = "wem-cli";
    char* argv[] = {name, nullptr};
    const QGuiApplication application(argc, argv);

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

} // namespace

const Command kRenderCommand = {
    .name = "render",
    .operands = "IN OUT",
    .summary = "Draws IN's map as the window shows it into OUT, a .png or .bmp file.",
    .options =
        {
            {"--style", "colour3d|colour|grey|bw", "the map style (default colour3d)"},
            {"--centre-count", nullptr, "as Show centre count: a key of the centres each owns"},
            {"--owners", nullptr, "as Show centre owners: each centre's owner on a plate"},
            {"--borders", nullptr, "as Colour borders by owner"},
        },
    .run = runRender,
};

} // namespace wem::cli
