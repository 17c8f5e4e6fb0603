#pragma once

// Copy text and Export text: the season report on the clipboard and in a text file that
// is then opened in the desktop's text editor.

#include "game/Questions.h"
#include "model/Game.h"

#include <QString>
#include <functional>

class QWidget;

namespace wem::app {

class CommandFileChooser;

// The temporary file of Copy text, in the working folder; it stays after the copy.
inline constexpr const char* kCopyTextFile = "wem_text.tmp";

// Writes the report to wem_text.tmp, reads it back and puts it on the clipboard, every
// line ended by CR LF. A file that cannot be written or read is reported and the clipboard
// keeps what it had.
void CopyText(const Game& game, Questions& questions);

// Opens the file in the desktop's text editor; false when the editor cannot be started.
using EditorStarter = std::function<bool(const QString& path)>;

// Hands the file to the desktop's program for text files (QDesktopServices); false when
// the desktop has none or it cannot be started.
bool OpenInTextEditor(const QString& path);

// Asks for a file (proposing "s05.txt" after Spring 1905), writes the report to it and
// opens it in the editor. Cancel does nothing; a failure to write or to start the editor
// is reported (the written file stays).
void ExportText(const Game& game, Questions& questions, CommandFileChooser& chooser,
                QWidget* parent, const EditorStarter& startEditor);

} // namespace wem::app
