// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/AboutBox.h"
#include "game/HelpFile.h"
#include "game/HelpWindow.h"
#include "game/ProgramVersion.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <algorithm>
#include <fstream>
#include <sstream>

namespace wem::test {
namespace {

std::string committedHelpFile() {
    std::ifstream in(std::string(WEM_DATA_DIR) + "/wemhelp.txt", std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

class HelpTest : public WindowFixture {
protected:
    // The items of the help topics: those before the separator of the About items.
    QList<QAction*> topicItems(const app::MainWindow& w) const {
        const QList<QAction*> items = w.findChild<QMenu*>(QStringLiteral("mnuHelp"))->actions();
        const auto separator =
            std::find_if(items.begin(), items.end(), [](QAction* a) { return a->isSeparator(); });
        return QList<QAction*>(items.begin(), separator);
    }
    std::vector<std::string> helpMenu() const {
        std::vector<std::string> captions;
        for (const QAction* item : topicItems(*window)) {
            captions.push_back(item->text().toStdString());
        }
        return captions;
    }
    QAction* helpItem(const char* caption) const {
        for (QAction* item : control<QMenu>("mnuHelp")->actions()) {
            if (item->text() == QLatin1String(caption)) {
                return item;
            }
        }
        ADD_FAILURE() << "no Help item " << caption;
        return nullptr;
    }
    QString helpText() const { return control<app::HelpWindow>("frmHelp")->text(); }
};

TEST_F(HelpTest, TheHelpMenuListsTheTopicsOfTheHelpFileIncludingThePanelTopics) {
    const std::vector<std::string> topics = HelpFile(committedHelpFile()).topicNames();
    EXPECT_EQ(helpMenu(), topics);
    for (const char* panelTopic :
         {"Entering orders", "Entering retreats", "Entering adjustments"}) {
        EXPECT_NE(std::find(topics.begin(), topics.end(), panelTopic), topics.end()) << panelTopic;
    }
}

TEST_F(HelpTest, ATopicShowsItsNameThenItsLinesUpToTheNextHeading) {
    helpItem("Entering retreats")->trigger();
    const QString text = helpText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Entering retreats\n"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1Char('%')));
    EXPECT_FALSE(text.contains(QStringLiteral("Entering adjustments\n")));
    EXPECT_TRUE(control<app::HelpWindow>("frmHelp")->isVisible());

    window->helpMenu()->showHelp(QStringLiteral("About"));
    EXPECT_TRUE(helpText().startsWith(QStringLiteral("About\nWEM v5.5\n"))) << "!version line";
    EXPECT_TRUE(told().empty());
}

TEST_F(HelpTest, AnUnknownTopicIsReportedAndOnlyItsNameShown) {
    window->helpMenu()->showHelp(QStringLiteral("entering orders"));
    ASSERT_EQ(told().size(), 1u);
    EXPECT_EQ(questions.asked.back().icon, Questions::Icon::Exclamation);
    EXPECT_EQ(helpText(), QStringLiteral("entering orders"));
}

TEST_F(HelpTest, TheTextCannotTakeTheKeyboardFocus) {
    window->helpMenu()->showHelp(QStringLiteral("Files"));
    auto* help = control<app::HelpWindow>("frmHelp");
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(help->findChild<QWidget*>(QStringLiteral("txtHelp")), &focusIn);
    EXPECT_EQ(help->focusWidget(), help->findChild<QWidget*>(QStringLiteral("butOK")));
}

TEST_F(HelpTest, EscapeClosesTheHelpWindow) {
    window->helpMenu()->showHelp(QStringLiteral("Files"));
    auto* help = control<app::HelpWindow>("frmHelp");
    ASSERT_TRUE(help->isVisible());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(help->findChild<QWidget*>(QStringLiteral("butOK")), &escape);
    EXPECT_FALSE(help->isVisible());
}

// The captions of a menu and its submenus, without their accelerator marks; the entries of
// Open recent are files, not commands.
void collectCaptions(const QMenu& menu, std::vector<std::string>& captions) {
    for (const QAction* item : menu.actions()) {
        if (item->isSeparator() || item->text().isEmpty()) {
            continue;
        }
        QString caption = item->text();
        caption.remove(QLatin1Char('&'));
        captions.push_back(caption.toStdString());
        if (item->menu() != nullptr && caption != QLatin1String("Open recent")) {
            collectCaptions(*item->menu(), captions);
        }
    }
}

TEST_F(HelpTest, EveryMenuCommandIsNamedInTheHelpFile) {
    // A caption may run over a line end of the text.
    std::string help = committedHelpFile();
    std::replace(help.begin(), help.end(), '\r', ' ');
    std::replace(help.begin(), help.end(), '\n', ' ');
    std::string::size_type blanks = 0;
    while ((blanks = help.find("  ", blanks)) != std::string::npos) {
        help.erase(blanks, 1);
    }
    std::vector<std::string> captions;
    for (const char* name : {"mnuFile", "mnuEdit", "mnuGame", "mnuMap", "mnuView"}) {
        collectCaptions(*control<QMenu>(name), captions);
    }
    ASSERT_GT(captions.size(), 30u);
    for (const std::string& caption : captions) {
        EXPECT_NE(help.find(caption), std::string::npos) << caption;
    }
}

TEST_F(HelpTest, WithoutAHelpFileTheMenuSaysSo) {
    std::filesystem::remove(folder.folder().file("wemhelp.txt"));
    const auto next = startWindow();
    const QList<QAction*> items = topicItems(*next);
    ASSERT_EQ(items.size(), 1);
    EXPECT_FALSE(items.front()->isEnabled());
}

TEST_F(HelpTest, TheAboutBoxesFollowTheTopicsAndNameTheVersionAndLicence) {
    const QList<QAction*> items = control<QMenu>("mnuHelp")->actions();
    ASSERT_GE(items.size(), 3);
    EXPECT_TRUE(items.at(items.size() - 3)->isSeparator());
    EXPECT_EQ(items.at(items.size() - 2), action("mnuHelpAbout"));
    EXPECT_EQ(items.back(), action("mnuHelpAboutQt"));
    const QString text = app::AboutText();
    EXPECT_TRUE(text.contains(QStringLiteral("WEM ") + QString::fromLatin1(kProgramVersion)));
    EXPECT_TRUE(text.contains(QStringLiteral("GPL-3.0-or-later")));
    EXPECT_TRUE(text.contains(QStringLiteral("Natural Earth")));
}

} // namespace
} // namespace wem::test
