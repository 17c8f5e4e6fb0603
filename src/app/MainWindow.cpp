// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindow.h"

#include "animation/AnimationPlayer.h"
#include "document/GameDocument.h"
#include "editors/PositionEditors.h"
#include "game/DialogFolder.h"
#include "game/FileCommands.h"
#include "game/HelpMenu.h"
#include "game/NamesDialog.h"
#include "game/SettingsFile.h"
#include "game/WindowCaption.h"
#include "game/WindowQuestions.h"
#include "map/DragSymbol.h"
#include "map/MapDisplay.h"
#include "map/MapInteraction.h"
#include "map/MapOptionsMenu.h"
#include "map/MapPicture.h"
#include "map/MapView.h"
#include "map/PointerOutline.h"
#include "map/ZoomActions.h"
#include "ordermarks/OrderMarksOverlay.h"
#include "orders/OrderCommands.h"
#include "orders/OrdersPanel.h"
#include "output/OutputCommands.h"
#include "phases/AdjustmentsPanel.h"
#include "phases/RetreatsPanel.h"
#include "recovery/RecoveryKeeper.h"
#include "results/ReasonsOverlay.h"
#include "results/ResultPlacesOverlay.h"
#include "results/ResultsModel.h"
#include "results/ResultsPane.h"
#include "rules/RulesChoice.h"
#include "stages/StagePanels.h"
#include "status/StatusExplanations.h"
#include "status/StatusLine.h"
#include "undo/UndoActions.h"
#include "undo/UndoHistory.h"
#include "window/MenuItem.h"
#include "window/PanelArea.h"
#include "window/WindowFitter.h"
#include "window/WindowSettings.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace wem::app {

namespace {

// The window's own setting: the Results pane's sentences under every line.
const QString kReasonsUnderEveryLineKey = QStringLiteral("Results/reasonsUnderEveryLine");

QMenu* makeMenu(QWidget* window, const QString& caption, const char* name) {
    auto* menu = new QMenu(caption, window);
    menu->setObjectName(QLatin1String(name));
    return menu;
}

} // namespace

MainWindow::MainWindow(QString programFolder, QWidget* parent)
    : QMainWindow(parent), m_settingsFile(SettingsFilePath(programFolder, false)),
      m_windowQuestions(std::make_unique<WindowQuestions>(this)),
      m_questions(m_windowQuestions.get()),
      m_document(new GameDocument(
          std::move(programFolder), [this]() -> Questions& { return *m_questions; }, this)),
      m_dialogEditors(std::make_unique<DialogEditors>(
          m_document->game(), [this] { return m_mapOptions->viewOptions().style; }, this)) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QString::fromLatin1(kVersionText));
    createMenus();
    createToolBar();
    createCentralWidget();
    createResultsPane();
    createMapInteraction();
    createMapOverlays();
    new RulesChoice(*mnuGame, *m_document, *m_stages->ordersPanel(), *m_results, *statusBar());
    connectDocument();
    m_explanations->explainEntries(*new OrderCommands(*m_document, *m_stages->ordersPanel(), this));
    m_fitter = new WindowFitter(*this, *mapView(), *m_panelArea, lblFileName->sizeHint().height());
}

MainWindow::~MainWindow() = default;

void MainWindow::setQuestions(Questions* questions) {
    m_questions = questions != nullptr ? questions : m_windowQuestions.get();
}

void MainWindow::setFileChooser(FileChooser* chooser) {
    m_files->setFileChooser(chooser);
}

void MainWindow::setOutputChoosers(CommandFileChooser* files, PrinterChooser* printer) {
    m_output->setChoosers(files, printer);
}

void MainWindow::setRecoveryFolder(const QString& folder) {
    m_document->recovery()->setFolder(folder);
}

void MainWindow::setPositionEditors(PositionEditors* editors) {
    m_mapInteraction->setEditors(editors != nullptr ? *editors : *m_dialogEditors);
}

MapPicture* MainWindow::mapPicture() const {
    return m_display->picture();
}

MapView* MainWindow::mapView() const {
    return m_display->view();
}

// The menus are filled by the rooms that own their commands; the File menu follows with the
// toolbar, once the animation is there.
void MainWindow::createMenus() {
    mnuFile = makeMenu(this, tr("&File"), "mnuFile");
    mnuEdit = makeMenu(this, tr("&Edit"), "mnuEdit");
    mnuGame = makeMenu(this, tr("&Game"), "mnuGame");
    mnuMap = makeMenu(this, tr("&Map"), "mnuMap");
    mnuView = makeMenu(this, tr("&View"), "mnuView");
    mnuHelp = makeMenu(this, tr("&Help"), "mnuHelp");
    createMapMenu();
    createGameMenu();
    m_output = new OutputCommands(
        *m_document, *mapPicture(), [this] { return m_mapOptions->viewOptions(); }, this);
    createEditMenu();
    m_help = new HelpMenu(
        *mnuHelp, m_document->programFolder(), [this]() -> Questions& { return *m_questions; },
        this);
    for (QMenu* menu : {mnuFile, mnuEdit, mnuGame, mnuMap, mnuView, mnuHelp}) {
        menuBar()->addMenu(menu);
    }
}

void MainWindow::createMapMenu() {
    m_mapOptions = new MapOptionsMenu(*mnuMap, m_document->game(), this);
    m_display = new MapDisplay(
        *m_document, [this] { return m_mapOptions->viewOptions(); }, this);
    connect(m_mapOptions, &MapOptionsMenu::changed, m_display, &MapDisplay::RedrawMap);
    mnuMap->addSeparator();
    m_zoom = new ZoomActions(*mnuMap, *mapView());
}

void MainWindow::createGameMenu() {
    m_stages = new StagePanels(
        *m_document, *mnuGame, [this] { return m_mapOptions->viewOptions().viewOnly; }, this);
    connect(AddMenuItem(*mnuGame, "mnuGameEditTitle", tr("Edit &title")), &QAction::triggered, this,
            &MainWindow::mnuGameEditTitle_Click);
    connect(AddMenuItem(*mnuGame, "mnuGameEditNames", tr("Edit &names")), &QAction::triggered, this,
            &MainWindow::mnuGameEditNames_Click);
}

void MainWindow::createEditMenu() {
    m_undo = new UndoActions(*mnuEdit, *m_document->history());
    mnuEdit->addAction(m_output->copyTextAction());
    mnuEdit->addAction(m_output->copyMapAction());
}

// Ctrl+Q closes the window as its close box does, which saves the settings.
void MainWindow::createFileMenu() {
    m_files = new FileCommands(*mnuFile, *m_document, this);
    mnuFile->addSeparator();
    mnuFile->addAction(m_output->printAction());
    mnuFile->addSeparator();
    mnuFile->addAction(m_output->exportTextAction());
    mnuFile->addAction(m_output->exportBitmapAction());
    mnuFile->addSeparator();
    mnuFile->addAction(m_animation->animateMoveAction());
    mnuFile->addAction(m_output->exportAnimationAction());
    mnuFile->addAction(m_animation->animateGameAction());
    connect(m_animation->animateMoveAction(), &QAction::enabledChanged,
            m_output->exportAnimationAction(), &QAction::setEnabled);
    mnuFile->addSeparator();
    QAction* exit = AddMenuItem(*mnuFile, "mnuFileExit", tr("E&xit"));
    exit->setStatusTip(tr("End the program without saving the settings"));
    connect(exit, &QAction::triggered, this, &MainWindow::mnuFileExit_Click);
    auto* quitShortcut = new QAction(this);
    quitShortcut->setObjectName(QStringLiteral("quitShortcut"));
    quitShortcut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(quitShortcut, &QAction::triggered, this, &QWidget::close);
    addAction(quitShortcut);
}

// The file buttons act through the menu items, so they follow their enabled states. The
// animation names the file it plays in lblFileName, so the File menu is filled once the
// label is there.
void MainWindow::createToolBar() {
    QToolBar* toolBar = addToolBar(tr("File"));
    toolBar->setObjectName(QStringLiteral("toolBar"));
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    toolBar->toggleViewAction()->setVisible(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    lblFileName = new QLabel;
    lblFileName->setObjectName(QStringLiteral("lblFileName"));
    m_animation = new AnimationPlayer(
        *m_document, [this] { return m_mapOptions->viewOptions(); }, *mapPicture(), *lblFileName,
        *m_stages->placeLayout(), *this);
    createFileMenu();

    const std::pair<const char*, QAction*> buttons[] = {
        {"butFileOpen", m_files->openAction()},
        {"butFileSave", m_files->saveAction()},
        {"butFileExportText", m_output->exportTextAction()},
        {"butEditUndo", m_undo->undoAction()},
        {"butEditRedo", m_undo->redoAction()}};
    for (const auto& [name, action] : buttons) {
        auto* button = new QToolButton;
        button->setObjectName(QLatin1String(name));
        button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        toolBar->addWidget(button);
    }
    toolBar->addSeparator();
    toolBar->addWidget(lblFileName);
}

// The map's view and, beside it, the place of the panels; the status bar below.
void MainWindow::createCentralWidget() {
    m_panelArea = new PanelArea(m_stages->place());
    auto* central = new QWidget;
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(mapView(), 1);
    layout->addWidget(m_panelArea);
    setCentralWidget(central);
    m_status = new StatusLine(*statusBar());
    statusBar()->addPermanentWidget(m_zoom->zoomLabel());
    m_explanations = new StatusExplanations(*m_status, *m_document, *m_stages, this);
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
    new ResultPlacesOverlay(*m_results, m_display->placeShapes(), *mapPicture(), this);
    new ReasonsOverlay(*m_results, m_display->placeShapes(), m_document->game(), *mapPicture(),
                       this);
    // The choice of sentences under every line is read at Form_Load with the docks, and
    // Export text carries them while it is made.
    QAction* reasons = m_results->reasonsForEveryLineAction();
    connect(reasons, &QAction::toggled, this,
            [this](bool every) { windowSettings()->setValue(kReasonsUnderEveryLineKey, every); });
    m_output->setReasons([this, reasons]() -> const SeasonExplanation* {
        const std::optional<SeasonExplanation>& explanation = m_results->model().explanation();
        return reasons->isChecked() && explanation ? &*explanation : nullptr;
    });
}

// Map presses go to the panel of the stage or to the position editing; what they change
// is a step.
void MainWindow::createMapInteraction() {
    const auto panels = m_stages->linePanels();
    m_mapInteraction = new MapInteraction(
        m_document->game(), mapPicture(), m_display->surface(),
        {m_stages->ordersPanel(), m_stages->retreatsPanel(), m_stages->adjustmentsPanel()},
        [this] { return m_stages->checkedMapMode(); },
        [this]() -> Questions& { return *m_questions; }, *m_dialogEditors, this);
    for (auto edited : {&MapInteraction::positionChanged, &MapInteraction::provinceEdited}) {
        connect(m_mapInteraction, edited, this, [this](const QString& step) {
            m_document->commit(GameDocument::Change::Position, step);
        });
    }
    connect(m_document, &GameDocument::aboutToRestore, m_mapInteraction,
            &MapInteraction::cancelDrag);
    connect(m_display, &MapDisplay::provinceIndexLoaded, m_mapInteraction,
            &MapInteraction::setProvinceIndex);
    for (OrderLinesPanel* panel : panels) {
        m_undo->watch(panel->lineBox());
    }
    connect(m_stages, &StagePanels::helpRequested, m_help, &HelpMenu::showHelp);
}

// Drawn over the map by picMap, never into the map: the place a click would pick, and the
// unit being dragged. An animation shows frames of its own meanwhile.
void MainWindow::createMapOverlays() {
    m_pointerOutline = new PointerOutline(
        *mapPicture(), *m_mapInteraction, m_display->placeShapes(),
        [this] { return m_stages->checkedMapMode(); }, this);
    new DragSymbol(
        m_document->game(), *m_mapInteraction, *mapPicture(),
        [this] { return m_mapOptions->viewOptions().style; }, this);
    m_display->setShowsFrames([this] { return m_animation->isPlaying(); });
    createOrderMarks();
    m_explanations->explainMap(*m_mapInteraction, *m_pointerOutline);
    m_explanations->explainOutput(*m_output);
}

// The entered orders, drawn over the map while View > Show orders is checked; they follow
// the map, the panels and every step.
void MainWindow::createOrderMarks() {
    m_orderMarks = new OrderMarksOverlay(
        m_document->game(), *mapPicture(),
        {m_stages->ordersPanel(), m_stages->retreatsPanel(), m_stages->adjustmentsPanel()},
        [this] { return m_stages->checkedMapMode(); },
        [this] { return m_mapOptions->viewOptions().style; });
    mnuView->addAction(m_orderMarks->showAction());
    connect(m_display, &MapDisplay::redrawn, m_orderMarks, &OrderMarksOverlay::refresh);
    connect(m_stages, &StagePanels::panelsRefreshed, m_orderMarks, &OrderMarksOverlay::refresh);
    connect(m_document, &GameDocument::savedStateChanged, m_orderMarks,
            &OrderMarksOverlay::refresh);
}

// The caption, the file label, the Results pane and what View only hides follow the
// document and the map.
void MainWindow::connectDocument() {
    connect(m_document, &GameDocument::situationChanged, this, [this] {
        setWindowTitle(QString::fromStdString(WindowCaption(m_document->game().title)));
        m_results->showSituation(m_document->game());
    });
    connect(m_document, &GameDocument::fileChanged, lblFileName,
            [this] { lblFileName->setText(m_document->fileName()); });
    connect(m_display, &MapDisplay::redrawn, this, [this] {
        const bool viewOnly = m_mapOptions->viewOptions().viewOnly;
        m_fitter->showPanel(!viewOnly);
        mnuGame->menuAction()->setEnabled(!viewOnly);
    });
    connect(m_animation, &AnimationPlayer::playbackEnded, m_display, &MapDisplay::RedrawMap);
}

bool MainWindow::Form_Load(const QString& commandLineFile) {
    setWindowTitle(QString::fromLatin1(kVersionText));
    if (auto error = m_document->loadMap()) {
        m_questions->tell("The map data cannot be loaded.\r" + error->message(),
                          Questions::Icon::Critical);
        return false;
    }
    // Read once the first map is shown: the picture takes longer than drawing the map.
    QTimer::singleShot(0, m_display, &MapDisplay::LoadProvinceIndex);
    m_help->BuildHelpMenu();
    m_mapOptions->ReadSettings(settingsFilePath());
    if (commandLineFile.isEmpty() || !m_document->open(commandLineFile)) {
        m_files->mnuFileNew_Click();
    }
    m_document->history()->clear();
    const std::unique_ptr<QSettings> settings = windowSettings();
    RestoreDocks(*this, *settings);
    m_results->reasonsForEveryLineAction()->setChecked(
        settings->value(kReasonsUnderEveryLineKey, false).toBool());
    m_orderMarks->readSettings(*settings);
    DialogFolder::read(*settings);
    m_fitter->openAt(ReadWindowState(*settings));
    m_display->startDrawing();
    return true;
}

void MainWindow::offerRecovery() {
    m_document->offerRecovery();
}

std::unique_ptr<QSettings> MainWindow::windowSettings() const {
    if (m_windowSettingsFile.isEmpty()) {
        return std::make_unique<QSettings>();
    }
    return std::make_unique<QSettings>(m_windowSettingsFile, QSettings::IniFormat);
}

// Exit has asked about unsaved work already.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (!m_exiting && !m_files->maybeSave()) {
        event->ignore();
        return;
    }
    if (!m_exiting) {
        m_mapOptions->WriteSettings(settingsFilePath());
    }
    SaveDocks(*this, *windowSettings());
    m_orderMarks->writeSettings(*windowSettings());
    DialogFolder::write(*windowSettings());
    WriteWindowState(*windowSettings(), m_fitter->state());
    m_document->recovery()->closeCleanly();
    m_help->closeHelp();
    event->accept();
}

void MainWindow::mnuFileExit_Click() {
    if (!m_files->maybeSave()) {
        return;
    }
    m_exiting = true;
    close();
}

void MainWindow::mnuGameEditTitle_Click() {
    m_document->editTitle(m_questions->inputBox("Game title:", m_document->game().title));
}

void MainWindow::mnuGameEditNames_Click() {
    NamesDialog dialog(m_document->game(), *m_questions, this);
    dialog.exec();
    m_document->commit(GameDocument::Change::Position, tr("Edit names"));
}

} // namespace wem::app
