// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the commands that draw the map share: Qt's drawing without a display, and the view
// options of the command line's map options.

#include "Command.h"
#include "DrawingOptions.h"
#include "game/ViewOptions.h"

#include <QGuiApplication>
#include <memory>

namespace wem::cli {

// The view options of the map options given: --style, --centre-count, --borders.
// InputError for an unknown style.
ViewOptions MapOptions(const Invocation& invocation);

// A Qt application on the offscreen platform, for as long as it lives. Qt's own notes
// about the headless platform (no runtime folder, say) are not the command's output; only
// its critical messages reach stderr.
class HeadlessGui {
public:
    HeadlessGui();

private:
    int m_argc = 1;
    char m_name[8] = "wem-cli";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QGuiApplication> m_application;
};

} // namespace wem::cli
