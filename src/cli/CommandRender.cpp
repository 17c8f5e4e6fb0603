#include "Commands.h"
#include "game/ViewOptions.h"
#include "model/TextFile.h"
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

struct RenderRequest {
    std::string in;
    std::string out;
    ViewOptions options;
};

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

RenderRequest parseRequest(const Invocation& invocation) {
    RenderRequest request;
    std::vector<std::string> files;
    const std::vector<std::string>& words = invocation.arguments;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "--style") {
            if (i + 1 >= words.size()) {
                throw InputError("--style needs one of colour3d, colour, grey, bw");
            }
            request.options.style = styleNamed(words[++i]);
        } else if (word == "--centre-count") {
            request.options.showCentreCount = true;
        } else if (word == "--owners") {
            request.options.showCentreOwners = true;
        } else if (word == "--borders") {
            request.options.colourBordersByOwner = true;
        } else if (word.starts_with("--")) {
            throw InputError("unknown option \"" + word + "\"; " + kRenderCommand.usage);
        } else {
            files.push_back(word);
        }
    }
    if (files.size() != 2) {
        throw InputError(std::string("usage: wem-cli [--data DIR] render ") + kRenderCommand.usage);
    }
    request.in = files[0];
    request.out = files[1];
    return request;
}

// The image format follows the output file's extension.
const char* imageFormatFor(const std::string& path) {
    const QString suffix = QFileInfo(QString::fromStdString(path)).suffix().toLower();
    if (suffix == QLatin1String("png")) {
        return "PNG";
    }
    if (suffix == QLatin1String("bmp")) {
        return "BMP";
    }
    throw InputError("the output file must end in .png or .bmp: " + path);
}

// Written as every file of wem-cli is, so a failure leaves an old picture as it was and a
// device or other special file is never replaced.
void saveImage(const QImage& image, const std::string& path, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, format)) {
        throw OutputError("cannot write " + path + ": the picture cannot be encoded");
    }
    if (auto error = WriteFileAtomically(path, std::string_view(bytes.constData(), bytes.size()))) {
        throw OutputError(error->message());
    }
}

// Qt's own notes about the headless platform (no runtime folder, say) are not the
// command's output; only its critical messages reach stderr.
void keepOnlyCriticalMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "wem-cli: %s\n", qPrintable(text));
    }
}

// wem-cli render IN OUT: the game file drawn as the window's map shows it, headless.
int runRender(const Invocation& invocation) {
    const RenderRequest request = parseRequest(invocation);
    const char* format = imageFormatFor(request.out);
    Game game = LoadMap(invocation.dataFolder);
    ReadGame(game, request.in, invocation.dataFolder);

    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(keepOnlyCriticalMessages);
    int argc = 1;
    char name[] = "wem-cli";
    char* argv[] = {name, nullptr};
    const QGuiApplication application(argc, argv);

    view::MapSurface surface;
    surface.setFont(view::MapFont());
    const QString error = view::RedrawMap(surface, game, request.options,
                                          QString::fromStdString(invocation.dataFolder));
    if (!error.isEmpty()) {
        throw InputError(error.toStdString());
    }
    saveImage(surface.image(), request.out, format);
    return kExitOk;
}

} // namespace

const Command kRenderCommand = {
    "render", "IN OUT [--style colour3d|colour|grey|bw] [--centre-count] [--owners] [--borders]",
    runRender};

} // namespace wem::cli
