// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The commands of wem-cli, one file each (CommandNew.cpp, ...); main.cpp lists them.

#include "CliSupport.h"
#include "Command.h"

namespace wem::cli {

extern const Command kNewCommand;
extern const Command kBlankCommand;
extern const Command kCopyCommand;
extern const Command kResolveCommand;
extern const Command kCheckCommand;
extern const Command kNextCommand;
extern const Command kReportCommand;
extern const Command kPasteCommand;
extern const Command kProvinceAtCommand;
extern const Command kMapCheckCommand;
#ifdef WEM_CLI_RENDER
extern const Command kRenderCommand;
extern const Command kAnimateCommand;

// The runs of render and animate. Drawing needs Qt's GUI libraries, which the other
// commands must not load: wem-cli's own (DrawingLauncher.cpp) start the drawing program
// wem-cli-draw with the same command, and that program's (drawing/) draw.
int RunRender(const Invocation& invocation);
int RunAnimate(const Invocation& invocation);
#endif

} // namespace wem::cli
