// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/WindowCaption.h"

#include "model/Game.h"

namespace wem {

std::string WindowCaption(const std::string& title) {
    if (title == kDefaultTitle) {
        return kVersionText;
    }
    return std::string(kVersionText) + " " + title;
}

} // namespace wem
