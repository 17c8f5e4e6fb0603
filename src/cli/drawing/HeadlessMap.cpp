// SPDX-License-Identifier: GPL-3.0-or-later
#include "HeadlessMap.h"

#include "CliSupport.h"

#include <cstdio>

namespace wem::cli {

namespace {

void keepOnlyCriticalMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "wem-cli: error: %s\n", qPrintable(text));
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

ViewOptions MapOptions(const Invocation& invocation) {
    ViewOptions options;
    if (invocation.has(kStyleOption.name)) {
        options.style = styleNamed(invocation.value(kStyleOption.name));
    }
    options.showCentreCount = invocation.has(kCentreCountOption.name);
    options.colourBordersByOwner = invocation.has(kBordersOption.name);
    return options;
}

HeadlessGui::HeadlessGui() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(keepOnlyCriticalMessages);
    m_application = std::make_unique<QGuiApplication>(m_argc, m_argv);
}

} // namespace wem::cli
