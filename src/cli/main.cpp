// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"
#include "Commands.h"

namespace {

const wem::cli::Command* const kCommands[] = {
    &wem::cli::kNewCommand,      &wem::cli::kBlankCommand,   &wem::cli::kCopyCommand,
    &wem::cli::kResolveCommand,  &wem::cli::kCheckCommand,   &wem::cli::kNextCommand,
    &wem::cli::kReportCommand,   &wem::cli::kPasteCommand,   &wem::cli::kProvinceAtCommand,
    &wem::cli::kMapCheckCommand,
#ifdef WEM_CLI_RENDER
    &wem::cli::kRenderCommand,   &wem::cli::kAnimateCommand,
#endif
};

} // namespace

int main(int argc, char** argv) {
    return wem::cli::RunCommandLine(argc, argv, kCommands);
}
