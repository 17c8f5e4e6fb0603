#include "Commands.h"
#include "HeadlessMap.h"
#include "game/ViewOptions.h"
#include "model/TextFile.h"
#include "view/Fonts.h"
#include "view/MapSurface.h"
#include "view/RedrawMap.h"

#include <QBuffer>
#include <QFileInfo>
#include <QString>

namespace wem::cli {

namespace {

struct RenderRequest {
    std::string in;
    std::string out;
    ViewOptions options;
};

RenderRequest parseRequest(const Invocation& invocation) {
    RenderRequest request;
    std::vector<std::string> files;
    const std::vector<std::string>& words = invocation.arguments;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (word == "--owners") {
            request.options.showCentreOwners = true;
        } else if (ReadMapOption(words, i, request.options)) {
            continue;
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

// wem-cli render IN OUT: the game file drawn as the window's map shows it, headless.
int runRender(const Invocation& invocation) {
    const RenderRequest request = parseRequest(invocation);
    const char* format = imageFormatFor(request.out);
    Game game = LoadMap(invocation.dataFolder);
    ReadGame(game, request.in, invocation.dataFolder);

    const HeadlessGui gui;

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
