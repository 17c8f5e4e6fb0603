#include "export/BitmapExport.h"

#include "support/ScriptedFileChooser.h"
#include "support/ScriptedQuestions.h"
#include "support/TempFolder.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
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

    TempFolder folder;
    Game game;
    ScriptedQuestions questions;
    ScriptedFileChooser chooser;
    QImage map = sampleMap();
};

TEST_F(BitmapExportTest, ExportWritesTheMapAsABmpOfItsSizeAndPixelsUnderTheChosenName) {
    // Typed without an extension: the name is used as it is, the file is still a BMP.
    const QString target = QString::fromStdString(folder.file("map_copy"));
    chooser.answers.push_back(target);

    ExportBitmap(map, game, questions, chooser, nullptr);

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
}

TEST_F(BitmapExportTest, ExportCancelledWritesNothing) {
    ExportBitmap(map, game, questions, chooser, nullptr);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    EXPECT_TRUE(questions.asked.empty());
}

TEST_F(BitmapExportTest, ExportIntoAMissingFolderIsReported) {
    chooser.answers.push_back(QString::fromStdString(folder.file("missing/map.bmp")));
    ExportBitmap(map, game, questions, chooser, nullptr);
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
