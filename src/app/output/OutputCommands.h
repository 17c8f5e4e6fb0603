// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The commands that put the open game out: Print, Export text, Export bitmap and Export
// animation of the File menu, Copy text and Copy map of the Edit menu. They work on what
// the map picture shows and the situation as it stands; the window places their items.

#include "game/ViewOptions.h"

#include <QObject>
#include <functional>

class QAction;
class QWidget;

namespace wem::app {

class GameDocument;
class MapPicture;

class OutputCommands : public QObject {
    Q_OBJECT
public:
    // Their dialogs open over `window`.
    OutputCommands(const GameDocument& document, const MapPicture& picMap,
                   std::function<ViewOptions()> options, QWidget* window);

    QAction* printAction() const { return mnuFilePrint; }
    QAction* exportTextAction() const { return mnuFileExportText; }
    QAction* exportBitmapAction() const { return mnuFileExportBMP; }
    QAction* exportAnimationAction() const { return mnuFileExportAnimation; }
    QAction* copyTextAction() const { return mnuEditCopyText; }
    QAction* copyMapAction() const { return mnuEditCopyMap; }

private:
    void createActions();
    void connectActions();

    const GameDocument& m_document;
    const MapPicture& picMap;
    std::function<ViewOptions()> m_options;
    QWidget* m_window;
    QAction* mnuFilePrint;
    QAction* mnuFileExportText;
    QAction* mnuFileExportBMP;
    QAction* mnuFileExportAnimation;
    QAction* mnuEditCopyText;
    QAction* mnuEditCopyMap;
};

} // namespace wem::app
