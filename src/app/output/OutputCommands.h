// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The commands that put the open game out: Print, Export text, Export bitmap and Export
// animation of the File menu, Copy text and Copy map of the Edit menu. They work on what
// the map picture shows and the situation as it stands; the window places their items.

#include "game/ViewOptions.h"

#include <QObject>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QWidget;

namespace wem {
struct SeasonExplanation;
}

namespace wem::app {

class CommandFileChooser;
class GameDocument;
class MapPicture;
class PrinterChooser;

class OutputCommands : public QObject {
    Q_OBJECT
public:
    // Their dialogs open over `window`.
    OutputCommands(const GameDocument& document, const MapPicture& picMap,
                   std::function<ViewOptions()> options, QWidget* window);
    ~OutputCommands() override;

    // Tests choose in place of the user; by default the export and printer dialogs do.
    void setChoosers(CommandFileChooser* files, PrinterChooser* printer);
    // The sentences Export text carries, none when they are not shown under every line.
    void setReasons(std::function<const SeasonExplanation*()> reasons) {
        m_reasons = std::move(reasons);
    }

    QAction* printAction() const { return mnuFilePrint; }
    QAction* exportTextAction() const { return mnuFileExportText; }
    QAction* exportBitmapAction() const { return mnuFileExportBMP; }
    QAction* exportAnimationAction() const { return mnuFileExportAnimation; }
    QAction* copyTextAction() const { return mnuEditCopyText; }
    QAction* copyMapAction() const { return mnuEditCopyMap; }

signals:
    // An export wrote `what` ("the report", "the map", "the animation") to the file.
    void written(const QString& what, const QString& path);

private:
    void createActions();
    void connectActions();
    void sayWritten(const QString& what, const std::optional<QString>& path);

    const GameDocument& m_document;
    const MapPicture& picMap;
    std::function<ViewOptions()> m_options;
    std::function<const SeasonExplanation*()> m_reasons = [] { return nullptr; };
    QWidget* m_window;
    std::unique_ptr<CommandFileChooser> m_commandDialogs;
    std::unique_ptr<PrinterChooser> m_printDialog;
    CommandFileChooser* m_files;
    PrinterChooser* m_printer;
    QAction* mnuFilePrint;
    QAction* mnuFileExportText;
    QAction* mnuFileExportBMP;
    QAction* mnuFileExportAnimation;
    QAction* mnuEditCopyText;
    QAction* mnuEditCopyMap;
};

} // namespace wem::app
