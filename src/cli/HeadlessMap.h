#pragma once

// What the commands that draw the map share: Qt's drawing without a display, and the
// names of the map styles on the command line.

#include "game/ViewOptions.h"

#include <QGuiApplication>
#include <memory>
#include <string>
#include <vector>

namespace wem::cli {

// Reads the map option at words[i] into the options, moving i past the value it takes:
// --style colour3d|colour|grey|bw, --centre-count, --borders. False when words[i] is none
// of them; InputError for an unknown style or a missing one.
bool ReadMapOption(const std::vector<std::string>& words, std::size_t& i, ViewOptions& options);

// A Qt application on the offscreen platform, for as long as it lives. Qt's own notes
// about the headless platform are not the command's output; only its critical messages
// reach stderr.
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
