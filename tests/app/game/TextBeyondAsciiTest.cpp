// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/WindowFixture.h"

#include <QFileInfo>

namespace wem::test {
namespace {

class TextBeyondAsciiTest : public WindowFixture {};

const QString kGreeting = QStringLiteral("Gr\u00FC\u00DFe \u20AC");

// A title with accents and the euro sign is shown, proposed as a file name whole, saved and
// read back unchanged.
TEST_F(TextBeyondAsciiTest, ATitleIsSavedReopenedAndProposedIntact) {
    questions.inputAnswers = {kGreeting.toStdString()};
    action("mnuGameEditTitle")->trigger();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("WEM v5.5 ") + kGreeting);
    files.saveAnswer = folder.file(QStringLiteral("gr\u00FC_s01.wem"));
    action("mnuFileSaveAs")->trigger();
    EXPECT_EQ(QFileInfo(files.proposedPath).fileName(), QStringLiteral("gr\u00FC_s01.wem"));
    EXPECT_NE(folder.folder()
                  .read("gr\xC3\xBC_s01.wem")
                  .find("\"Gr\xFC\xDF"
                        "e \x80\""),
              std::string::npos)
        << "written in Windows-1252, as older readers read it";

    action("mnuFileNew")->trigger();
    files.openAnswer = app::OpenChoice{*files.saveAnswer, false};
    action("mnuFileOpen")->trigger();
    EXPECT_EQ(QString::fromStdString(window->document().game().title), kGreeting);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("WEM v5.5 ") + kGreeting);
    EXPECT_TRUE(told().empty());
}

// An older file in Windows-1252 and one in UTF-8 both show their text right.
TEST_F(TextBeyondAsciiTest, OlderFilesInWindows1252ReadRight) {
    for (const char* title : {"Gr\xFC\xDF"
                              "e \x80",
                              "Gr\xC3\xBC\xC3\x9F"
                              "e \xE2\x82\xAC"}) {
        const std::string path = folder.folder().write(
            "old.wem", std::string("\"WEM v5.5\"\r\n\"") + title +
                           "\",\"Spring\",1901,\"moves\"\r\n0\r\n0\r\n0\r\n0\r\n0\r\n");
        files.openAnswer = app::OpenChoice{QString::fromStdString(path), false};
        action("mnuFileOpen")->trigger();
        EXPECT_EQ(window->windowTitle(), QStringLiteral("WEM v5.5 ") + kGreeting);
    }
    EXPECT_TRUE(told().empty());
}

} // namespace
} // namespace wem::test
