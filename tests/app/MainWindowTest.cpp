// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Lookups.h"
#include "support/WindowFixture.h"

#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

namespace wem::test {
namespace {

const char* const kPanels[] = {"fraOrders",         "fraRetreats",  "fraAdjustments",
                               "fraSeasonFinished", "fraEditUnits", "fraEditProvinces"};
const char* const kStageItems[] = {"mnuGameEnterOrders", "mnuGameEnterRetreats",
                                   "mnuGameEnterAdjustments", "mnuGameSeasonFinished"};

class MainWindowTest : public WindowFixture {
protected:
    // The panels shown, by name.
    std::vector<std::string> shownPanels() const {
        std::vector<std::string> shown;
        for (const char* name : kPanels) {
            if (!control(name)->isHidden()) {
                shown.push_back(name);
            }
        }
        return shown;
    }

    // Menu entries as "name caption", separators as "-".
    static std::vector<std::string> entries(const QMenu* menu) {
        std::vector<std::string> listed;
        for (const QAction* item : menu->actions()) {
            listed.push_back(
                item->isSeparator()
                    ? std::string("-")
                    : (item->objectName() + QLatin1Char(' ') + item->text()).toStdString());
        }
        return listed;
    }

    const QMenu* menu(const char* name) const { return control<QMenu>(name); }
};

TEST_F(MainWindowTest, StartsWithTheStartingPositionAndTheOrderPanel) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("WEM v5.5"));
    EXPECT_EQ(fileLabel(), QString());
    EXPECT_EQ(window->document().game().stage, "moves");
    EXPECT_EQ(window->document().game().season, "Spring");
    EXPECT_EQ(window->document().game().units.count(), 22);
    EXPECT_EQ(shownPanels(), std::vector<std::string>{"fraOrders"});
    EXPECT_TRUE(action("mnuGameEnterOrders")->isChecked());
    EXPECT_TRUE(action("mnuMapColour3D")->isChecked());
    EXPECT_TRUE(told().empty());
    EXPECT_EQ(window->mapDisplay()->image().size(), QSize(1000, 800));
}

TEST_F(MainWindowTest, NameRepairsBeyondTheTwentiethAreReportedOnceAndTheProgramStarts) {
    std::string pairs;
    for (int i = 0; i < 21; ++i) {
        pairs += "\"Q" + std::to_string(10 + i) + "\",\"lon\"\r\n";
    }
    folder.folder().write("fixnames.dat", pairs);
    const auto started = startWindow();
    ASSERT_EQ(told().size(), 1u);
    EXPECT_NE(told().front().find("fixnames.dat, line 21: only the first 20 name repairs"),
              std::string::npos)
        << told().front();
    EXPECT_EQ(started->document().game().nameFixes.count(), 20);
    EXPECT_EQ(started->document().game().units.count(), 22);
}

TEST_F(MainWindowTest, MenusListTheirItemsInOrderWithAccelerators) {
    const QMenuBar* bar = window->menuBar();
    std::vector<std::string> titles;
    for (const QAction* item : bar->actions()) {
        titles.push_back(item->text().toStdString());
    }
    EXPECT_EQ(titles,
              (std::vector<std::string>{"&File", "&Edit", "&Game", "&Map", "&View", "&Help"}));
    EXPECT_EQ(entries(menu("mnuFile")),
              (std::vector<std::string>{
                  "mnuFileBlank B&lank", "mnuFileNew &New", "mnuFileOpen &Open",
                  "mnuFileRecent Open &recent", "mnuFileSave &Save", "mnuFileSaveAs Save &As", "-",
                  "mnuFilePrint &Print", "-", "mnuFileExportText Export &text",
                  "mnuFileExportBMP Export &bitmap", "-", "mnuFileAnimateMove Animate &move",
                  "mnuFileExportAnimation Export an&imation", "mnuFileAnimate Animate &game", "-",
                  "mnuFileExit E&xit"}));
    EXPECT_EQ(entries(menu("mnuEdit")),
              (std::vector<std::string>{"mnuEditUndo &Undo", "mnuEditRedo &Redo", "-",
                                        "mnuEditCopyText Copy &text", "mnuEditCopyMap &Copy map"}));
    EXPECT_EQ(
        entries(menu("mnuGame")),
        (std::vector<std::string>{
            "mnuGameEnterOrders Enter &orders", "mnuGameEnterRetreats Enter &retreats",
            "mnuGameEnterAdjustments Enter &adjustments", "mnuGameSeasonFinished Season &finished",
            "-", "mnuGameEditUnits Edit &units", "mnuGameEditProvinces Edit &provinces",
            "mnuGameEditSeason Edit &season", "mnuGameEditTitle Edit &title",
            "mnuGameEditNames Edit &names", "-", "mnuGameRules Ru&les"}));
    EXPECT_EQ(
        entries(menu("mnuMap")),
        (std::vector<std::string>{
            "mnuMapColour3D Colour &3D", "mnuMapColour &Colour", "mnuMapGrey &Grey",
            "mnuMapBlackWhite &Black/white", "-", "mnuShowCentreCount Show ce&ntre count",
            "mnuMapColourBordersByOwner &Colour borders by owner",
            "mnuShowCentreOwners Show centre &owners", "mnuMapViewOnly &View only", "-",
            "mnuMapUnitColours Unit colours", "-", "mnuMapFitToWindow &Fit to window",
            "mnuMapActualSize &Actual size", "mnuMapZoomIn Zoom &in", "mnuMapZoomOut Zoom o&ut"}));
    EXPECT_EQ(
        entries(menu("mnuView")),
        (std::vector<std::string>{"mnuViewResults &Results", "mnuViewShowOrders Show &orders"}));
}

TEST_F(MainWindowTest, ToolbarButtonsActThroughTheMenuItems) {
    struct Button {
        const char* name;
        const char* item;
        const char* tip;
    };
    for (const Button& button : {Button{"butFileOpen", "mnuFileOpen", "Open"},
                                 Button{"butFileSave", "mnuFileSave", "Save"},
                                 Button{"butFileExportText", "mnuFileExportText", "Export text"},
                                 Button{"butEditUndo", "mnuEditUndo", "Undo"},
                                 Button{"butEditRedo", "mnuEditRedo", "Redo"}}) {
        const auto* tool = control<QToolButton>(button.name);
        EXPECT_EQ(tool->defaultAction(), action(button.item));
        EXPECT_EQ(tool->toolTip(), QLatin1String(button.tip));
        EXPECT_FALSE(tool->icon().isNull());
    }
}

TEST_F(MainWindowTest, TheStageDecidesTheMenuChecksEnabledItemsAndPanel) {
    struct Case {
        const char* stage;
        const char* item;
        const char* panel;
    };
    const Case cases[] = {{"moves", "mnuGameEnterOrders", "fraOrders"},
                          {"retreats", "mnuGameEnterRetreats", "fraRetreats"},
                          {"adjustments", "mnuGameEnterAdjustments", "fraAdjustments"},
                          {"finished", "mnuGameSeasonFinished", "fraSeasonFinished"}};
    for (const Case& c : cases) {
        setStage(c.stage);
        for (const char* item : kStageItems) {
            const bool current = std::string(item) == c.item;
            EXPECT_EQ(action(item)->isChecked(), current) << c.stage << " " << item;
            EXPECT_EQ(action(item)->isEnabled(), current) << c.stage << " " << item;
        }
        EXPECT_TRUE(action("mnuGameEditUnits")->isEnabled());
        EXPECT_EQ(shownPanels(), std::vector<std::string>{c.panel}) << c.stage;
        EXPECT_EQ(action("mnuFileAnimateMove")->isEnabled(), std::string(c.stage) == "finished");
    }
    setStage("unknown");
    EXPECT_TRUE(shownPanels().empty());
}

TEST_F(MainWindowTest, EditingModesShowTheirPanelsUntilTheStageItemIsChosen) {
    action("mnuGameEditUnits")->trigger();
    EXPECT_EQ(shownPanels(), std::vector<std::string>{"fraEditUnits"});
    EXPECT_TRUE(action("mnuGameEditUnits")->isChecked());
    for (const char* item : kStageItems) {
        EXPECT_FALSE(action(item)->isChecked()) << item;
    }
    EXPECT_EQ(window->document().game().stage, "moves");
    EXPECT_FALSE(action("mnuGameEnterRetreats")->isEnabled());

    action("mnuGameEditProvinces")->trigger();
    EXPECT_EQ(shownPanels(), std::vector<std::string>{"fraEditProvinces"});
    EXPECT_FALSE(action("mnuGameEditUnits")->isChecked());
    EXPECT_FALSE(control<QLabel>("picOwners")->pixmap().isNull());

    action("mnuGameEnterOrders")->trigger();
    EXPECT_EQ(shownPanels(), std::vector<std::string>{"fraOrders"});
    EXPECT_TRUE(action("mnuGameEnterOrders")->isChecked());
    EXPECT_FALSE(action("mnuGameEditProvinces")->isChecked());
}

TEST_F(MainWindowTest, ShowingTheRetreatOrAdjustmentPanelEmptiesItsList) {
    setStage("retreats");
    window->document().game().retreatList.add("AUS A(ser) retreat alb");
    action("mnuGameEnterRetreats")->trigger();
    EXPECT_TRUE(window->document().game().retreatList.empty());

    setStage("adjustments");
    window->document().game().adjustmentList.add("ENG build F(lon)");
    window->document().game().orderList.add("ENG F(lon) - NTH");
    action("mnuGameEnterAdjustments")->trigger();
    EXPECT_TRUE(window->document().game().adjustmentList.empty());
    EXPECT_EQ(window->document().game().orderList.count(), 1) << "order lines are kept";
    EXPECT_FALSE(control<QLabel>("picAdjustments")->pixmap().isNull());
}

TEST_F(MainWindowTest, ViewOnlyNarrowsTheWindowToTheMapAndDisablesTheGameMenu) {
    const int normalWidth = window->width();
    const QAction* gameMenu = menu("mnuGame")->menuAction();
    action("mnuMapViewOnly")->trigger();
    EXPECT_FALSE(gameMenu->isEnabled());
    EXPECT_LT(window->width(), normalWidth);
    EXPECT_EQ(window->centralWidget()->width(), window->mapDisplay()->image().width());
    action("mnuMapViewOnly")->trigger();
    EXPECT_TRUE(gameMenu->isEnabled());
    EXPECT_EQ(window->width(), normalWidth);
}

TEST_F(MainWindowTest, StyleItemsAreExclusiveAndRedrawTheMap) {
    const QPoint corner(3, 796);
    for (const auto& [item, background] :
         {std::pair{"mnuMapGrey", ProgramFolder::kGreyBackground},
          std::pair{"mnuMapBlackWhite", ProgramFolder::kBlackWhiteBackground},
          std::pair{"mnuMapColour", ProgramFolder::kColourBackground}}) {
        action(item)->trigger();
        int checked = 0;
        for (const char* style :
             {"mnuMapColour3D", "mnuMapColour", "mnuMapGrey", "mnuMapBlackWhite"}) {
            checked += action(style)->isChecked();
        }
        EXPECT_EQ(checked, 1);
        EXPECT_TRUE(action(item)->isChecked());
        EXPECT_EQ(window->mapDisplay()->image().pixel(corner), background) << item;
    }
    action("mnuMapColour")->trigger();
    EXPECT_TRUE(action("mnuMapColour")->isChecked()) << "choosing the checked style keeps it";
}

TEST_F(MainWindowTest, EditTitleSetsTheCaptionAndKeepsTheTitleWhenEmptyOrRefused) {
    questions.inputAnswers = {"Club game", "", "KORVANTIS", "say \"hi\""};
    action("mnuGameEditTitle")->trigger();
    EXPECT_EQ(questions.asked.back().text, "Game title:");
    EXPECT_EQ(window->document().game().title, "Club game");
    EXPECT_EQ(window->windowTitle(), QStringLiteral("WEM v5.5 Club game"));

    action("mnuGameEditTitle")->trigger();
    EXPECT_EQ(window->document().game().title, "Club game");

    action("mnuGameEditTitle")->trigger();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("WEM v5.5"));

    action("mnuGameEditTitle")->trigger();
    EXPECT_EQ(window->document().game().title, "KORVANTIS");
    ASSERT_EQ(told().size(), 1u);
    EXPECT_NE(told().front().find("double quote"), std::string::npos);
}

TEST_F(MainWindowTest, NextSeasonStartsTheMovesOfTheFollowingSeasonWithoutAFileName) {
    files.saveAnswer = folder.file(QStringLiteral("game.wem"));
    action("mnuFileSaveAs")->trigger();
    ASSERT_EQ(fileLabel(), folder.file(QStringLiteral("game.wem")));
    Game& game = window->document().game();
    game.season = "Autumn";
    game.stage = "finished";
    game.orderList.add("ENG F(lon) - NTH");
    game.gameText.append("  ENG F(lon) - NTH  ");
    window->stagePanels()->SetStageMenus();
    window->stagePanels()->RefreshPanels();

    control<QPushButton>("butNextSeason")->click();
    EXPECT_EQ(game.season, "Spring");
    EXPECT_EQ(game.year, 1902);
    EXPECT_EQ(game.stage, "moves");
    EXPECT_TRUE(game.orderList.empty());
    EXPECT_TRUE(game.gameText.empty());
    EXPECT_EQ(fileLabel(), QString());
    EXPECT_EQ(shownPanels(), std::vector<std::string>{"fraOrders"});
}

TEST_F(MainWindowTest, NextSeasonAfterTheAutumnOfTheLastYearIsRefusedWithAMessage) {
    files.saveAnswer = folder.file(QStringLiteral("last.wem"));
    action("mnuFileSaveAs")->trigger();
    Game& game = window->document().game();
    game.season = "Autumn";
    game.year = 32767;
    game.stage = "finished";
    window->stagePanels()->SetStageMenus();
    window->stagePanels()->RefreshPanels();

    control<QPushButton>("butNextSeason")->click();
    ASSERT_EQ(told().size(), 1u);
    EXPECT_NE(told().front().find("32767 is the last year"), std::string::npos);
    EXPECT_EQ(game.season, "Autumn");
    EXPECT_EQ(game.year, 32767);
    EXPECT_EQ(game.stage, "finished");
    EXPECT_EQ(fileLabel(), folder.file(QStringLiteral("last.wem")));
    EXPECT_EQ(shownPanels(), std::vector<std::string>{"fraSeasonFinished"});
}

TEST_F(MainWindowTest, BlankGivesAnEmptyBoardOwnedByTheHomeCountries) {
    questions.inputAnswers = {"Club game"};
    action("mnuGameEditTitle")->trigger();
    action("mnuFileBlank")->trigger();
    const Game& game = window->document().game();
    EXPECT_EQ(game.units.count(), 0);
    EXPECT_EQ(game.provinces[FindProvince(game, "yor")].owner, "ENG");
    EXPECT_EQ(game.provinces[FindProvince(game, "bel")].owner, "");
    EXPECT_EQ(window->windowTitle(), QStringLiteral("WEM v5.5"));

    action("mnuFileNew")->trigger();
    EXPECT_EQ(game.units.count(), 22);
    EXPECT_EQ(game.provinces[FindProvince(game, "yor")].owner, "");
    EXPECT_EQ(game.provinces[FindProvince(game, "lon")].owner, "ENG");
}

} // namespace
} // namespace wem::test
