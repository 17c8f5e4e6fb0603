// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/OutputCommands.h"

#include "document/GameDocument.h"
#include "export/AnimationExport.h"
#include "export/BitmapExport.h"
#include "game/CommandFileDialogs.h"
#include "game/Printing.h"
#include "map/MapPicture.h"
#include "report/TextOutput.h"
#include "window/ToolbarIcons.h"

#include <QAction>
#include <random>

namespace wem::app {

namespace {

QAction* makeAction(QObject* parent, const char* name, const QString& caption) {
    auto* action = new QAction(caption, parent);
    action->setObjectName(QLatin1String(name));
    return action;
}

} // namespace

OutputCommands::OutputCommands(const GameDocument& document, const MapPicture& picMap,
                               std::function<ViewOptions()> options, QWidget* window)
    : QObject(window), m_document(document), picMap(picMap), m_options(std::move(options)),
      m_window(window), m_commandDialogs(std::make_unique<CommandFileDialogs>()),
      m_printDialog(std::make_unique<PrintDialogChooser>()), m_files(m_commandDialogs.get()),
      m_printer(m_printDialog.get()) {
    createActions();
    connectActions();
}

OutputCommands::~OutputCommands() = default;

void OutputCommands::setChoosers(CommandFileChooser* files, PrinterChooser* printer) {
    m_files = files != nullptr ? files : m_commandDialogs.get();
    m_printer = printer != nullptr ? printer : m_printDialog.get();
}

void OutputCommands::createActions() {
    mnuFilePrint = makeAction(this, "mnuFilePrint", tr("&Print"));
    mnuFilePrint->setShortcut(QKeySequence::Print);
    mnuFileExportText = makeAction(this, "mnuFileExportText", tr("Export &text"));
    mnuFileExportText->setIcon(MakeToolbarIcon(ToolbarIcon::ExportText));
    mnuFileExportText->setToolTip(tr("Export text"));
    mnuFileExportBMP = makeAction(this, "mnuFileExportBMP", tr("Export &bitmap"));
    mnuFileExportAnimation = makeAction(this, "mnuFileExportAnimation", tr("Export an&imation"));
    mnuFileExportAnimation->setStatusTip(tr("Write the season's animation to a WebP or PNG file"));
    mnuEditCopyText = makeAction(this, "mnuEditCopyText", tr("Copy &text"));
    mnuEditCopyMap = makeAction(this, "mnuEditCopyMap", tr("&Copy map"));
}

void OutputCommands::connectActions() {
    const Game& game = m_document.game();
    connect(mnuFileExportAnimation, &QAction::triggered, this, [this, &game] {
        sayWritten(tr("the animation"),
                   ExportAnimation(game, m_options(), m_document.programFolder(),
                                   SeededUniformRandom(std::random_device{}()),
                                   m_document.questions(), *m_files, m_window));
    });
    connect(mnuFilePrint, &QAction::triggered, this, [this, &game] {
        PrintCommand(m_window, picMap.image(), game, m_document.questions(), *m_printer);
    });
    connect(mnuFileExportText, &QAction::triggered, this, [this, &game] {
        sayWritten(tr("the report"), ExportText(game, m_document.questions(), *m_files, m_window,
                                                OpenInTextEditor, m_reasons()));
    });
    connect(mnuFileExportBMP, &QAction::triggered, this, [this, &game] {
        sayWritten(tr("the map"),
                   ExportBitmap({picMap.image(), game, m_options(), m_document.programFolder()},
                                m_document.questions(), *m_files, ChooseResolution, m_window));
    });
    connect(mnuEditCopyText, &QAction::triggered, this, [&game] { CopyText(game); });
    connect(mnuEditCopyMap, &QAction::triggered, this, [this] { CopyMap(picMap.image()); });
}

void OutputCommands::sayWritten(const QString& what, const std::optional<QString>& path) {
    if (path) {
        emit written(what, *path);
    }
}

} // namespace wem::app
