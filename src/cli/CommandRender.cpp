// SPDX-License-Identifier: GPL-3.0-or-later
#include "Commands.h"
#include "DrawingOptions.h"

namespace wem::cli {

const Command kRenderCommand = {
    .name = "render",
    .operands = "IN OUT",
    .summary = "Draws IN's map as the window shows it into OUT, a .png or .bmp file.",
    .options = {kStyleOption, kCentreCountOption, kOwnersOption, kBordersOption},
    .run = RunRender,
};

} // namespace wem::cli
