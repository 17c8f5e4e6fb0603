// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MainWindow.h"
#include "document/GameDocument.h"
#include "game/FileDialogs.h"
#include "game/HelpMenu.h"
#include "map/MapDisplay.h"
#include "map/MapOptionsMenu.h"
#include "stages/StagePanels.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedQuestions.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <gtest/gtest.h>
#include <memory>

namespace wem::test {

// Answers the file dialogs as a test decides and records what they were asked.
class ScriptedGameFileChooser : public app::FileChooser {
public:
    std::optional<app::OpenChoice> openAnswer;
    std::optional<QString> saveAnswer;
    int opened = 0;
    int saved = 0;
    int filterIndex = -1;
    QString proposedPath;

    std::optional<app::OpenChoice> chooseGameToOpen(QWidget*, int index) override {
        ++opened;
        filterIndex = index;
        return openAnswer;
    }
    std::optional<QString> chooseGameToSave(QWidget*, int index, const QString& proposed) override {
        ++saved;
        filterIndex = index;
        proposedPath = proposed;
        return saveAnswer;
    }
};

// A main window started on a program folder of its own, its questions and file dialogs
// answered by the test.
class WindowFixture : public ::testing::Test {
protected:
    std::unique_ptr<app::MainWindow> startWindow(const QString& commandLineFile = QString()) {
        auto window = std::make_unique<app::MainWindow>(folder.path());
        window->setQuestions(&questions);
        window->setFileChooser(&files);
        window->setWindowSettingsFile(folder.file(QStringLiteral("window.ini")));
        window->setRecoveryFolder(folder.file(QStringLiteral("recovery")));
        EXPECT_TRUE(window->Form_Load(commandLineFile));
        window->show();
        // What a shown window does before the user acts: it takes its frame into account.
        QCoreApplication::processEvents();
        return window;
    }

    void SetUp() override { window = startWindow(); }

    QAction* action(app::MainWindow& w, const char* name) const {
        QAction* found = w.findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QAction* action(const char* name) const { return action(*window, name); }

    template <class T = QWidget> T* control(const char* name) const {
        T* found = window->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    QString fileLabel() const { return control<QLabel>("lblFileName")->text(); }

    // The situation put at a stage, with the map, menus and panels following as after a
    // command.
    void setStage(const char* stage) {
        window->document().game().stage = stage;
        window->document().notify(app::GameDocument::Change::Stage);
    }

    // The texts of the questions of one kind ("tell", "restore", ...) asked so far.
    std::vector<std::string> asked(const std::string& kind) const {
        std::vector<std::string> texts;
        for (const ScriptedQuestions::Asked& question : questions.asked) {
            if (question.kind == kind) {
                texts.push_back(question.text);
            }
        }
        return texts;
    }
    // The texts the engine or the window told the user so far.
    std::vector<std::string> told() const { return asked("tell"); }

    ProgramFolder folder;
    ScriptedQuestions questions;
    ScriptedGameFileChooser files;
    std::unique_ptr<app::MainWindow> window;
};

} // namespace wem::test
