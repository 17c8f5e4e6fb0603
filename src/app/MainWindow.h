// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// frmMain: the menus, the file toolbar, the map picMap and the common panel place beside it
// where the panel of the current stage or editing mode is shown. Commands change the game
// tables through the engine, then redraw the map and bring the menus and panels into line
// with the Stage.

#include "game/FileState.h"
#include "game/Settings.h"
#include "game/SituationSnapshot.h"
#include "game/ViewOptions.h"
#include "map/MapMode.h"
#include "map/PlaceShapes.h"
#include "model/FileError.h"
#include "model/Game.h"
#include "model/ProvinceIndex.h"
#include "rules/RulesDisagreements.h"
#include "view/MapLayers.h"
#include "view/MapSurface.h"

#include <QList>
#include <QMainWindow>
#include <array>
#include <memory>
#include <optional>

class QAction;
class QActionGroup;
class QGroupBox;
class QLabel;
class QMenu;
class QScrollArea;
class QSettings;
class QToolButton;

namespace wem {
class Questions;
}

namespace wem::app {

class AdjustmentsPanel;
class AnimationPlayer;
class CommandFileChooser;
class FileChooser;
class HelpWindow;
class MapInteraction;
class MapPicture;
class MapView;
class OrdersPanel;
class OrderMarksOverlay;
class PointerOutline;
class PositionEditors;
class PrinterChooser;
class RecentFiles;
class RecoveryKeeper;
class ResultsPane;
class RetreatsPanel;
class RulesMenu;
class SeasonFinishedPanel;
class StatusLine;
class UndoHistory;
class UndoKeys;
class UnitColoursDialog;
class WindowFitter;
struct SituationState;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // programFolder holds the map data and the help file; wem.ini is kept beside it when it
    // can be written to, unless setSettingsFile chooses another place.
    explicit MainWindow(QString programFolder, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Tests answer in place of the user; by default message boxes and file dialogs do.
    void setQuestions(Questions* questions);
    void setFileChooser(FileChooser* chooser);
    // The file dialogs of the exports and the printer dialog.
    void setOutputChoosers(CommandFileChooser* files, PrinterChooser* printer);
    void setPositionEditors(PositionEditors* editors);
    // Where wem.ini is read and written; takes effect from Form_Load on.
    void setSettingsFile(const QString& path) { m_settingsFile = path; }
    // The window's own settings (place, size, zoom) in this INI file instead of the
    // user's; tests keep theirs apart.
    void setWindowSettingsFile(const QString& path) { m_windowSettingsFile = path; }
    // Where the unsaved work is kept for recovery; tests keep theirs apart.
    void setRecoveryFolder(const QString& folder);

    // The start-up sequence: map data, Help menu, settings, then New or the file named on
    // the command line. False when the map data cannot be loaded (the reason was shown).
    bool Form_Load(const QString& commandLineFile);
    // After start-up: work that programs which ended without closing left for recovery is
    // offered, and the work chosen becomes the situation (a step Undo takes back).
    void offerRecovery();

    Game& game() { return m_game; }
    const QString& fileName() const { return m_fileName; }
    Questions& questions() { return *m_questions; }
    // The map exactly as the last RedrawMap left it.
    const QImage& mapImage() const { return m_surface.image(); }
    const QString& programFolder() const { return m_programFolder; }

    // The view options as the Map menu's check marks hold them.
    ViewOptions viewOptions() const;
    void setViewOptions(const ViewOptions& options);
    const QString& settingsFilePath() const { return m_settingsFile; }

    void RedrawMap();
    void SetStageMenus();
    void RefreshPanels();
    // Reads the file; on success it becomes the current file, Save is enabled as told and the
    // map, menus and panels follow. False when it is not read: nothing changed when it cannot
    // be, the starting position without a file name when it names a province the map lacks.
    bool OpenGameFile(const QString& path, bool saveEnabled = true);

    void mnuFileBlank_Click();
    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void mnuFileExit_Click();
    void mnuGameEditTitle_Click();
    void mnuGameEditSeason_Click();
    void mnuGameEditNames_Click();
    void mnuGameEditUnits_Click();
    void mnuGameEditProvinces_Click();
    void butNextSeason_Click();
    void mnuMapUnitColours_Click();
    void mnuHelpOption_Click(int index);
    // Opens the help window on a topic; the panels' Help buttons call it too.
    void showHelp(const QString& topic);

    OrdersPanel* ordersPanel() const { return fraOrders; }
    RetreatsPanel* retreatsPanel() const { return fraRetreats; }
    AdjustmentsPanel* adjustmentsPanel() const { return fraAdjustments; }
    MapInteraction* mapInteraction() const { return m_mapInteraction; }
    UnitColoursDialog* unitColoursDialog();
    MapPicture* mapPicture() const { return picMap; }
    MapView* mapView() const { return m_mapView; }
    UndoHistory* undoHistory() const { return m_history; }
    RecoveryKeeper* recovery() const { return m_recovery; }
    ResultsPane* resultsPane() const { return m_results; }
    StatusLine* statusLine() const { return m_status; }
    PointerOutline* pointerOutline() const { return m_pointerOutline; }
    // What a press on the map means now, from the menus' check marks.
    MapMode checkedMapMode() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // An export's file, named in the status bar; nothing when none was written.
    void sayWritten(const QString& what, const std::optional<QString>& path);
    void createActions();
    void createRecentFiles();
    void createMenus();
    void createToolBar();
    void createPanels();
    void createStagePanels();
    void createOutputCommands();
    void createRulesChoice();
    void createResultsPane();
    void createMapOverlays();
    void connectStatusLine();
    QAction* addMenuAction(QMenu* menu, const char* name, const QString& caption,
                           bool checkable = false);
    void BuildHelpMenu();
    void LoadProvinceIndex();
    void ReadSettings();
    void WriteSettings();
    void createZoomActions();
    void connectZoomActions();
    void drawSharpMap();
    std::unique_ptr<QSettings> windowSettings() const;
    void setFileName(const QString& path);
    void showFileName(const QString& path);
    void setCaptionFromTitle();
    std::array<std::pair<QAction*, const char*>, 4> stageItems() const;
    void enterEditingMode(QAction* mode);
    void ShowCentreOwnership();
    void ShowCentreCounts();
    void afterSituationChange();
    // The one path of every command that may have changed the situation or the entered
    // lines: a step for Undo named `step` when they did, and the work kept for recovery.
    void situationChanged(const QString& step);
    SituationState currentMoment() const;
    // Puts a moment of the history back, with its file name and Save state when withFile;
    // an editing mode stays while the Stage does.
    void restoreMoment(const SituationState& moment, bool withFile);
    FileState fileState() const;
    // The situation differs from the one last opened, saved or started, and is not the one
    // the last file opened or saved holds, undone or redone back to (nothing counts as
    // unsaved before the first is remembered).
    bool situationUnsaved(const SituationSnapshot& situation) const;
    bool situationUnsaved() const { return situationUnsaved(SituationSnapshot(m_game)); }
    void createUndoActions();
    using StartCommand = std::optional<FileError> (*)(Game&, const std::string&);
    void startSituation(StartCommand command, const QString& step);
    bool writeGameFileTo(const QString& path);
    // The situation as it was last opened, saved or started.
    void rememberSavedSituation();
    // The situation is the one a file holds, just opened or saved: the history's clean
    // moment.
    void rememberFileSituation();
    // True when the command may replace the situation: nothing unsaved, or the user saved
    // it or chose to discard it.
    bool maybeSave();
    std::string dataFolder() const { return m_programFolder.toStdString(); }

    QString m_programFolder;
    QString m_settingsFile;
    view::MapLayers m_layers;
    Game m_game;
    // The map at its own size (what Export, Copy and Print take), and drawn again at the
    // scale the view shows it at.
    view::MapSurface m_surface;
    // Which province each map pixel shows; none when the map has no usable picture.
    std::optional<ProvinceIndex> m_provinceIndex;
    // The shapes of the places outlined over the map, from that picture.
    PlaceShapes m_placeShapes{m_game};
    view::MapSurface m_sharpSurface;
    QString m_windowSettingsFile;
    QString m_fileName;
    QString m_lastDrawError;
    bool m_exiting = false;

    std::unique_ptr<Questions> m_windowQuestions;
    std::unique_ptr<FileChooser> m_fileDialogs;
    std::unique_ptr<CommandFileChooser> m_commandDialogs;
    std::unique_ptr<PrinterChooser> m_printDialog;
    Questions* m_questions;
    FileChooser* m_fileChooser;
    CommandFileChooser* m_commandFileChooser;
    PrinterChooser* m_printerChooser;
    HelpWindow* m_helpWindow = nullptr;
    std::unique_ptr<PositionEditors> m_dialogEditors;
    PositionEditors* m_positionEditors;
    MapInteraction* m_mapInteraction = nullptr;
    RecentFiles* m_recentFiles = nullptr;
    UnitColoursDialog* frmUnitCols = nullptr;
    std::optional<SituationSnapshot> m_savedSituation;
    std::optional<SituationSnapshot> m_fileSituation;
    UndoHistory* m_history;
    UndoKeys* m_undoKeys;
    RecoveryKeeper* m_recovery;

    QMenu* mnuFile;
    QMenu* mnuEdit;
    QMenu* mnuGame;
    QMenu* mnuMap;
    QMenu* mnuView;
    QMenu* mnuHelp;

    QAction* mnuFileBlank;
    QAction* mnuFileNew;
    QAction* mnuFileOpen;
    QAction* mnuFileSave;
    QAction* mnuFileSaveAs;
    QAction* mnuFilePrint;
    QAction* mnuFileExportText;
    QAction* mnuFileExportBMP;
    QAction* mnuFileAnimateMove;
    QAction* mnuFileExportAnimation;
    QAction* mnuFileAnimate;
    QAction* mnuFileExit;

    QAction* mnuEditUndo;
    QAction* mnuEditRedo;
    QAction* mnuEditCopyText;
    QAction* mnuEditCopyMap;

    QAction* mnuGameEnterOrders;
    QAction* mnuGameEnterRetreats;
    QAction* mnuGameEnterAdjustments;
    QAction* mnuGameSeasonFinished;
    QAction* mnuGameEditUnits;
    QAction* mnuGameEditProvinces;
    QAction* mnuGameEditSeason;
    QAction* mnuGameEditTitle;
    QAction* mnuGameEditNames;

    QActionGroup* m_mapStyles;
    QAction* mnuMapColour3D;
    QAction* mnuMapColour;
    QAction* mnuMapGrey;
    QAction* mnuMapBlackWhite;
    QAction* mnuShowCentreCount;
    QAction* mnuMapColourBordersByOwner;
    QAction* mnuShowCentreOwners;
    QAction* mnuMapViewOnly;
    QAction* mnuMapUnitColours;
    QAction* mnuMapFitToWindow;
    QAction* mnuMapActualSize;
    QAction* mnuMapZoomIn;
    QAction* mnuMapZoomOut;

    QList<QAction*> mnuHelpOption;

    QToolButton* butFileOpen;
    QToolButton* butFileSave;
    QToolButton* butFileExportText;
    QToolButton* butEditUndo;
    QToolButton* butEditRedo;
    QLabel* lblFileName;
    QLabel* lblRules;
    RulesMenu* m_rulesMenu;
    // Orders of the last movement phase that the other rules would decide differently.
    RulesDisagreements m_disagreements;

    MapPicture* picMap;
    MapView* m_mapView;
    WindowFitter* m_fitter;
    AnimationPlayer* m_animation;
    QLabel* lblZoom;
    StatusLine* m_status;
    ResultsPane* m_results;
    PointerOutline* m_pointerOutline;
    OrderMarksOverlay* m_orderMarks;
    QWidget* m_panelPlace;
    QScrollArea* m_panelArea;
    OrdersPanel* fraOrders;
    RetreatsPanel* fraRetreats;
    AdjustmentsPanel* fraAdjustments;
    QLabel* picAdjustments;
    SeasonFinishedPanel* fraSeasonFinished;
    QGroupBox* fraEditUnits;
    QGroupBox* fraEditProvinces;
    QLabel* picOwners;
};

} // namespace wem::app
