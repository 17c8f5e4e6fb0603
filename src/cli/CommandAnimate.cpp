// SPDX-License-Identifier: GPL-3.0-or-later
#include "Commands.h"
#include "DrawingOptions.h"

namespace wem::cli {

const Command kAnimateCommand = {
    .name = "animate",
    .operands = "IN OUT",
    .summary = "Animates IN's finished season into OUT, a .webp or .png (.apng) file.",
    .options = {kStyleOption, kCentreCountOption, kBordersOption},
    .run = RunAnimate,
};

} // namespace wem::cli
