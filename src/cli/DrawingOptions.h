// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The map options of the commands that draw the map (render, animate).

#include "Command.h"

namespace wem::cli {

inline constexpr Option kStyleOption = {"--style", "colour3d|colour|grey|bw",
                                        "the map style (default colour3d)"};
inline constexpr Option kCentreCountOption = {
    "--centre-count", nullptr, "as Show centre count: a key of the centres each owns"};
inline constexpr Option kBordersOption = {"--borders", nullptr, "as Colour borders by owner"};
inline constexpr Option kOwnersOption = {"--owners", nullptr,
                                         "as Show centre owners: each centre's owner on a plate"};

} // namespace wem::cli
