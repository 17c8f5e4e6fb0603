// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/DialogFolder.h"

#include "game/CommandFileDialogs.h"
#include "game/FileDialogs.h"
#include "support/TempFolder.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTimer>

namespace wem::test {
namespace {

// The folder the next file dialog shows, which is then cancelled.
template <class Open> QString folderShownBy(const Open& open) {
    QString shown;
    QTimer::singleShot(0, [&shown] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            shown = dialog->directory().absolutePath();
            dialog->reject();
        }
    });
    open();
    return shown;
}

class DialogFolderTest : public WindowFixture {};

TEST_F(DialogFolderTest, DialogsOpenInTheGamesFolderElseInTheLastFolderUsed) {
    TempFolder gameFolder;
    TempFolder lastFolder;
    app::CommandFileDialogs commands;
    app::GameFileDialogs games;
    const auto exportDialog = [&] {
        commands.chooseFileToSave(window.get(), {QStringLiteral("Export"), {}, {}});
    };
    const auto openDialog = [&] { games.chooseGameToOpen(window.get(), 0); };

    app::DialogFolder::setGameFile(QString());
    app::DialogFolder::remember(
        QDir(QString::fromStdString(lastFolder.path())).filePath(QStringLiteral("orders.txt")));
    const QString last = QDir(QString::fromStdString(lastFolder.path())).absolutePath();
    EXPECT_EQ(folderShownBy(exportDialog), last);
    EXPECT_EQ(folderShownBy(openDialog), last);

    const QString game = QString::fromStdString(gameFolder.write("kor_s01.wem", ""));
    app::DialogFolder::setGameFile(game);
    const QString ofGame = QDir(QString::fromStdString(gameFolder.path())).absolutePath();
    EXPECT_EQ(folderShownBy(exportDialog), ofGame);
    EXPECT_EQ(folderShownBy(openDialog), ofGame);

    // The last folder outlasts the window, in its own settings.
    app::DialogFolder::setGameFile(QString());
    window->close();
    app::DialogFolder::remember(QDir::rootPath() + QStringLiteral("x"));
    window = startWindow();
    EXPECT_EQ(app::DialogFolder::start(), last);
}

} // namespace
} // namespace wem::test
