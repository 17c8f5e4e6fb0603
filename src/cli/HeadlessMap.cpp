#include "HeadlessMap.h"

#include "CliSupport.h"

#include <cstdio>

namespace wem::cli {

namespace {

void keepOnlyCriticalMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "wem-cli: %s\n", qPrintable(text));
    }
}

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

} // namespace

bool ReadMapOption(const std::vector<std::string>& words, std::size_t& i, ViewOptions& options) {
    const std::string& word = words[i];
    if (word == "--style") {
        if (i + 1 >= words.size()) {
            throw InputError("--style needs one of colour3d, colour, grey, bw");
        }
        options.style = styleNamed(words[++i]);
    } else if (word == "--centre-count") {
        options.showCentreCount = true;
    } else if (word == "--borders") {
        options.colourBordersByOwner = true;
    } else {
        return false;
    }
    return true;
}

HeadlessGui::HeadlessGui() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(keepOnlyCriticalMessages);
    m_application = std::make_unique<QGuiApplication>(m_argc, m_argv);
}

} // namespace wem::cli
