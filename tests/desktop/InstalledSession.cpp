// SPDX-License-Identifier: GPL-3.0-or-later
// A session of the window on an installed tree, offscreen, as install-tree.sh runs it: as
// an ordinary user, the program folder read-only, a fresh home and "/" as the working
// folder. The window is set up as main() sets it up; the dialogs are answered in the user's
// place and every command that writes a file is used once.
//
//   wem_installed_session INSTALLED_WEM work|recover FOLDER
//
// "work" saves, prints, copies and exports into FOLDER (which holds a finished season,
// season.wem), opens a recent file, then leaves unsaved work and ends without closing, as a
// killed program does. "recover" starts again, restores that work and closes the window,
// which writes the settings. Each failed check prints a line; the exit status is 1 then.

#include "MainWindow.h"
#include "game/ApplicationIdentity.h"
#include "game/FileDialogs.h"
#include "game/Printing.h"
#include "game/SettingsFile.h"
#include "model/DataFolder.h"
#include "report/SeasonReport.h"
#include "support/ScriptedFileChooser.h"
#include "support/ScriptedQuestions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPrinter>
#include <QStandardPaths>
#include <cstdlib>
#include <iostream>

namespace {

using namespace wem;

int failures = 0;

void check(bool holds, const std::string& what) {
    if (!holds) {
        std::cerr << "FAIL: " << what << "\n";
        ++failures;
    }
}

// The game dialogs answered in turn.
class GameFiles : public app::FileChooser {
public:
    std::optional<app::OpenChoice> openAnswer;
    std::optional<QString> saveAnswer;
    std::optional<app::OpenChoice> chooseGameToOpen(QWidget*, int) override { return openAnswer; }
    std::optional<QString> chooseGameToSave(QWidget*, int, const QString&) override {
        return saveAnswer;
    }
};

// The printer dialog's "Print to file" with a PDF file.
class PdfPrinter : public app::PrinterChooser {
public:
    explicit PdfPrinter(QString path) : m_path(std::move(path)) {}
    bool choosePrinter(QWidget*, QPrinter& printer) override {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(m_path);
        return true;
    }

private:
    QString m_path;
};

QString fileIn(const QString& folder, const char* name) {
    return QDir(folder).filePath(QString::fromLatin1(name));
}

std::string startOf(const QString& path, qint64 bytes) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(bytes).toStdString() : std::string();
}

void trigger(app::MainWindow& window, const char* name) {
    QAction* action = window.findChild<QAction*>(QLatin1String(name));
    check(action != nullptr && action->isEnabled(), std::string(name) + " can be chosen");
    if (action != nullptr) {
        action->trigger();
    }
}

// Lets the window run, as it does between the user's commands.
void runFor(int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
}

void openRecent(app::MainWindow& window, const QString& path) {
    for (QAction* entry : window.findChildren<QAction*>(QStringLiteral("mnuFileRecentFile"))) {
        if (entry->statusTip() == QObject::tr("Open %1").arg(path)) {
            entry->trigger();
            return;
        }
    }
    check(false, "Open recent lists " + path.toStdString());
}

void work(app::MainWindow& window, test::ScriptedQuestions& questions, GameFiles& games,
          const QString& folder) {
    const QString game = fileIn(folder, "game.wem");
    games.saveAnswer = game;
    trigger(window, "mnuFileSaveAs");
    check(startOf(game, 10) == "\"WEM v5.5\"", "Save As writes the game");
    questions.inputAnswers.push_back("Installed game");
    trigger(window, "mnuGameEditTitle");
    trigger(window, "mnuFileSave");
    check(startOf(game, 40).find("Installed game") != std::string::npos, "Save writes the game");

    trigger(window, "mnuFilePrint");
    check(startOf(fileIn(folder, "report.pdf"), 5) == "%PDF-", "Print writes the PDF");
    trigger(window, "mnuEditCopyText");
    check(QGuiApplication::clipboard()->text().toStdString() == SeasonReportText(window.game()),
          "Copy text puts the report on the clipboard");
    trigger(window, "mnuFileExportText");
    check(startOf(fileIn(folder, "report.txt"), 14) == "Installed game",
          "Export text writes the report");
    trigger(window, "mnuFileExportBMP");
    check(startOf(fileIn(folder, "map.bmp"), 2) == "BM", "Export bitmap writes the map");

    games.openAnswer = app::OpenChoice{fileIn(folder, "season.wem"), false};
    trigger(window, "mnuFileOpen");
    trigger(window, "mnuFileExportAnimation");
    check(startOf(fileIn(folder, "season.webp"), 4) == "RIFF",
          "Export animation writes the season");

    openRecent(window, game);
    check(window.fileName() == game, "Open recent opens the saved game");
    questions.inputAnswers.push_back("Unsaved title");
    trigger(window, "mnuGameEditTitle");
    runFor(2000);
    const QString recovery = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                                 .filePath("recovery");
    check(!QDir(recovery).isEmpty(),
          "the unsaved work is kept for recovery in " + recovery.toStdString());
}

void recover(app::MainWindow& window, test::ScriptedQuestions& questions) {
    questions.restoreAnswers.push_back(Questions::RecoveryChoice::Restore);
    window.offerRecovery();
    check(window.game().title == "Unsaved title", "the unsaved work is restored");
    window.close();
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    check(QFileInfo::exists(QDir(config).filePath("wem/wem.ini")), "closing writes wem.ini");
    check(QFileInfo::exists(QDir(config).filePath("wem/wem.conf")),
          "closing writes the window's settings");
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::cerr << "usage: wem_installed_session INSTALLED_WEM work|recover FOLDER\n";
        return 2;
    }
    QApplication application(argc, argv);
    app::SetUpApplicationIdentity();
    const QString folder = QString::fromLocal8Bit(argv[3]);
    const ProgramFolder program =
        FindProgramFolder(QFileInfo(QString::fromLocal8Bit(argv[1])).absolutePath().toStdString());
    check(program.installed, "the map data is found in the installed data folder");
    const QString programFolder = QString::fromStdString(program.path);

    test::ScriptedQuestions questions;
    GameFiles games;
    test::ScriptedFileChooser outputs;
    outputs.answers = {fileIn(folder, "report.txt"), fileIn(folder, "map.bmp"),
                       fileIn(folder, "season.webp")};
    PdfPrinter printer(fileIn(folder, "report.pdf"));

    app::MainWindow window(programFolder);
    window.setSettingsFile(app::SettingsFilePath(programFolder, program.installed));
    window.setQuestions(&questions);
    window.setFileChooser(&games);
    window.setOutputChoosers(&outputs, &printer);
    check(window.Form_Load(QString()), "the window starts");
    window.show();
    const std::string step = argv[2];
    if (step == "work") {
        window.offerRecovery();
        work(window, questions, games, folder);
    } else {
        recover(window, questions);
    }
    for (const auto& asked : questions.asked) {
        std::cout << asked.kind << ": " << asked.text << "\n";
    }
    std::cout.flush();
    // "work" ends as a killed program does: the window is never closed.
    std::_Exit(failures == 0 ? 0 : 1);
}
