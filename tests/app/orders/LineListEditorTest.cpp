// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/WindowFixture.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

namespace wem::test {
namespace {

class LineListEditorTest : public WindowFixture {
protected:
    void showStage(const char* stage) {
        window->document().game().stage = stage;
        window->stagePanels()->SetStageMenus();
        window->stagePanels()->RefreshPanels();
    }

    void typeAndEnter(QLineEdit* box, const char* line) {
        box->setText(QString::fromLatin1(line));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &enter);
    }
};

// The game file cannot keep a double quote, and every phase's lines reach the game text:
// Enter refuses such a line in each panel, says why and leaves it in the box to be mended.
TEST_F(LineListEditorTest, ALineWithADoubleQuoteIsRefusedOnEnterInEveryPanel) {
    const struct {
        const char* stage;
        const char* box;
        const char* list;
        const char* line;
        bool told;
    } cases[] = {
        {"moves", "txtOrder", "lstOrders", "ENG F(lon) - \"NTH\"", true},
        {"moves", "txtOrder", "lstOrders", "ENG \"F(lon) - NTH", true},
        {"moves", "txtOrder", "lstOrders", "ENG F(lon - \"NTH\"", false}, // no ")": not entered
        {"retreats", "txtRetreat", "lstRetreats", "ENG F(lon) retreat \"wal\"", true},
        {"adjustments", "txtAdjustment", "lstAdjustments", "ENG build \"A(lon)\"", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        questions.asked.clear();
        showStage(c.stage);
        auto* box = control<QLineEdit>(c.box);
        typeAndEnter(box, c.line);
        EXPECT_EQ(control<QListWidget>(c.list)->count(), 0);
        EXPECT_EQ(box->text(), QString::fromLatin1(c.line));
        ASSERT_EQ(told().size(), c.told ? 1u : 0u);
        if (c.told) {
            EXPECT_EQ(told().front().rfind("The line cannot be entered:\r   " +
                                               std::string(c.line) +
                                               "\rA text cannot contain "
                                               "a double quote",
                                           0),
                      0u)
                << told().front();
            EXPECT_EQ(questions.asked.back().icon, Questions::Icon::Exclamation);
        }
    }
    EXPECT_TRUE(window->document().game().orderList.empty());

    showStage("moves");
    typeAndEnter(control<QLineEdit>("txtOrder"), "ENG F(lon) - NTH");
    EXPECT_EQ(window->document().game().orderList.lines(),
              std::vector<std::string>{"ENG F(lon) - NTH"});
    files.saveAnswer = folder.file(QStringLiteral("game.wem"));
    questions.asked.clear();
    action("mnuFileSaveAs")->trigger();
    EXPECT_TRUE(told().empty()) << "what the lists hold can be saved";
    EXPECT_EQ(fileLabel(), folder.file(QStringLiteral("game.wem")));
}

} // namespace
} // namespace wem::test
