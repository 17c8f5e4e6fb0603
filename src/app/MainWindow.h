// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// frmMain: creates the open game's document and the rooms around it (the file commands,
// the map and its menus, the stage panels, the Results pane, the animation, the output
// commands, Undo and Help), places their menus, toolbar buttons and panels, and joins
// their signals. The rooms change the game through the document and follow its signals.

#include <QMainWindow>
#include <memory>

class QLabel;
class QMenu;
class QScrollArea;
class QSettings;

namespace wem {
class Questions;
}

namespace wem::app {

class AnimationPlayer;
class CommandFileChooser;
class FileChooser;
class FileCommands;
class GameDocument;
class HelpMenu;
class MapDisplay;
class MapInteraction;
class MapOptionsMenu;
class MapPicture;
class MapView;
class OrderMarksOverlay;
class OutputCommands;
class PointerOutline;
class PositionEditors;
class PrinterChooser;
class ResultsPane;
class StagePanels;
class StatusExplanations;
class StatusLine;
class UndoActions;
class WindowFitter;
class ZoomActions;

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

    GameDocument& document() const { return *m_document; }
    const QString& settingsFilePath() const { return m_settingsFile; }
    StagePanels* stagePanels() const { return m_stages; }
    MapDisplay* mapDisplay() const { return m_display; }
    MapPicture* mapPicture() const;
    MapView* mapView() const;
    MapOptionsMenu* mapOptions() const { return m_mapOptions; }
    MapInteraction* mapInteraction() const { return m_mapInteraction; }
    PointerOutline* pointerOutline() const { return m_pointerOutline; }
    HelpMenu* helpMenu() const { return m_help; }
    ResultsPane* resultsPane() const { return m_results; }
    StatusLine* statusLine() const { return m_status; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void mnuFileExit_Click();
    void mnuGameEditTitle_Click();
    void mnuGameEditNames_Click();
    void createMenus();
    void createFileMenu();
    void createEditMenu();
    void createGameMenu();
    void createMapMenu();
    void createToolBar();
    void createCentralWidget();
    void createMapInteraction();
    void createMapOverlays();
    void createOrderMarks();
    void createResultsPane();
    void connectDocument();
    std::unique_ptr<QSettings> windowSettings() const;

    QString m_settingsFile;
    QString m_windowSettingsFile;
    bool m_exiting = false;

    std::unique_ptr<Questions> m_windowQuestions;
    Questions* m_questions;
    GameDocument* m_document;
    std::unique_ptr<PositionEditors> m_dialogEditors;

    QMenu* mnuFile;
    QMenu* mnuEdit;
    QMenu* mnuGame;
    QMenu* mnuMap;
    QMenu* mnuView;
    QMenu* mnuHelp;

    FileCommands* m_files;
    UndoActions* m_undo;
    StagePanels* m_stages;
    MapOptionsMenu* m_mapOptions;
    MapDisplay* m_display;
    ZoomActions* m_zoom;
    OutputCommands* m_output;
    AnimationPlayer* m_animation;
    HelpMenu* m_help;
    MapInteraction* m_mapInteraction;
    PointerOutline* m_pointerOutline;
    OrderMarksOverlay* m_orderMarks;
    ResultsPane* m_results;
    StatusLine* m_status;
    StatusExplanations* m_explanations;
    QScrollArea* m_panelArea;
    WindowFitter* m_fitter;
    QLabel* lblFileName;
};

} // namespace wem::app
