// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/BitmapExport.h"

#include "game/StartPosition.h"
#include "model/Lookups.h"
#include "model/MapDefinition.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedFileChooser.h"
#include "support/ScriptedQuestions.h"
#include "support/TempFolder.h"
#include "view/MapSurface.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

namespace wem::app {
namespace {

using test::ScriptedFileChooser;
using test::ScriptedQuestions;
using test::TempFolder;

// A map picture with a few distinct pixels in its corners and middle.
QImage sampleMap() {
    QImage image(203, 151, QImage::Format_RGB32);
    image.fill(QColor(240, 230, 204));
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, 10, 10), QColor(200, 0, 0));
    painter.fillRect(QRect(190, 140, 13, 11), QColor(0, 0, 170));
    painter.fillRect(QRect(100, 70, 3, 3), Qt::black);
    return image;
}

class BitmapExportTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.season = "Autumn";
        game.year = 1905;
    }

    // Exports the sample map; a PNG is asked for at `resolution` (none: the user cancels).
    std::optional<QString> exportMap(std::optional<int> resolution = 1) {
        const ResolutionChooser chooseResolution = [this, resolution](QWidget*, QSize size) {
            resolutionAsked.push_back(size);
            return resolution;
        };
        return ExportBitmap({map, game, options, data.path()}, questions, chooser, chooseResolution,
                            nullptr);
    }

    TempFolder folder;
    test::ProgramFolder data;
    Game game;
    ViewOptions options;
    ScriptedQuestions questions;
    ScriptedFileChooser chooser;
    QImage map = sampleMap();
    std::vector<QSize> resolutionAsked;
};

TEST_F(BitmapExportTest, ExportWritesTheMapAsABmpOfItsSizeAndPixelsUnderTheChosenName) {
    // Typed without an extension: the name is used as it is, the file is still a BMP.
    const QString target = QString::fromStdString(folder.file("map_copy"));
    chooser.answers.push_back(target);

    EXPECT_EQ(exportMap(), target) << "the file written";

    ASSERT_EQ(chooser.saveRequests.size(), 1u);
    EXPECT_EQ(chooser.saveRequests[0].title, QStringLiteral("WEM v5.5 Export Bitmap"));
    EXPECT_EQ(chooser.saveRequests[0].proposedName, QStringLiteral("a05.bmp"));
    EXPECT_TRUE(chooser.saveRequests[0].filters.front().startsWith(QStringLiteral("Bitmap files")));
    EXPECT_EQ(folder.read("map_copy").substr(0, 2), "BM");
    QImage written(target, "BMP");
    ASSERT_FALSE(written.isNull());
    EXPECT_EQ(written.size(), map.size());
    EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), map);
    EXPECT_TRUE(questions.asked.empty());
    EXPECT_TRUE(resolutionAsked.empty());
}

TEST_F(BitmapExportTest, APngNameGetsThePictureOnScreenAsAPng) {
    chooser.answers.push_back(QString::fromStdString(folder.file("map.PNG")));
    exportMap(1);
    EXPECT_EQ(folder.read("map.PNG").substr(1, 3), "PNG");
    EXPECT_EQ(QImage(QString::fromStdString(folder.file("map.PNG")))
                  .convertToFormat(QImage::Format_RGB32),
              map);
    EXPECT_EQ(resolutionAsked, std::vector<QSize>{map.size()});
    const QStringList filters = chooser.saveRequests.front().filters;
    ASSERT_EQ(filters.size(), 3);
    EXPECT_TRUE(filters[1].contains(QStringLiteral("(*.png)")));
    EXPECT_TRUE(questions.asked.empty());
}

// At 2x the situation is drawn again with twice the pixels each way: the starting position
// on the test folder's 1000 x 800 map.
TEST_F(BitmapExportTest, APngAtTwiceTheResolutionIsTheSituationDrawnAgain) {
    ASSERT_FALSE(LoadMapDefinition(game, data.path().toStdString()).has_value());
    ASSERT_FALSE(NewGame(game, data.path().toStdString()).has_value());
    options.style = MapStyle::Colour;
    chooser.answers.push_back(QString::fromStdString(folder.file("sharp.png")));

    exportMap(2);

    const QImage written(QString::fromStdString(folder.file("sharp.png")));
    ASSERT_EQ(written.size(), QSize(2000, 1600));
    const Province& lvp = game.provinces[FindProvince(game, "lvp")];
    const QPoint unit(static_cast<int>(std::lround(lvp.x2 * 2000)),
                      static_cast<int>(std::lround(lvp.y2 * 1600)));
    EXPECT_EQ(written.pixel(unit), view::toQColor(game.countries[1].fillColour).rgb());
    EXPECT_TRUE(questions.asked.empty());
}

TEST_F(BitmapExportTest, APngWhoseResolutionIsCancelledIsNotWritten) {
    chooser.answers.push_back(QString::fromStdString(folder.file("map.png")));
    exportMap(std::nullopt);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    EXPECT_TRUE(questions.asked.empty());
}

TEST_F(BitmapExportTest, APngThatCannotBeDrawnIsReportedAndNotWritten) {
    std::filesystem::remove(data.file(QStringLiteral("mapbw.bmp")).toStdString());
    options.style = MapStyle::BlackWhite;
    chooser.answers.push_back(QString::fromStdString(folder.file("map.png")));
    exportMap(2);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_NE(questions.asked[0].text.find("mapbw.bmp"), std::string::npos);
}

TEST_F(BitmapExportTest, ExportCancelledWritesNothing) {
    EXPECT_FALSE(exportMap().has_value());
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    EXPECT_TRUE(questions.asked.empty());
}

TEST_F(BitmapExportTest, ExportIntoAMissingFolderIsReported) {
    chooser.answers.push_back(QString::fromStdString(folder.file("missing/map.bmp")));
    EXPECT_FALSE(exportMap().has_value());
    ASSERT_EQ(questions.asked.size(), 1u);
    EXPECT_EQ(questions.asked[0].icon, Questions::Icon::Critical);
}

TEST_F(BitmapExportTest, ABitmapThatCannotBeWrittenLeavesTheOldFileAsItWas) {
    const std::string old = folder.write("old.bmp", "old contents");
    EXPECT_TRUE(SaveBitmap(QImage(), QString::fromStdString(old)).has_value());
    EXPECT_EQ(folder.read("old.bmp"), "old contents");
}

TEST_F(BitmapExportTest, CopyMapPutsTheSamePictureOnTheClipboard) {
    QGuiApplication::clipboard()->setText(QStringLiteral("text before"));
    CopyMap(map);
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), map.size());
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), map);
}

} // namespace
} // namespace wem::app
