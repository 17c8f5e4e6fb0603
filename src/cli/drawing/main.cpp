// SPDX-License-Identifier: GPL-3.0-or-later
// wem-cli-draw: the commands of wem-cli that draw the map. wem-cli starts it for render and
// animate, so that its other commands run without Qt's GUI libraries.

#include "CommandLine.h"
#include "Commands.h"

namespace {

const wem::cli::Command* const kCommands[] = {&wem::cli::kRenderCommand,
                                              &wem::cli::kAnimateCommand};

} // namespace

int main(int argc, char** argv) {
    return wem::cli::RunCommandLine(argc, argv, kCommands);
}
