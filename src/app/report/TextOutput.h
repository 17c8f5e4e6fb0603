// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Copy text and Export text: the season report on the clipboard and in a file that is
// then opened in the desktop's text editor. Export text writes the plain text, or the same
// report as Markdown or HTML when the file's name ends in .md or .html.

#include "game/Questions.h"
#include "model/Game.h"
#include "report/WebReport.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace wem::app {

class CommandFileChooser;

// Text files, Markdown files, HTML files, then all files.
QStringList ReportFileFilters();

// Markdown for a name ending in .md or .markdown, HTML for .html or .htm (in any letter
// case), otherwise the text.
ReportFormat ReportFormatFor(const QString& path);

// Puts the report on the clipboard, every line ended by CR LF; no file is written.
void CopyText(const Game& game);

// Opens the file in the desktop's text editor; false when the editor cannot be started.
using EditorStarter = std::function<bool(const QString& path)>;

// Hands the file to the desktop's program for text files (QDesktopServices); false when
// the desktop has none or it cannot be started.
bool OpenInTextEditor(const QString& path);

// Asks for a file (proposing "s05.txt" after Spring 1905), writes the report to it in the
// format its name asks for and opens it in the editor. Cancel does nothing; a failure to
// write or to start the editor is reported (the written file stays). With an explanation,
// Markdown and HTML carry each line's sentences under it; the text never does. The file
// written, if any.
std::optional<QString> ExportText(const Game& game, Questions& questions,
                                  CommandFileChooser& chooser, QWidget* parent,
                                  const EditorStarter& startEditor,
                                  const SeasonExplanation* explanation = nullptr);

} // namespace wem::app
