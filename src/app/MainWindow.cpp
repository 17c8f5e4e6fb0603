// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindow.h"

#include "animation/AnimationPlayer.h"
#include "editors/PositionEditors.h"
#include "editors/UnitColoursDialog.h"
#include "export/AnimationExport.h"
#include "export/BitmapExport.h"
#include "game/AboutBox.h"
#include "game/CommandFileDialogs.h"
#include "game/DialogFolder.h"
#include "game/FileDialogs.h"
#include "game/GameFile.h"
#include "game/HelpFile.h"
#include "game/HelpWindow.h"
#include "game/NamesDialog.h"
#include "game/Printing.h"
#include "game/ProposedFileName.h"
#include "game/RecentFiles.h"
#include "game/SeasonControl.h"
#include "game/SeasonDialog.h"
#include "game/SeasonFinishedPanel.h"
#include "game/SettingsFile.h"
#include "game/StartPosition.h"
#include "game/UnresolvedLines.h"
#include "game/WindowCaption.h"
#include "game/WindowQuestions.h"
#include "map/DragSymbol.h"
#include "map/MapInteraction.h"
#include "map/MapPicture.h"
#include "map/MapView.h"
#include "map/PointerOutline.h"
#include "model/BmpHeader.h"
#include "model/ItemFormat.h"
#include "model/MapDefinition.h"
#include "model/TextFile.h"
#include "ordermarks/OrderMarksOverlay.h"
#include "orders/OrderExchange.h"
#include "orders/OrdersPanel.h"
#include "orders/PasteCommand.h"
#include "orders/RepairCommand.h"
#include "phases/AdjustmentsPanel.h"
#include "phases/RetreatsPanel.h"
#include "recovery/RecoveryKeeper.h"
#include "recovery/RecoveryOffer.h"
#include "report/TextOutput.h"
#include "results/ReasonsOverlay.h"
#include "results/ResultPlacesOverlay.h"
#include "results/ResultsModel.h"
#include "results/ResultsPane.h"
#include "rules/RulesDisagreements.h"
#include "rules/RulesMenu.h"
#include "status/StatusLine.h"
#include "status/StatusTexts.h"
#include "undo/UndoHistory.h"
#include "undo/UndoKeys.h"
#include "view/CentrePictures.h"
#include "view/Fonts.h"
#include "view/RedrawMap.h"
#include "window/PanelArea.h"
#include "window/WindowFitter.h"
#include "window/WindowSettings.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>
#include <cmath>
#include <random>

namespace wem::app {

namespace {

constexpr int kPanelWidth = 330;
// The panels' pictures keep their size whatever they show, so the panels keep theirs.
constexpr QSize kOwnersPicture(kPanelWidth - 30, 420);
constexpr QSize kCountsPicture(kPanelWidth - 30, 150);
// The window's own setting: the Results pane's sentences under every line.
const QString kReasonsUnderEveryLineKey = QStringLiteral("Results/reasonsUnderEveryLine");

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

QLabel* hint(const QString& text) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

} // namespace

MainWindow::MainWindow(QString programFolder, QWidget* parent)
    : QMainWindow(parent), m_programFolder(std::move(programFolder)),
      m_settingsFile(SettingsFilePath(m_programFolder, false)), m_layers(m_programFolder),
      m_windowQuestions(std::make_unique<WindowQuestions>(this)),
      m_fileDialogs(std::make_unique<GameFileDialogs>()),
      m_commandDialogs(std::make_unique<CommandFileDialogs>()),
      m_printDialog(std::make_unique<PrintDialogChooser>()), m_questions(m_windowQuestions.get()),
      m_fileChooser(m_fileDialogs.get()), m_commandFileChooser(m_commandDialogs.get()),
      m_printerChooser(m_printDialog.get()),
      m_dialogEditors(std::make_unique<DialogEditors>(
          m_game, [this] { return viewOptions().style; }, this)),
      m_positionEditors(m_dialogEditors.get()),
      m_history(new UndoHistory(
          [this] { return currentMoment(); },
          [this](const SituationState& moment, bool withFile) { restoreMoment(moment, withFile); },
          this)),
      m_undoKeys(new UndoKeys(this)),
      m_recovery(new RecoveryKeeper(
          m_game, [this] { return m_history->current(); },
          [this](const SituationState& moment) {
              return situationUnsaved(moment.situation) || !moment.retreatLines.empty() ||
                     !moment.adjustmentLines.empty();
          },
          [this]() -> Questions& { return *m_questions; }, this)) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QString::fromLatin1(kVersionText));
    connect(m_history, &UndoHistory::changed, m_recovery, &RecoveryKeeper::workChanged);
    createActions();
    createRecentFiles();
    createMenus();
    createToolBar();
    createPanels();
    createOutputCommands();
    createRulesChoice();
}

MainWindow::~MainWindow() = default;

void MainWindow::setQuestions(Questions* questions) {
    m_questions = questions != nullptr ? questions : m_windowQuestions.get();
}

void MainWindow::setFileChooser(FileChooser* chooser) {
    m_fileChooser = chooser != nullptr ? chooser : m_fileDialogs.get();
}

void MainWindow::setOutputChoosers(CommandFileChooser* files, PrinterChooser* printer) {
    m_commandFileChooser = files != nullptr ? files : m_commandDialogs.get();
    m_printerChooser = printer != nullptr ? printer : m_printDialog.get();
}

void MainWindow::setRecoveryFolder(const QString& folder) {
    m_recovery->setFolder(folder);
}

void MainWindow::setPositionEditors(PositionEditors* editors) {
    m_positionEditors = editors != nullptr ? editors : m_dialogEditors.get();
    m_mapInteraction->setEditors(*m_positionEditors);
}

QAction* MainWindow::addMenuAction(QMenu* menu, const char* name, const QString& caption,
                                   bool checkable) {
    auto* action = new QAction(caption, this);
    action->setObjectName(QLatin1String(name));
    action->setCheckable(checkable);
    menu->addAction(action);
    return action;
}

void MainWindow::createActions() {
    mnuFile = new QMenu(tr("&File"), this);
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuFileBlank = addMenuAction(mnuFile, "mnuFileBlank", tr("B&lank"));
    mnuFileBlank->setStatusTip(tr("An empty board; every home centre owned by its country"));
    mnuFileNew = addMenuAction(mnuFile, "mnuFileNew", tr("&New"));
    mnuFileNew->setShortcut(QKeySequence::New);
    mnuFileNew->setStatusTip(tr("The starting position"));
    mnuFileOpen = addMenuAction(mnuFile, "mnuFileOpen", tr("&Open"));
    mnuFileOpen->setShortcut(QKeySequence::Open);
    mnuFileOpen->setStatusTip(tr("Open a game file"));
    mnuFileOpen->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    mnuFileOpen->setToolTip(tr("Open"));
    mnuFileSave = addMenuAction(mnuFile, "mnuFileSave", tr("&Save"));
    mnuFileSave->setShortcut(QKeySequence::Save);
    mnuFileSave->setStatusTip(tr("Save the game to its file"));
    mnuFileSave->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    mnuFileSave->setToolTip(tr("Save"));
    mnuFileSaveAs = addMenuAction(mnuFile, "mnuFileSaveAs", tr("Save &As"));
    mnuFileSaveAs->setShortcut(QKeySequence::SaveAs);
    mnuFileSaveAs->setStatusTip(tr("Save the game to a new file"));
    mnuFile->addSeparator();
    mnuFilePrint = addMenuAction(mnuFile, "mnuFilePrint", tr("&Print"));
    mnuFilePrint->setShortcut(QKeySequence::Print);
    mnuFile->addSeparator();
    mnuFileExportText = addMenuAction(mnuFile, "mnuFileExportText", tr("Export &text"));
    mnuFileExportText->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    mnuFileExportText->setToolTip(tr("Export text"));
    mnuFileExportBMP = addMenuAction(mnuFile, "mnuFileExportBMP", tr("Export &bitmap"));
    mnuFile->addSeparator();
    mnuFileAnimateMove = addMenuAction(mnuFile, "mnuFileAnimateMove", tr("Animate &move"));
    mnuFileExportAnimation =
        addMenuAction(mnuFile, "mnuFileExportAnimation", tr("Export an&imation"));
    mnuFileExportAnimation->setStatusTip(tr("Write the season's animation to a WebP or PNG file"));
    mnuFileAnimate = addMenuAction(mnuFile, "mnuFileAnimate", tr("Animate &game"));
    mnuFile->addSeparator();
    mnuFileExit = addMenuAction(mnuFile, "mnuFileExit", tr("E&xit"));
    mnuFileExit->setStatusTip(tr("End the program without saving the settings"));
    // Ctrl+Q closes the window as its close box does, which saves the settings.
    auto* quitShortcut = new QAction(this);
    quitShortcut->setObjectName(QStringLiteral("quitShortcut"));
    quitShortcut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(quitShortcut, &QAction::triggered, this, &QWidget::close);
    addAction(quitShortcut);

    mnuEdit = new QMenu(tr("&Edit"), this);
    mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    createUndoActions();
    mnuEditCopyText = addMenuAction(mnuEdit, "mnuEditCopyText", tr("Copy &text"));
    mnuEditCopyMap = addMenuAction(mnuEdit, "mnuEditCopyMap", tr("&Copy map"));

    mnuGame = new QMenu(tr("&Game"), this);
    mnuGame->setObjectName(QStringLiteral("mnuGame"));
    mnuGameEnterOrders = addMenuAction(mnuGame, "mnuGameEnterOrders", tr("Enter &orders"), true);
    mnuGameEnterRetreats =
        addMenuAction(mnuGame, "mnuGameEnterRetreats", tr("Enter &retreats"), true);
    mnuGameEnterAdjustments =
        addMenuAction(mnuGame, "mnuGameEnterAdjustments", tr("Enter &adjustments"), true);
    mnuGameSeasonFinished =
        addMenuAction(mnuGame, "mnuGameSeasonFinished", tr("Season &finished"), true);
    mnuGame->addSeparator();
    mnuGameEditUnits = addMenuAction(mnuGame, "mnuGameEditUnits", tr("Edit &units"), true);
    mnuGameEditProvinces =
        addMenuAction(mnuGame, "mnuGameEditProvinces", tr("Edit &provinces"), true);
    mnuGameEditSeason = addMenuAction(mnuGame, "mnuGameEditSeason", tr("Edit &season"), true);
    mnuGameEditTitle = addMenuAction(mnuGame, "mnuGameEditTitle", tr("Edit &title"));
    mnuGameEditNames = addMenuAction(mnuGame, "mnuGameEditNames", tr("Edit &names"));

    mnuMap = new QMenu(tr("&Map"), this);
    mnuMap->setObjectName(QStringLiteral("mnuMap"));
    m_mapStyles = new QActionGroup(this);
    m_mapStyles->setExclusive(true);
    mnuMapColour3D = addMenuAction(mnuMap, "mnuMapColour3D", tr("Colour &3D"), true);
    mnuMapColour = addMenuAction(mnuMap, "mnuMapColour", tr("&Colour"), true);
    mnuMapGrey = addMenuAction(mnuMap, "mnuMapGrey", tr("&Grey"), true);
    mnuMapBlackWhite = addMenuAction(mnuMap, "mnuMapBlackWhite", tr("&Black/white"), true);
    for (QAction* style : {mnuMapColour3D, mnuMapColour, mnuMapGrey, mnuMapBlackWhite}) {
        m_mapStyles->addAction(style);
    }
    mnuMapColour3D->setChecked(true);
    mnuMap->addSeparator();
    mnuShowCentreCount =
        addMenuAction(mnuMap, "mnuShowCentreCount", tr("Show ce&ntre count"), true);
    mnuMapColourBordersByOwner =
        addMenuAction(mnuMap, "mnuMapColourBordersByOwner", tr("&Colour borders by owner"), true);
    mnuShowCentreOwners =
        addMenuAction(mnuMap, "mnuShowCentreOwners", tr("Show centre &owners"), true);
    mnuMapViewOnly = addMenuAction(mnuMap, "mnuMapViewOnly", tr("&View only"), true);
    mnuMap->addSeparator();
    mnuMapUnitColours = addMenuAction(mnuMap, "mnuMapUnitColours", tr("Unit colours"));
    mnuMap->addSeparator();
    createZoomActions();

    mnuView = new QMenu(tr("&View"), this);
    mnuView->setObjectName(QStringLiteral("mnuView"));

    mnuHelp = new QMenu(tr("&Help"), this);
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelpOption.append(addMenuAction(mnuHelp, "mnuHelpOption", QStringLiteral("mnuHelpOption")));

    connect(mnuFileBlank, &QAction::triggered, this, &MainWindow::mnuFileBlank_Click);
    connect(mnuFileNew, &QAction::triggered, this, &MainWindow::mnuFileNew_Click);
    connect(mnuFileOpen, &QAction::triggered, this, &MainWindow::mnuFileOpen_Click);
    connect(mnuFileSave, &QAction::triggered, this, &MainWindow::mnuFileSave_Click);
    connect(mnuFileSaveAs, &QAction::triggered, this, &MainWindow::mnuFileSaveAs_Click);
    connect(mnuFileExit, &QAction::triggered, this, &MainWindow::mnuFileExit_Click);
    connect(mnuMapUnitColours, &QAction::triggered, this, &MainWindow::mnuMapUnitColours_Click);
    // Showing the retreat or adjustment panel again empties its list: a step.
    for (QAction* stage : {mnuGameEnterOrders, mnuGameEnterRetreats, mnuGameEnterAdjustments,
                           mnuGameSeasonFinished}) {
        connect(stage, &QAction::triggered, this, [this, stage] {
            SetStageMenus();
            RefreshPanels();
            situationChanged(stage->text().remove(QLatin1Char('&')));
        });
    }
    connect(mnuGameEditUnits, &QAction::triggered, this, &MainWindow::mnuGameEditUnits_Click);
    connect(mnuGameEditProvinces, &QAction::triggered, this,
            &MainWindow::mnuGameEditProvinces_Click);
    connect(mnuGameEditSeason, &QAction::triggered, this, &MainWindow::mnuGameEditSeason_Click);
    connect(mnuGameEditTitle, &QAction::triggered, this, &MainWindow::mnuGameEditTitle_Click);
    connect(mnuGameEditNames, &QAction::triggered, this, &MainWindow::mnuGameEditNames_Click);
    for (QAction* option :
         {mnuMapColour3D, mnuMapColour, mnuMapGrey, mnuMapBlackWhite, mnuShowCentreCount,
          mnuMapColourBordersByOwner, mnuShowCentreOwners, mnuMapViewOnly}) {
        connect(option, &QAction::triggered, this, &MainWindow::RedrawMap);
    }
    connect(mnuHelpOption.front(), &QAction::triggered, this, [this] { mnuHelpOption_Click(0); });
}

// Edit > Undo and Redo name the step they take back or make again ("Undo Resolve").
void MainWindow::createUndoActions() {
    mnuEditUndo = m_history->stack()->createUndoAction(this, tr("&Undo"));
    mnuEditUndo->setObjectName(QStringLiteral("mnuEditUndo"));
    mnuEditUndo->setShortcut(QKeySequence::Undo);
    mnuEditUndo->setStatusTip(tr("Take back the last change of the situation"));
    mnuEditUndo->setIcon(
        QIcon::fromTheme(QStringLiteral("edit-undo"), style()->standardIcon(QStyle::SP_ArrowBack)));
    mnuEditRedo = m_history->stack()->createRedoAction(this, tr("&Redo"));
    mnuEditRedo->setObjectName(QStringLiteral("mnuEditRedo"));
    mnuEditRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    mnuEditRedo->setStatusTip(tr("Make the change taken back again"));
    mnuEditRedo->setIcon(QIcon::fromTheme(QStringLiteral("edit-redo"),
                                          style()->standardIcon(QStyle::SP_ArrowForward)));
    mnuEdit->addAction(mnuEditUndo);
    mnuEdit->addAction(mnuEditRedo);
    mnuEdit->addSeparator();
}

// File > Open recent, below Open. A chosen game replaces the situation as Open does.
void MainWindow::createRecentFiles() {
    auto* menu = new QMenu(tr("Open &recent"), this);
    mnuFile->insertMenu(mnuFileSave, menu);
    m_recentFiles = new RecentFiles(
        *menu, [this]() -> Questions& { return *m_questions; }, this);
    connect(m_recentFiles, &RecentFiles::openRequested, this, [this](const QString& path) {
        if (maybeSave()) {
            OpenGameFile(path);
        }
    });
}

// Fit to window is checked while the map follows the window's size; the other three set a
// zoom factor and end it.
void MainWindow::createZoomActions() {
    mnuMapFitToWindow = addMenuAction(mnuMap, "mnuMapFitToWindow", tr("&Fit to window"), true);
    mnuMapFitToWindow->setStatusTip(tr("Scale the map to the window"));
    mnuMapActualSize = addMenuAction(mnuMap, "mnuMapActualSize", tr("&Actual size"));
    mnuMapActualSize->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    mnuMapActualSize->setStatusTip(tr("Show the map at its own size"));
    mnuMapZoomIn = addMenuAction(mnuMap, "mnuMapZoomIn", tr("Zoom &in"));
    mnuMapZoomIn->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence::ZoomIn});
    mnuMapZoomIn->setStatusTip(tr("Show the map larger"));
    mnuMapZoomOut = addMenuAction(mnuMap, "mnuMapZoomOut", tr("Zoom o&ut"));
    mnuMapZoomOut->setShortcut(QKeySequence::ZoomOut);
    mnuMapZoomOut->setStatusTip(tr("Show the map smaller"));
}

void MainWindow::connectZoomActions() {
    connect(mnuMapFitToWindow, &QAction::triggered, m_mapView, &MapView::setFitToWindow);
    connect(mnuMapActualSize, &QAction::triggered, m_mapView, &MapView::actualSize);
    connect(mnuMapZoomIn, &QAction::triggered, m_mapView, &MapView::zoomIn);
    connect(mnuMapZoomOut, &QAction::triggered, m_mapView, &MapView::zoomOut);
    connect(m_mapView, &MapView::zoomChanged, this, [this] {
        mnuMapFitToWindow->setChecked(m_mapView->fitsWindow());
        lblZoom->setText(tr("Zoom %1 %").arg(std::lround(m_mapView->zoom() * 100)));
    });
    connect(m_mapView, &MapView::sharpImageWanted, this, &MainWindow::drawSharpMap);
}

void MainWindow::createMenus() {
    for (QMenu* menu : {mnuFile, mnuEdit, mnuGame, mnuMap, mnuView, mnuHelp}) {
        menuBar()->addMenu(menu);
    }
}

// The three file buttons act through the menu items, so they follow their enabled states.
void MainWindow::createToolBar() {
    QToolBar* toolBar = addToolBar(tr("File"));
    toolBar->setObjectName(QStringLiteral("toolBar"));
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    toolBar->toggleViewAction()->setVisible(false);
    setContextMenuPolicy(Qt::NoContextMenu);

    auto makeButton = [toolBar](const char* name, QAction* action) {
        auto* button = new QToolButton;
        button->setObjectName(QLatin1String(name));
        button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        toolBar->addWidget(button);
        return button;
    };
    butFileOpen = makeButton("butFileOpen", mnuFileOpen);
    butFileSave = makeButton("butFileSave", mnuFileSave);
    butFileExportText = makeButton("butFileExportText", mnuFileExportText);
    butEditUndo = makeButton("butEditUndo", mnuEditUndo);
    butEditRedo = makeButton("butEditRedo", mnuEditRedo);
    toolBar->addSeparator();
    lblFileName = new QLabel;
    lblFileName->setObjectName(QStringLiteral("lblFileName"));
    toolBar->addWidget(lblFileName);
}

// All panels share one place beside the map; only the checked ones are visible.
void MainWindow::createPanels() {
    picMap = new MapPicture;
    m_mapView = new MapView(picMap);

    createStagePanels();

    fraSeasonFinished = new SeasonFinishedPanel;
    connect(fraSeasonFinished->nextSeasonButton(), &QPushButton::clicked, this,
            &MainWindow::butNextSeason_Click);

    fraEditUnits = new QGroupBox(tr("Edit Units"));
    fraEditUnits->setObjectName(QStringLiteral("fraEditUnits"));
    auto* unitsLayout = new QVBoxLayout(fraEditUnits);
    unitsLayout->addWidget(hint(tr("Left click and drag to move units.")));
    unitsLayout->addWidget(hint(tr("Right click to create/delete units or change properties.")));

    fraEditProvinces = new QGroupBox(tr("Edit Provinces"));
    fraEditProvinces->setObjectName(QStringLiteral("fraEditProvinces"));
    picOwners = new QLabel;
    picOwners->setObjectName(QStringLiteral("picOwners"));
    picOwners->setFixedSize(kOwnersPicture);
    auto* provincesLayout = new QVBoxLayout(fraEditProvinces);
    provincesLayout->addWidget(picOwners);
    provincesLayout->addWidget(hint(tr("Click map to change properties of province. "
                                       "(Ownership and whether open for retreat).")));

    m_panelPlace = new QWidget;
    m_panelPlace->setObjectName(QStringLiteral("shpLocation"));
    m_panelPlace->setFixedWidth(kPanelWidth);
    auto* panels = new QVBoxLayout(m_panelPlace);
    panels->setContentsMargins(4, 0, 4, 0);
    for (QWidget* panel :
         {static_cast<QWidget*>(fraOrders), static_cast<QWidget*>(fraRetreats),
          static_cast<QWidget*>(fraAdjustments), static_cast<QWidget*>(fraSeasonFinished),
          static_cast<QWidget*>(fraEditUnits), static_cast<QWidget*>(fraEditProvinces)}) {
        panel->setVisible(false);
        panels->addWidget(panel);
    }
    panels->addStretch();

    m_panelArea = new PanelArea(m_panelPlace);

    auto* central = new QWidget;
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_mapView, 1);
    layout->addWidget(m_panelArea);
    setCentralWidget(central);

    m_status = new StatusLine(*statusBar());
    lblZoom = new QLabel;
    lblZoom->setObjectName(QStringLiteral("lblZoom"));
    statusBar()->addPermanentWidget(lblZoom);
    createResultsPane();
    createMapOverlays();
    connectStatusLine();
    m_fitter = new WindowFitter(*this, *m_mapView, *m_panelArea, lblFileName->sizeHint().height());
    connectZoomActions();
}

// The rules in force go to the three panels that resolve and show at the right of the
// status bar.
void MainWindow::createRulesChoice() {
    mnuGame->addSeparator();
    m_rulesMenu = new RulesMenu(mnuGame, this);
    lblRules = new QLabel;
    lblRules->setObjectName(QStringLiteral("lblRules"));
    statusBar()->addPermanentWidget(lblRules);
    const auto apply = [this](Rules rules) {
        for (OrderLinesPanel* panel :
             {static_cast<OrderLinesPanel*>(fraOrders), static_cast<OrderLinesPanel*>(fraRetreats),
              static_cast<OrderLinesPanel*>(fraAdjustments)}) {
            panel->setRules(rules);
        }
        lblRules->setText(RulesMenu::titleOf(rules));
        m_results->setRules(rules);
        m_results->showSituation(m_game);
    };
    connect(m_rulesMenu, &RulesMenu::rulesChanged, this, apply);
    apply(m_rulesMenu->rules());

    connect(fraOrders, &OrdersPanel::movesResolved, this, [this](const Game& beforeResolve) {
        m_disagreements.compare(beforeResolve, m_game, m_rulesMenu->rules());
    });
    m_results->setMarker(
        [this](const ResultLine& line) { return m_disagreements.markOf(line, m_game); },
        [this] { return m_disagreements.legend(); });
}

// View > Results shows or hides the pane; it is shown at the first start.
void MainWindow::createResultsPane() {
    m_results = new ResultsPane(this);
    addDockWidget(Qt::RightDockWidgetArea, m_results);
    QAction* shown = m_results->toggleViewAction();
    shown->setObjectName(QStringLiteral("mnuViewResults"));
    shown->setText(tr("&Results"));
    shown->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    shown->setStatusTip(tr("Show or hide the season's results"));
    mnuView->addAction(shown);
    new ResultPlacesOverlay(*m_results, m_placeShapes, *picMap, this);
    new ReasonsOverlay(*m_results, m_placeShapes, m_game, *picMap, this);
    // The choice of sentences under every line is read at Form_Load with the docks.
    QAction* reasons = m_results->reasonsForEveryLineAction();
    connect(reasons, &QAction::toggled, this,
            [this](bool every) { windowSettings()->setValue(kReasonsUnderEveryLineKey, every); });
}

// Drawn over the map, never into the map: the place a click would pick, the unit being
// dragged, and the entered orders.
void MainWindow::createMapOverlays() {
    m_pointerOutline = new PointerOutline(
        *picMap, *m_mapInteraction, m_placeShapes, [this] { return checkedMapMode(); }, this);
    new DragSymbol(
        m_game, *m_mapInteraction, *picMap, [this] { return viewOptions().style; }, this);
    m_orderMarks = new OrderMarksOverlay(
        m_game, *picMap, {fraOrders, fraRetreats, fraAdjustments},
        [this] { return checkedMapMode(); }, [this] { return viewOptions().style; });
    mnuView->addAction(m_orderMarks->showAction());
    connect(m_history, &UndoHistory::changed, m_orderMarks, &OrderMarksOverlay::refresh);
}

// Lines, clicks and drops that did nothing are explained in the status bar, and the place
// under the pointer is named there.
void MainWindow::connectStatusLine() {
    for (OrderLinesPanel* panel :
         std::initializer_list<OrderLinesPanel*>{fraOrders, fraRetreats, fraAdjustments}) {
        connect(panel, &OrderLinesPanel::notEntered, m_status,
                [this](const QString& example) { m_status->explain(NotEnteredText(example)); });
        connect(panel, &OrderLinesPanel::lineMarked, m_status,
                [this](const QString& line, const QString& verdict) {
                    m_status->explain(MarkedLineText(line, verdict));
                });
        // A resolution starts the next stage, an entered or deleted line mends what the
        // last one did not do: what was explained before is over (an entered line that the
        // checks mark is explained after that).
        connect(panel, &OrderLinesPanel::resolved, m_status, [this] { m_status->explain({}); });
        connect(panel, &OrderLinesPanel::linesChanged, m_status, [this] { m_status->explain({}); });
    }
    connect(fraRetreats, &OrderLinesPanel::linesDropped, m_status,
            [this](int count) { m_status->explain(LinesDroppedText(tr("retreat"), count)); });
    connect(fraAdjustments, &OrderLinesPanel::linesDropped, m_status,
            [this](int count) { m_status->explain(LinesDroppedText(tr("adjustment"), count)); });
    connect(m_mapInteraction, &MapInteraction::clickMissed, m_status,
            [this](MapMode mode, int record) {
                m_status->explain(ClickMissedText(m_game, mode, record));
            });
    connect(m_mapInteraction, &MapInteraction::clickTaken, m_status,
            [this] { m_status->explain({}); });
    for (auto edited : {&MapInteraction::positionChanged, &MapInteraction::provinceEdited}) {
        connect(m_mapInteraction, edited, m_status, [this] { m_status->explain({}); });
    }
    connect(m_mapInteraction, &MapInteraction::fleetCoastChosen, m_status,
            [this](int record) { m_status->explain(FleetCoastText(m_game, record)); });
    connect(m_mapInteraction, &MapInteraction::noDestination, m_status,
            [this](const QString& unit, int record) {
                m_status->explain(NoDestinationText(m_game, unit, record));
            });
    connect(m_mapInteraction, &MapInteraction::dropRefused, m_status, [this](int unit, int record) {
        m_status->explain(DropRefusedText(m_game, unit, record));
    });
    connect(m_pointerOutline, &PointerOutline::placeChanged, m_status,
            [this](int record) { m_status->showPlace(PlaceName(m_game, record)); });
}

// The order, retreat and adjustment panels ask through the window's questions; after a
// resolution the map is redrawn and the next stage's panel shown. Map presses go to them
// or to the position editing.
void MainWindow::createStagePanels() {
    const auto questions = [this]() -> Questions& { return *m_questions; };
    fraOrders = new OrdersPanel(m_game, questions);
    fraRetreats = new RetreatsPanel(m_game, questions);
    fraAdjustments = new AdjustmentsPanel(m_game, questions);
    picAdjustments = fraAdjustments->centreCountsPicture();
    picAdjustments->setFixedSize(kCountsPicture);
    const std::pair<OrderLinesPanel*, QString> resolutions[] = {
        {fraOrders, tr("Resolve")},
        {fraRetreats, tr("Resolve retreats")},
        {fraAdjustments, tr("Resolve adjustments")}};
    for (const auto& [panel, step] : resolutions) {
        connect(panel, &OrderLinesPanel::resolved, this, [this, step] {
            afterSituationChange();
            situationChanged(step);
        });
        connect(panel, &OrderLinesPanel::resolutionStopped, m_history,
                &UndoHistory::takeWithoutStep);
        connect(panel, &OrderLinesPanel::linesChanged, this, &MainWindow::situationChanged);
        m_undoKeys->watch(panel->lineBox());
    }
    connect(fraOrders, &OrdersPanel::helpRequested, this, &MainWindow::showHelp);
    connect(fraRetreats, &RetreatsPanel::helpRequested, this, &MainWindow::showHelp);
    connect(fraAdjustments, &AdjustmentsPanel::helpRequested, this, &MainWindow::showHelp);

    m_mapInteraction = new MapInteraction(
        m_game, picMap, m_surface, {fraOrders, fraRetreats, fraAdjustments},
        [this] { return checkedMapMode(); }, questions, *m_positionEditors, this);
    connect(m_mapInteraction, &MapInteraction::positionChanged, this, [this](const QString& step) {
        RedrawMap();
        situationChanged(step);
    });
    connect(m_mapInteraction, &MapInteraction::provinceEdited, this, [this](const QString& step) {
        RedrawMap();
        ShowCentreOwnership();
        situationChanged(step);
    });
}

// Print, the text and bitmap output, the animations and the order panel's exchange
// buttons work on what the map picture shows and the situation as it stands.
void MainWindow::createOutputCommands() {
    const auto questions = [this]() -> Questions& { return *m_questions; };
    auto* exchange = new OrderExchange(m_game, *fraOrders, questions, this);
    connect(exchange, &OrderExchange::imported, m_status,
            [this](int entered, int skipped, int firstLine, const QString& first) {
                m_status->explain(ImportedText(entered, skipped, firstLine, first));
            });
    connect(exchange, &OrderExchange::exported, this,
            [this](const QString& path) { sayWritten(tr("the orders"), path); });
    connect(exchange, &OrderExchange::ordersImported, this,
            [this] { situationChanged(tr("Import")); });
    auto* paste = new PasteCommand(m_game, *fraOrders, questions, m_programFolder, this);
    connect(paste, &PasteCommand::pasted, m_status,
            [this](int entered, int skipped, int firstLine, const QString& first) {
                m_status->explain(PastedText(entered, skipped, firstLine, first));
            });
    connect(paste, &PasteCommand::ordersPasted, this, [this] { situationChanged(tr("Paste")); });
    auto* repair = new RepairCommand(m_game, *fraOrders, m_programFolder, this);
    connect(repair, &RepairCommand::repaired, this,
            [this](const QString& line, const QString& repaired) {
                situationChanged(tr("Repair"));
                m_status->explain(RepairedText(line, repaired));
            });
    connect(repair, &RepairCommand::notRepaired, m_status,
            [this](const QString& line) { m_status->explain(NotRepairedText(line)); });
    m_animation =
        new AnimationPlayer(*this, *picMap, *lblFileName,
                            *qobject_cast<QBoxLayout*>(m_panelPlace->layout()), m_programFolder);
    connect(mnuFileAnimateMove, &QAction::triggered, m_animation,
            &AnimationPlayer::mnuFileAnimateMove_Click);
    connect(mnuFileAnimate, &QAction::triggered, m_animation,
            &AnimationPlayer::mnuFileAnimate_Click);
    connect(mnuFileAnimateMove, &QAction::enabledChanged, mnuFileExportAnimation,
            &QAction::setEnabled);
    connect(mnuFileExportAnimation, &QAction::triggered, this, [this] {
        sayWritten(tr("the animation"), ExportAnimation(m_game, viewOptions(), m_programFolder,
                                                        SeededUniformRandom(std::random_device{}()),
                                                        *m_questions, *m_commandFileChooser, this));
    });
    connect(mnuFilePrint, &QAction::triggered, this, [this] {
        PrintCommand(this, picMap->image(), m_game, *m_questions, *m_printerChooser);
    });
    connect(mnuFileExportText, &QAction::triggered, this, [this] {
        // The sentences go with the Results pane's choice of showing them under every line.
        const std::optional<SeasonExplanation>& explanation = m_results->model().explanation();
        const bool reasons = m_results->reasonsForEveryLineAction()->isChecked() && explanation;
        sayWritten(tr("the report"),
                   ExportText(m_game, *m_questions, *m_commandFileChooser, this, OpenInTextEditor,
                              reasons ? &*explanation : nullptr));
    });
    connect(mnuFileExportBMP, &QAction::triggered, this, [this] {
        sayWritten(tr("the map"),
                   ExportBitmap({picMap->image(), m_game, viewOptions(), m_programFolder},
                                *m_questions, *m_commandFileChooser, ChooseResolution, this));
    });
    connect(mnuEditCopyText, &QAction::triggered, this, [this] { CopyText(m_game); });
    connect(mnuEditCopyMap, &QAction::triggered, this, [this] { CopyMap(picMap->image()); });
}

void MainWindow::sayWritten(const QString& what, const std::optional<QString>& path) {
    if (path) {
        m_status->explain(ExportedText(what, *path));
    }
}

MapMode MainWindow::checkedMapMode() const {
    const std::pair<QAction*, MapMode> entries[] = {
        {mnuMapViewOnly, MapMode::ViewOnly},
        {mnuGameEditUnits, MapMode::EditUnits},
        {mnuGameEditProvinces, MapMode::EditProvinces},
        {mnuGameEnterOrders, MapMode::EnterOrders},
        {mnuGameEnterRetreats, MapMode::EnterRetreats},
        {mnuGameEnterAdjustments, MapMode::EnterAdjustments},
        {mnuGameSeasonFinished, MapMode::SeasonFinished},
    };
    for (const auto& [item, mode] : entries) {
        if (item->isChecked()) {
            return mode;
        }
    }
    return MapMode::None;
}

bool MainWindow::Form_Load(const QString& commandLineFile) {
    setWindowTitle(QString::fromLatin1(kVersionText));
    m_surface.setFont(view::MapFont());
    m_sharpSurface.setFont(view::MapFont());

    auto error = LoadMapDefinition(m_game, dataFolder(), *m_questions);
    if (!error) {
        error = CheckMapBitmaps(dataFolder());
    }
    if (error) {
        m_questions->tell("The map data cannot be loaded.\r" + error->message(),
                          Questions::Icon::Critical);
        return false;
    }
    // Read once the first map is shown: the picture takes longer than drawing the map.
    QTimer::singleShot(0, this, &MainWindow::LoadProvinceIndex);
    BuildHelpMenu();
    AddAboutItems(*mnuHelp, this);
    ReadSettings();
    if (commandLineFile.isEmpty() || !OpenGameFile(commandLineFile)) {
        mnuFileNew_Click();
    }
    m_history->clear();
    RestoreDocks(*this, *windowSettings());
    m_results->reasonsForEveryLineAction()->setChecked(
        windowSettings()->value(kReasonsUnderEveryLineKey, false).toBool());
    m_orderMarks->readSettings(*windowSettings());
    DialogFolder::read(*windowSettings());
    m_fitter->openAt(ReadWindowState(*windowSettings()));
    return true;
}

// The hit test and the pointer's outline need the province picture; without a usable one
// clicks go to the nearest label or unit point, which is said once here.
void MainWindow::LoadProvinceIndex() {
    m_provinceIndex.reset();
    if (HasProvinceIndex(dataFolder())) {
        auto loaded = wem::LoadProvinceIndex(dataFolder(), m_game);
        if (auto* index = std::get_if<ProvinceIndex>(&loaded)) {
            m_provinceIndex = std::move(*index);
        } else {
            m_questions->tell("The province picture cannot be used: a map click picks the "
                              "nearest label or unit point.\r" +
                                  std::get<FileError>(loaded).message(),
                              Questions::Icon::Exclamation);
        }
    }
    m_mapInteraction->setProvinceIndex(m_provinceIndex ? &*m_provinceIndex : nullptr);
    m_placeShapes.setProvinceIndex(m_provinceIndex ? &*m_provinceIndex : nullptr);
}

std::unique_ptr<QSettings> MainWindow::windowSettings() const {
    if (m_windowSettingsFile.isEmpty()) {
        return std::make_unique<QSettings>();
    }
    return std::make_unique<QSettings>(m_windowSettingsFile, QSettings::IniFormat);
}

void MainWindow::BuildHelpMenu() {
    const QString path = QDir(m_programFolder).filePath(QStringLiteral("wemhelp.txt"));
    auto content = ReadTextFile(path.toStdString());
    const std::vector<std::string> topics =
        std::holds_alternative<std::string>(content)
            ? HelpFile(std::get<std::string>(content)).topicNames()
            : std::vector<std::string>{};
    if (topics.empty()) {
        mnuHelpOption.front()->setText(tr("No help file"));
        mnuHelpOption.front()->setEnabled(false);
        return;
    }
    for (std::size_t n = 0; n < topics.size(); ++n) {
        const int index = static_cast<int>(n);
        if (index > 0) {
            mnuHelpOption.append(addMenuAction(mnuHelp, "mnuHelpOption", QString()));
            connect(mnuHelpOption.back(), &QAction::triggered, this,
                    [this, index] { mnuHelpOption_Click(index); });
        }
        mnuHelpOption.at(index)->setText(qs(topics[n]));
    }
}

void MainWindow::mnuHelpOption_Click(int index) {
    showHelp(mnuHelpOption.at(index)->text());
}

void MainWindow::showHelp(const QString& topic) {
    if (m_helpWindow == nullptr) {
        m_helpWindow = new HelpWindow(QDir(m_programFolder).filePath(QStringLiteral("wemhelp.txt")),
                                      *m_questions, this);
    }
    m_helpWindow->showTopic(topic);
}

ViewOptions MainWindow::viewOptions() const {
    ViewOptions options;
    if (mnuMapColour3D->isChecked()) {
        options.style = MapStyle::Colour3D;
    } else if (mnuMapColour->isChecked()) {
        options.style = MapStyle::Colour;
    } else if (mnuMapGrey->isChecked()) {
        options.style = MapStyle::Grey;
    } else {
        options.style = MapStyle::BlackWhite;
    }
    options.showCentreCount = mnuShowCentreCount->isChecked();
    options.colourBordersByOwner = mnuMapColourBordersByOwner->isChecked();
    options.showCentreOwners = mnuShowCentreOwners->isChecked();
    options.viewOnly = mnuMapViewOnly->isChecked();
    return options;
}

void MainWindow::setViewOptions(const ViewOptions& options) {
    switch (options.style) {
    case MapStyle::Colour3D:
        mnuMapColour3D->setChecked(true);
        break;
    case MapStyle::Colour:
        mnuMapColour->setChecked(true);
        break;
    case MapStyle::Grey:
        mnuMapGrey->setChecked(true);
        break;
    case MapStyle::BlackWhite:
        mnuMapBlackWhite->setChecked(true);
        break;
    }
    mnuShowCentreCount->setChecked(options.showCentreCount);
    mnuMapColourBordersByOwner->setChecked(options.colourBordersByOwner);
    mnuShowCentreOwners->setChecked(options.showCentreOwners);
    mnuMapViewOnly->setChecked(options.viewOnly);
}

// A damaged file is read up to its first bad item without a message: the Map menu then
// keeps its check marks and the colours read before that item stay.
void MainWindow::ReadSettings() {
    const Settings settings = LoadSettingsFile(settingsFilePath());
    if (settings.view) {
        setViewOptions(*settings.view);
    }
    ApplyUnitColours(settings, m_game);
}

// A settings file that cannot be written is not worth stopping the close for.
void MainWindow::WriteSettings() {
    CountryColours colours{};
    for (int c = 1; c <= m_game.countries.count() && c <= kCountryCount; ++c) {
        colours[static_cast<std::size_t>(c - 1)] = {m_game.countries[c].fillColour,
                                                    m_game.countries[c].textColour};
    }
    SaveSettingsFile(settingsFilePath(), viewOptions(), colours);
}

// Exit has asked about unsaved work already.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (!m_exiting && !maybeSave()) {
        event->ignore();
        return;
    }
    if (!m_exiting) {
        WriteSettings();
    }
    SaveDocks(*this, *windowSettings());
    m_orderMarks->writeSettings(*windowSettings());
    DialogFolder::write(*windowSettings());
    WriteWindowState(*windowSettings(), m_fitter->state());
    m_recovery->closeCleanly();
    if (m_helpWindow != nullptr) {
        m_helpWindow->close();
    }
    event->accept();
}

void MainWindow::mnuFileExit_Click() {
    if (!maybeSave()) {
        return;
    }
    m_exiting = true;
    close();
}

void MainWindow::RedrawMap() {
    const ViewOptions options = viewOptions();
    const QString error = m_layers.redraw(m_surface, m_game, options);
    picMap->setImage(m_surface.image());
    drawSharpMap();
    m_results->showSituation(m_game);
    if (!error.isEmpty() && error != m_lastDrawError) {
        m_questions->tell(error.toStdString(), Questions::Icon::Critical);
    }
    m_lastDrawError = error;
    m_orderMarks->refresh();
    m_fitter->showPanel(!options.viewOnly);
    mnuGame->menuAction()->setEnabled(!options.viewOnly);
    mnuFileAnimateMove->setEnabled(m_game.stage == "finished");
}

// While the map is shown at another scale than its own, it is drawn again at that scale.
// An animation shows frames of its own meanwhile.
void MainWindow::drawSharpMap() {
    if (!picMap->wantsSharpImage() || m_animation->isPlaying()) {
        return;
    }
    const double scale = picMap->sharpScale();
    // The picture shown is given back first, so that the surface draws into the same
    // buffer again rather than keep a second one at the view's scale.
    picMap->setSharpImage(QImage(), scale);
    m_sharpSurface.setResolution(scale);
    m_layers.redraw(m_sharpSurface, m_game, viewOptions());
    picMap->setSharpImage(m_sharpSurface.image(), scale);
}

// The Game menu's items of the four stages, each with the Stage it stands for.
std::array<std::pair<QAction*, const char*>, 4> MainWindow::stageItems() const {
    return {{{mnuGameEnterOrders, "moves"},
             {mnuGameEnterRetreats, "retreats"},
             {mnuGameEnterAdjustments, "adjustments"},
             {mnuGameSeasonFinished, "finished"}}};
}

void MainWindow::SetStageMenus() {
    for (const auto& [item, stage] : stageItems()) {
        item->setChecked(m_game.stage == stage);
    }
    mnuGameEditUnits->setChecked(false);
    mnuGameEditProvinces->setChecked(false);
    mnuGameEditSeason->setChecked(false);
}

// Only the current stage's item can be chosen; the checked items decide the panels.
void MainWindow::RefreshPanels() {
    for (const auto& [item, stage] : stageItems()) {
        item->setEnabled(m_game.stage == stage);
    }
    mnuGameEditUnits->setEnabled(true);

    fraOrders->setVisible(mnuGameEnterOrders->isChecked());
    if (mnuGameEnterOrders->isChecked()) {
        fraOrders->prepare();
    }
    fraRetreats->setVisible(mnuGameEnterRetreats->isChecked());
    if (mnuGameEnterRetreats->isChecked()) {
        fraRetreats->prepare();
    }
    fraAdjustments->setVisible(mnuGameEnterAdjustments->isChecked());
    if (mnuGameEnterAdjustments->isChecked()) {
        fraAdjustments->prepare();
        ShowCentreCounts();
    }
    fraSeasonFinished->setVisible(mnuGameSeasonFinished->isChecked());
    fraEditUnits->setVisible(mnuGameEditUnits->isChecked());
    fraEditProvinces->setVisible(mnuGameEditProvinces->isChecked());
    if (mnuGameEditProvinces->isChecked()) {
        ShowCentreOwnership();
    }
    m_orderMarks->refresh();
}

void MainWindow::mnuGameEditUnits_Click() {
    enterEditingMode(mnuGameEditUnits);
}

void MainWindow::mnuGameEditProvinces_Click() {
    enterEditingMode(mnuGameEditProvinces);
}

// The Stage stays as it is; choosing the stage's item again ends the editing mode.
void MainWindow::enterEditingMode(QAction* mode) {
    for (QAction* item :
         {mnuGameEnterOrders, mnuGameEnterRetreats, mnuGameEnterAdjustments, mnuGameSeasonFinished,
          mnuGameEditUnits, mnuGameEditProvinces, mnuGameEditSeason}) {
        item->setChecked(false);
    }
    mode->setChecked(true);
    RefreshPanels();
}

void MainWindow::mnuFileOpen_Click() {
    if (!maybeSave()) {
        return;
    }
    const std::optional<OpenChoice> choice =
        m_fileChooser->chooseGameToOpen(this, GameFileFilterIndex(m_fileName));
    if (!choice) {
        return;
    }
    OpenGameFile(choice->path, !choice->readOnly);
}

// Save takes the read-only choice only when the situation is replaced: a file that cannot
// be read leaves the game and its Save state as they were.
bool MainWindow::OpenGameFile(const QString& path, bool saveEnabled) {
    const GameFileReadResult result =
        ReadGameFile(m_game, path.toStdString(), dataFolder(), *m_questions);
    if (result.outcome != GameFileReadResult::Outcome::Failed) {
        mnuFileSave->setEnabled(saveEnabled);
    }
    switch (result.outcome) {
    case GameFileReadResult::Outcome::Read:
        setFileName(path);
        setCaptionFromTitle();
        afterSituationChange();
        rememberFileSituation();
        m_history->clear();
        if (result.unwritable) {
            m_questions->tell(result.unwritable->message() + ".", Questions::Icon::Exclamation);
        }
        return true;
    case GameFileReadResult::Outcome::UnknownProvince:
        setFileName(QString());
        setCaptionFromTitle();
        afterSituationChange();
        rememberFileSituation();
        m_history->clear();
        return false;
    case GameFileReadResult::Outcome::Failed:
        break;
    }
    m_questions->tell("The game file cannot be read; nothing was changed.\r" +
                          (result.error ? result.error->message() : path.toStdString()),
                      Questions::Icon::Exclamation);
    return false;
}

void MainWindow::mnuFileSave_Click() {
    if (!mnuFileSave->isEnabled()) {
        return;
    }
    if (m_fileName.isEmpty()) {
        mnuFileSaveAs_Click();
        return;
    }
    writeGameFileTo(m_fileName);
}

void MainWindow::mnuFileSaveAs_Click() {
    const QString proposed = QDir(DialogFolder::start()).filePath(qs(ProposedGameFileName(m_game)));
    const std::optional<QString> path =
        m_fileChooser->chooseGameToSave(this, GameFileFilterIndex(m_fileName), proposed);
    if (path && writeGameFileTo(*path)) {
        setFileName(*path);
        m_history->takeWithoutStep();
    }
}

// A failed save says why; the old file and the file name stay as they were.
bool MainWindow::writeGameFileTo(const QString& path) {
    if (auto error = WriteGameFile(m_game, path.toStdString())) {
        m_questions->tell("The game could not be saved.\r" + error->message(),
                          Questions::Icon::Critical);
        return false;
    }
    rememberFileSituation();
    m_history->saved();
    m_status->explain(QString::fromStdString(SavedWithoutLinesNote(m_game)));
    return true;
}

void MainWindow::rememberSavedSituation() {
    m_savedSituation.emplace(m_game);
}

void MainWindow::rememberFileSituation() {
    rememberSavedSituation();
    m_fileSituation = m_savedSituation;
}

// Nothing remembered yet (during start-up) counts as nothing unsaved.
bool MainWindow::situationUnsaved(const SituationSnapshot& situation) const {
    if (!m_savedSituation) {
        return false;
    }
    const bool inFile =
        m_history->stack()->isClean() && m_fileSituation && *m_fileSituation == situation;
    return !(*m_savedSituation == situation) && !inFile;
}

bool MainWindow::maybeSave() {
    const bool changed = situationUnsaved();
    const std::string unresolved = UnresolvedLinesWarning(m_game);
    if (!changed && unresolved.empty()) {
        return true;
    }
    std::string question = changed ? "The game situation has changed since it was last opened "
                                     "or saved.\r"
                                   : "";
    if (!unresolved.empty()) {
        question += unresolved + "\r";
    }
    switch (m_questions->askToSave(question + "Do you want to save it first?")) {
    case Questions::SaveChoice::Save:
        if (m_fileName.isEmpty() || !mnuFileSave->isEnabled()) {
            mnuFileSaveAs_Click();
        } else {
            writeGameFileTo(m_fileName);
        }
        return !situationUnsaved();
    case Questions::SaveChoice::Discard:
        return true;
    case Questions::SaveChoice::Cancel:
        break;
    }
    return false;
}

void MainWindow::butNextSeason_Click() {
    if (!NextSeason(m_game, *m_questions)) {
        return;
    }
    afterSituationChange();
    setFileName(QString());
    situationChanged(tr("Next season"));
}

// A game read or saved under a name becomes the newest of the recent files.
void MainWindow::setFileName(const QString& path) {
    showFileName(path);
    if (!path.isEmpty()) {
        m_recentFiles->add(path);
    }
}

void MainWindow::showFileName(const QString& path) {
    m_fileName = path;
    DialogFolder::setGameFile(path);
    lblFileName->setText(path);
}

void MainWindow::setCaptionFromTitle() {
    setWindowTitle(qs(WindowCaption(m_game.title)));
}

void MainWindow::afterSituationChange() {
    m_status->explain({});
    RedrawMap();
    SetStageMenus();
    RefreshPanels();
}

void MainWindow::situationChanged(const QString& step) {
    m_history->record(step);
}

FileState MainWindow::fileState() const {
    return {m_fileName, mnuFileSave->isEnabled()};
}

SituationState MainWindow::currentMoment() const {
    return SituationState(m_game, fileState());
}

// Showing a stage's panel empties the retreat and adjustment lists, so the moment's lines
// come back after the panels. The lists are emptied first: the lines they hold now are
// replaced, not dropped, and the status bar must not say otherwise.
void MainWindow::restoreMoment(const SituationState& moment, bool withFile) {
    m_mapInteraction->cancelDrag();
    const std::string stageBefore = m_game.stage;
    moment.situation.restore(m_game);
    m_game.retreatList.clear();
    m_game.adjustmentList.clear();
    if (withFile) {
        showFileName(moment.file.name);
        mnuFileSave->setEnabled(moment.file.saveEnabled);
    }
    setCaptionFromTitle();
    RedrawMap();
    const bool editing = mnuGameEditUnits->isChecked() || mnuGameEditProvinces->isChecked();
    if (!editing || m_game.stage != stageBefore) {
        SetStageMenus();
    }
    RefreshPanels();
    moment.restoreLines(m_game);
    for (OrderLinesPanel* panel :
         {static_cast<OrderLinesPanel*>(fraOrders), static_cast<OrderLinesPanel*>(fraRetreats),
          static_cast<OrderLinesPanel*>(fraAdjustments)}) {
        panel->showLines();
    }
}

void MainWindow::offerRecovery() {
    RecoveryOffer offer(m_game, m_programFolder, *m_questions);
    if (const std::optional<SituationState> moment =
            offer.offer(m_recovery->folder(), m_recovery->files())) {
        restoreMoment(*moment, true);
        situationChanged(tr("Restore"));
    }
}

void MainWindow::mnuGameEditTitle_Click() {
    const std::string answer = m_questions->inputBox("Game title:", m_game.title);
    if (!answer.empty()) {
        const std::string reason = unstorableTextReason(answer);
        if (!reason.empty()) {
            m_questions->tell(reason + ".", Questions::Icon::Exclamation);
            return;
        }
        m_game.title = answer;
    }
    setCaptionFromTitle();
    RedrawMap();
    situationChanged(tr("Edit title"));
}

void MainWindow::mnuGameEditNames_Click() {
    NamesDialog dialog(m_game, *m_questions, this);
    dialog.exec();
    m_results->showSituation(m_game);
    situationChanged(tr("Edit names"));
}

void MainWindow::mnuGameEditSeason_Click() {
    SeasonDialog dialog(m_game, this);
    dialog.exec();
    afterSituationChange();
    situationChanged(tr("Edit season"));
}

void MainWindow::ShowCentreOwnership() {
    view::MapSurface surface;
    surface.setFont(view::FontOrDefault(QStringLiteral("Arial"), 9));
    view::ShowCentreOwnership(surface, m_game, kOwnersPicture);
    picOwners->setPixmap(QPixmap::fromImage(surface.image()));
}

void MainWindow::ShowCentreCounts() {
    view::MapSurface surface;
    surface.setFont(view::FontOrDefault(QStringLiteral("Arial"), 9));
    view::ShowCentreCounts(surface, m_game, kCountsPicture);
    picAdjustments->setPixmap(QPixmap::fromImage(surface.image()));
}

void MainWindow::mnuFileNew_Click() {
    if (maybeSave()) {
        startSituation(NewGame, tr("New"));
    }
}

void MainWindow::mnuFileBlank_Click() {
    if (maybeSave()) {
        startSituation(BlankGame, tr("Blank"));
    }
}

// New and Blank: a start.dat that cannot be read leaves the situation as it was.
void MainWindow::startSituation(StartCommand command, const QString& step) {
    if (auto error = command(m_game, dataFolder())) {
        m_questions->tell(error->message(), Questions::Icon::Critical);
        return;
    }
    setWindowTitle(QString::fromLatin1(kVersionText));
    setFileName(QString());
    afterSituationChange();
    rememberSavedSituation();
    situationChanged(step);
}

UnitColoursDialog* MainWindow::unitColoursDialog() {
    if (frmUnitCols == nullptr) {
        frmUnitCols = new UnitColoursDialog(m_game, this);
    }
    return frmUnitCols;
}

// The map is redrawn whether the dialog was left with OK or Cancel.
void MainWindow::mnuMapUnitColours_Click() {
    unitColoursDialog()->exec();
    RedrawMap();
}

} // namespace wem::app
