// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/Questions.h"

namespace wem {

// Lets every check pass and shows nothing: for resolutions made again on a copy, which
// the user already let through.
class YesToEverything : public Questions {
public:
    bool askYesNo(const std::string&, Icon) override { return true; }
    std::string askYesNoAll(const std::string&) override { return "Yes to all"; }
    void tell(const std::string&, Icon) override {}
    std::string inputBox(const std::string&, const std::string&) override { return ""; }
};

} // namespace wem
