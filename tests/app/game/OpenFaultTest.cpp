// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/FileDialogs.h"
#include "game/GameFile.h"
#include "support/WindowFixture.h"

#include <QImage>
#include <QListWidget>

namespace wem::test {
namespace {

// What the window shows of the situation, for before-and-after comparisons.
struct Screen {
    QImage map;
    QString caption;
    QString fileName;
    bool saveEnabled = false;
    Game game;
};

class OpenFaultTest : public WindowFixture {
protected:
    Screen screen() const {
        return Screen{window->mapDisplay()->image().copy(), window->windowTitle(), fileLabel(),
                      action("mnuFileSave")->isEnabled(), window->document().game()};
    }

    // Saves the shown situation, a club game with something in every part of the file.
    void showSavedClubGame() {
        Game& game = window->document().game();
        game.title = "Club game";
        game.orderList.add("ENG F(lon) - NTH");
        game.gameText.append("  ENG F(edi) - NWG");
        game.countries[2].player = "Bob";
        files.saveAnswer = folder.file(QStringLiteral("club.wem"));
        action("mnuFileSaveAs")->trigger();
        files.openAnswer = app::OpenChoice{folder.file(QStringLiteral("club.wem")), false};
        action("mnuFileOpen")->trigger();
        ASSERT_EQ(window->windowTitle(), QStringLiteral("WEM v5.5 Club game"));
    }

    // A different situation, so that anything a damaged copy of it changes would show.
    std::string otherGameFile() const {
        Game other = window->document().game();
        other.title = "Other game";
        other.season = "Autumn";
        other.year = 1907;
        other.stage = "retreats";
        other.units[1].location = "NTH";
        other.units[2].status = "dislodged";
        other.provinces[1].owner = "TUR";
        other.orderList.add("FRA A(par) - bur");
        other.gameText.append("  FRA A(mar) - spa");
        other.countries[3].player = "Gina";
        const std::string path = folder.folder().file("other.wem");
        EXPECT_FALSE(WriteGameFile(other, path).has_value());
        return folder.folder().read("other.wem");
    }
};

void expectSameScreen(const Screen& before, const Screen& after) {
    EXPECT_TRUE(after.map == before.map) << "the map was redrawn differently";
    EXPECT_EQ(after.caption, before.caption);
    EXPECT_EQ(after.fileName, before.fileName);
    EXPECT_EQ(after.saveEnabled, before.saveEnabled);
    EXPECT_TRUE(SituationSnapshot(after.game) == SituationSnapshot(before.game));
    EXPECT_EQ(after.game.orderList.lines(), before.game.orderList.lines());
}

// The file cut right after `marker`, or with `marker` replaced.
std::string cutAfter(const std::string& file, const std::string& marker) {
    const std::size_t at = file.find(marker);
    EXPECT_NE(at, std::string::npos) << marker;
    return file.substr(0, at + marker.size());
}
std::string replaced(std::string file, const std::string& marker, const std::string& by) {
    const std::size_t at = file.find(marker);
    EXPECT_NE(at, std::string::npos) << marker;
    return file.replace(at, marker.size(), by);
}

TEST_F(OpenFaultTest, TruncatedOrGarbledFilesLeaveTheScreenAsItWas) {
    showSavedClubGame();
    const std::string other = otherGameFile();
    const struct {
        const char* name;
        std::string contents;
    } cases[] = {
        {"cut in the situation", cutAfter(other, "\"Other ga")},
        {"cut in a unit", cutAfter(other, "\"edi\",\"dis")},
        {"cut in the provinces", cutAfter(other, "\"TUR\",-1,")},
        {"cut in the order lines", cutAfter(other, "\"FRA A(par) -")},
        {"cut in the game text", cutAfter(other, "\"  FRA A(mar)")},
        {"cut in the players", cutAfter(other, "\"GER\",\"Gi")},
        {"a letter in the unit count", replaced(other, "\r\n22\r\n", "\r\n2x\r\n")},
        {"a retreat flag that is no Boolean", replaced(other, "\"TUR\",-1,", "\"TUR\",7,")},
        {"bytes of a picture among the units", replaced(other, "\"NTH\"", "\x89PNG\r\n\x1a\n")},
        {"a quote inside an order line", replaced(other, "(par) -", "(par\" -")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string damaged = folder.folder().write("damaged.wem", c.contents);
        const Screen before = screen();
        const std::size_t toldBefore = told().size();
        files.openAnswer = app::OpenChoice{QString::fromStdString(damaged), false};
        action("mnuFileOpen")->trigger();
        ASSERT_EQ(told().size(), toldBefore + 1);
        EXPECT_NE(told().back().find(damaged), std::string::npos) << told().back();
        expectSameScreen(before, screen());
    }
}

} // namespace
} // namespace wem::test
