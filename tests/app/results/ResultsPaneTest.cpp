// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/ResultsPane.h"

#include "map/MapPicture.h"
#include "model/TextFile.h"
#include "report/SeasonReport.h"
#include "results/ReasonsOverlay.h"
#include "results/ResultPlacesOverlay.h"
#include "results/ResultsModel.h"
#include "support/PlayedAutumn.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListView>
#include <QScrollBar>
#include <QSettings>
#include <QTimer>
#include <algorithm>

namespace wem::test {
namespace {

using Outcome = wem::Outcome;

class ResultsPaneTest : public WindowFixture {
protected:
    app::ResultsPane& pane() const { return *window->resultsPane(); }
    const app::ResultsModel& model() const { return pane().model(); }

    std::vector<std::string> shown() const {
        std::vector<std::string> lines;
        for (int row = 0; row < model().rowCount(); ++row) {
            lines.push_back(
                model().data(model().index(row), Qt::DisplayRole).toString().toStdString());
        }
        return lines;
    }
    // The report exactly as Print, Copy text and Export text write it.
    std::vector<std::string> written() const {
        return SplitLines(SeasonReportText(window->document().game()));
    }
    int rowOf(const std::string& text) const {
        for (int row = 0; row < model().rowCount(); ++row) {
            if (model().line(row).text == text) {
                return row;
            }
        }
        ADD_FAILURE() << "no line " << text;
        return 0;
    }
    void choose(std::initializer_list<const char*> lines) const {
        pane().list()->clearSelection();
        for (const char* text : lines) {
            pane().list()->selectionModel()->select(model().index(rowOf(text)),
                                                    QItemSelectionModel::Select);
        }
    }
    const QList<app::MapPicture::Outline>& outlines() const {
        return window->mapPicture()->outlines(app::MapPicture::Overlay::Results);
    }
    Outcome outcomeOf(const char* text) const {
        return static_cast<Outcome>(
            model().data(model().index(rowOf(text)), app::ResultsModel::OutcomeRole).toInt());
    }
    // The location's unit point in map pixels.
    QPointF unitPoint(const char* abbrev) const {
        const Province& place =
            window->document().game().provinces[FindProvince(window->document().game(), abbrev)];
        const QSize size = window->mapDisplay()->image().size();
        return {place.x2 * size.width(), place.y2 * size.height()};
    }
};

// After every command that changes the situation the pane holds the report as it is
// written, and the lines of the season stand there with their outcomes.
TEST_F(ResultsPaneTest, HoldsTheReportAfterEveryCommand) {
    EXPECT_EQ(shown(), (std::vector<std::string>{"KORVANTIS", "Spring 1901"}));
    PlayedAutumn autumn(*window);
    autumn.setUp();
    EXPECT_EQ(shown(), (std::vector<std::string>{"KORVANTIS", "Autumn 1901"}));
    autumn.enterOrders();
    autumn.resolveMoves();
    ASSERT_EQ(window->document().game().stage, "retreats");
    EXPECT_EQ(shown(), written());
    const std::pair<const char*, Outcome> afterMoves[] = {
        {"[ A(bur) unordered; hold ]  dislodged", Outcome::Dislodged},
        {"[ A(mar) S A(bur) hold ]  cut", Outcome::CutSupport},
        {"  A(mun) - bur  ", Outcome::Moved},
        {"  A(ruh) S A(mun) - bur  ", Outcome::Stood},
        {"[ A(pie) - mar ]  ", Outcome::FailedMove},
        {"[ F(sev) - BLA ]  ", Outcome::Standoff},
        {"[ F(ank) - BLA ]  ", Outcome::Standoff},
    };
    for (const auto& [text, outcome] : afterMoves) {
        EXPECT_EQ(outcomeOf(text), outcome) << text;
    }

    autumn.resolveRetreat();
    EXPECT_EQ(shown(), written());
    EXPECT_EQ(outcomeOf("[ A(bur) unordered; hold ]  dislodged retreat mun failed disband"),
              Outcome::FailedRetreat);
    autumn.resolveAdjustment();
    EXPECT_EQ(shown(), written());
    EXPECT_EQ(outcomeOf("  FRA build A(par)"), Outcome::Built);
    EXPECT_EQ(shown().back(), "  Italy:- ven rom nap (3)");

    questions.inputAnswers = {"Club game"};
    action("mnuGameEditTitle")->trigger();
    EXPECT_EQ(shown().front(), "Club game");
    QTimer::singleShot(0, [] {
        QWidget* names = QApplication::activeModalWidget();
        ASSERT_NE(names, nullptr);
        names->findChild<QLineEdit*>(QStringLiteral("txtName2"))
            ->setText(QStringLiteral("Ren\u00e9"));
        names->findChild<QPushButton*>(QStringLiteral("butOK"))->click();
    });
    action("mnuGameEditNames")->trigger();
    EXPECT_EQ(shown(), written());
    EXPECT_EQ(model().line(rowOf("FRANCE; Ren\xC3\xA9")).outcome, Outcome::None);

    files.saveAnswer = folder.file(QStringLiteral("autumn.wem"));
    action("mnuFileSaveAs")->trigger();
    control<QPushButton>("butNextSeason")->click();
    EXPECT_EQ(shown(), (std::vector<std::string>{"Club game", "Spring 1902"}));

    files.openAnswer = app::OpenChoice{folder.file(QStringLiteral("autumn.wem")), false};
    action("mnuFileOpen")->trigger();
    EXPECT_EQ(shown(), written());
    EXPECT_EQ(outcomeOf("  FRA build A(par)"), Outcome::Built);

    action("mnuFileBlank")->trigger();
    EXPECT_EQ(shown(), (std::vector<std::string>{"KORVANTIS", "Spring 1901"}));
    questions.inputAnswers = {"Club game"};
    action("mnuGameEditTitle")->trigger();
    action("mnuFileNew")->trigger();
    EXPECT_EQ(shown(), (std::vector<std::string>{"KORVANTIS", "Spring 1901"}));
}

TEST_F(ResultsPaneTest, LinesThatTellOfTroubleStandOutAndTheWordsStay) {
    PlayedAutumn(*window).playAll();
    const auto colour = [this](const char* text) {
        return model().data(model().index(rowOf(text)), Qt::ForegroundRole);
    };
    EXPECT_FALSE(colour("  A(mun) - bur  ").isValid()) << "a move that worked looks as usual";
    EXPECT_FALSE(colour("FRANCE").isValid());
    const char* standingOut[] = {"[ A(bur) unordered; hold ]  dislodged retreat mun failed disband",
                                 "[ A(mar) S A(bur) hold ]  cut", "[ A(pie) - mar ]  ",
                                 "[ F(sev) - BLA ]  ", "  FRA build A(par)"};
    std::set<QRgb> colours;
    for (const char* text : standingOut) {
        ASSERT_TRUE(colour(text).isValid()) << text;
        colours.insert(colour(text).value<QColor>().rgb());
        EXPECT_FALSE(
            model().data(model().index(rowOf(text)), Qt::ToolTipRole).toString().isEmpty());
    }
    EXPECT_EQ(colours.size(), std::size(standingOut)) << "each outcome its own colour";
}

// A move's line outlines where the unit stood and, dashed, where it went; a heading
// outlines nothing; several lines outline all their places.
TEST_F(ResultsPaneTest, ChoosingLinesOutlinesTheirUnitsAndDestinations) {
    PlayedAutumn autumn(*window);
    autumn.setUp();
    autumn.enterOrders();
    autumn.resolveMoves();
    choose({"[ A(pie) - mar ]  "});
    ASSERT_EQ(outlines().size(), 2);
    EXPECT_EQ(outlines()[0].colour, app::ResultPlacesOverlay::kUnitColour);
    EXPECT_FALSE(outlines()[0].dashed);
    EXPECT_TRUE(outlines()[0].path.boundingRect().contains(unitPoint("pie")));
    EXPECT_EQ(outlines()[1].colour, app::ResultPlacesOverlay::kDestinationColour);
    EXPECT_TRUE(outlines()[1].dashed);
    EXPECT_TRUE(outlines()[1].path.boundingRect().contains(unitPoint("mar")));

    choose({"GERMANY"});
    EXPECT_TRUE(outlines().isEmpty());
    choose({"[ A(mar) S A(bur) hold ]  cut", "[ A(bur) unordered; hold ]  dislodged",
            "  A(mun) - bur  "});
    EXPECT_EQ(outlines().size(), 4);
    const QImage before = window->mapDisplay()->image();
    window->document().notify(app::GameDocument::Change::Position);
    EXPECT_EQ(outlines().size(), 4) << "the choice stays while the report is the same";
    EXPECT_TRUE(window->mapDisplay()->image() == before) << "outlines are never drawn into the map";

    autumn.resolveRetreat();
    EXPECT_TRUE(outlines().isEmpty()) << "a new report, nothing chosen";
    choose({"[ A(bur) unordered; hold ]  dislodged retreat mun failed disband"});
    ASSERT_EQ(outlines().size(), 2) << "the unit and the province its retreat aimed at";
    EXPECT_TRUE(outlines()[1].path.boundingRect().contains(unitPoint("mun")));
}

// With the province picture a line outlines whole provinces; a coast has a ring as well.
TEST_F(ResultsPaneTest, OutlinesFollowTheProvincesOnTheMap) {
    folder.copyCommittedMap();
    window = startWindow();
    window->document().game().orderList.add("RUS F(stp.s) - BOT");
    control<QPushButton>("butOrdersResolve")->click();
    choose({"  F(stp.s) - BOT  "});
    ASSERT_EQ(outlines().size(), 2);
    const QRectF stp = outlines()[0].path.boundingRect();
    EXPECT_TRUE(stp.contains(unitPoint("stp")));
    EXPECT_TRUE(stp.contains(unitPoint("stp.s")));
    EXPECT_TRUE(stp.contains(unitPoint("stp.n"))) << "the whole province";
    EXPECT_TRUE(outlines()[1].path.boundingRect().contains(unitPoint("BOT")));
    EXPECT_FALSE(outlines()[1].path.boundingRect().contains(unitPoint("stp.n")));
}

// Copy puts the chosen lines on the clipboard in report order, each with the sentences the
// pane shows under it; a line without one (a heading) is copied alone.
TEST_F(ResultsPaneTest, CopyPutsTheChosenLinesOnTheClipboard) {
    PlayedAutumn(*window).playAll();
    choose({"  FRA build A(par)", "FRANCE"});
    pane().list()->setFocus();
    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
    QCoreApplication::sendEvent(pane().list(), &copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("FRANCE\r\n  FRA build A(par)\r\n    FRA build A(par) is carried "
                             "out.\r\n"));
    choose({"ADJUSTMENTS"});
    window->findChild<QAction*>(QStringLiteral("actResultsCopy"))->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("ADJUSTMENTS\r\n"));
}

// The chosen lines show their sentences whether or not the reasons are shown under every
// line, and Copy carries them either way, as the pane shows them.
TEST_F(ResultsPaneTest, CopyCarriesTheSentencesShownUnderTheChosenLines) {
    PlayedAutumn autumn(*window);
    autumn.setUp();
    autumn.enterOrders();
    autumn.resolveMoves();
    const QString expected =
        QStringLiteral("FRANCE\r\n[ A(mar) S A(bur) hold ]  cut\r\n    A(mar) S "
                       "A(bur) hold is cut by A(pie) - mar.\r\n");
    QAction* every = window->findChild<QAction*>(QStringLiteral("actResultsReasons"));
    QAction* copy = window->findChild<QAction*>(QStringLiteral("actResultsCopy"));
    for (bool underEveryLine : {false, true}) {
        SCOPED_TRACE(underEveryLine ? "under every line" : "under the chosen lines");
        every->setChecked(underEveryLine);
        choose({"FRANCE", "[ A(mar) S A(bur) hold ]  cut"});
        copy->trigger();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);
    }
}

// Another part of the program marks lines: a dot of its colour and its words in the
// tooltip; the marker is asked again for new lines and when told its answers changed.
TEST_F(ResultsPaneTest, AMarkerMarksTheLinesItChooses) {
    PlayedAutumn autumn(*window);
    autumn.setUp();
    autumn.enterOrders();
    autumn.resolveMoves();
    std::string marked = "ITA A(pie) - mar";
    int asked = 0;
    pane().setMarker([&](const ResultLine& line) -> std::optional<app::ResultMark> {
        ++asked;
        if (line.orderText != marked) {
            return std::nullopt;
        }
        return app::ResultMark{Qt::darkCyan, QStringLiteral("Other rules: it succeeds")};
    });
    EXPECT_EQ(asked, model().rowCount());
    const auto markOf = [this](const char* text) {
        return model().data(model().index(rowOf(text)), app::ResultsModel::MarkColourRole);
    };
    EXPECT_EQ(markOf("[ A(pie) - mar ]  ").value<QColor>(), QColor(Qt::darkCyan));
    EXPECT_FALSE(markOf("  A(mun) - bur  ").isValid());
    EXPECT_EQ(model().data(model().index(rowOf("[ A(pie) - mar ]  ")), Qt::ToolTipRole).toString(),
              QStringLiteral("The move failed\nOther rules: it succeeds"));

    marked = "GER A(mun) - bur";
    pane().refreshMarks();
    EXPECT_FALSE(markOf("[ A(pie) - mar ]  ").isValid());
    EXPECT_TRUE(markOf("  A(mun) - bur  ").isValid());
    autumn.resolveRetreat();
    EXPECT_TRUE(markOf("  A(mun) - bur  ").isValid()) << "the new report's lines are asked";
}

// A line longer than the pane is wide wraps onto the next row instead of running on
// behind a scroll bar, and follows the pane's width.
TEST_F(ResultsPaneTest, LongLinesWrapAtThePanesWidth) {
    PlayedAutumn(*window).playAll();
    window->show();
    QListView* list = pane().list();
    const auto height = [&](const char* text) {
        return list->visualRect(model().index(rowOf(text))).height();
    };
    const char* longLine = "[ A(bur) unordered; hold ]  dislodged retreat mun failed disband";
    const int wide = list->fontMetrics().horizontalAdvance(QString::fromLatin1(longLine)) * 2;
    for (const int width : {wide, wide / 5}) {
        SCOPED_TRACE(width);
        window->resizeDocks({&pane()}, {width}, Qt::Horizontal);
        QApplication::processEvents();
        const bool narrow = width < wide;
        EXPECT_EQ(height(longLine) > height("  A(mun) - bur  "), narrow);
        EXPECT_LE(list->visualRect(model().index(rowOf(longLine))).right(),
                  list->viewport()->width());
        EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0);
    }
}

TEST_F(ResultsPaneTest, ViewResultsShowsAndHidesThePaneAndItsPlaceComesBack) {
    QAction* item = action("mnuViewResults");
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    EXPECT_TRUE(pane().isVisible()) << "shown at the first start";
    item->trigger();
    EXPECT_FALSE(pane().isVisible());
    window->close();
    EXPECT_FALSE(startWindow()->resultsPane()->isVisible());
    EXPECT_EQ(folder.folder().read("wem.ini").find("docks"), std::string::npos);
    QSettings settings(folder.file(QStringLiteral("window.ini")), QSettings::IniFormat);
    EXPECT_TRUE(settings.contains(QStringLiteral("MainWindow/docks")));
}

// A chosen line shows why under it; the choice of sentences under every line is kept in
// the window's settings; the map shows the units that decided, never in its image.
TEST_F(ResultsPaneTest, ChosenLinesSayWhyAndTheMapShowsWhoDecided) {
    PlayedAutumn autumn(*window);
    autumn.setUp();
    autumn.enterOrders();
    autumn.resolveMoves();
    const auto reason = [this](const char* text) {
        return model().data(model().index(rowOf(text)), app::ResultsModel::ReasonRole).toString();
    };
    EXPECT_EQ(reason("  A(mun) - bur  "), QString()) << "not chosen";
    choose({"  A(mun) - bur  "});
    const QString dislodges = reason("  A(mun) - bur  ");
    EXPECT_TRUE(dislodges.startsWith(QStringLiteral("A(mun) - bur moves and dislodges A(bur)")))
        << dislodges.toStdString();
    const auto& reasons = window->mapPicture()->outlines(app::MapPicture::Overlay::Reasons);
    const auto& labels = window->mapPicture()->labels(app::MapPicture::Overlay::Reasons);
    ASSERT_FALSE(reasons.isEmpty());
    EXPECT_EQ(reasons.size(), labels.size());
    const bool supportShown =
        std::any_of(reasons.begin(), reasons.end(), [](const app::MapPicture::Outline& o) {
            return o.colour == app::ReasonsOverlay::kSupportColour;
        });
    EXPECT_TRUE(supportShown) << "the support that made it 2";
    const QImage before = window->mapDisplay()->image();
    window->document().notify(app::GameDocument::Change::Position);
    EXPECT_TRUE(window->mapDisplay()->image() == before)
        << "the reasons are never drawn into the map";

    QAction* every = window->findChild<QAction*>(QStringLiteral("actResultsReasons"));
    ASSERT_NE(every, nullptr);
    every->trigger();
    EXPECT_FALSE(reason("[ A(mar) S A(bur) hold ]  cut").isEmpty());
    window->close();
    QSettings settings(folder.file(QStringLiteral("window.ini")), QSettings::IniFormat);
    EXPECT_TRUE(settings.value(QStringLiteral("Results/reasonsUnderEveryLine")).toBool());
    EXPECT_TRUE(
        startWindow()->findChild<QAction*>(QStringLiteral("actResultsReasons"))->isChecked());
    EXPECT_EQ(folder.folder().read("wem.ini").find("reasons"), std::string::npos);
}

} // namespace
} // namespace wem::test
