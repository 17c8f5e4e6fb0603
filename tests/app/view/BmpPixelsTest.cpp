// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/BmpPixels.h"

#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace wem::view {
namespace {

void put(std::string& bytes, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) {
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

// A Windows 3.x BMP of random pixels, `bits` a pixel, stored bottom-up or top-down.
std::string randomBmp(int width, int height, bool topDown, int bits = 24) {
    const int rowBytes = (width * bits + 31) / 32 * 4;
    std::string bytes = "BM";
    put(bytes, 54 + rowBytes * height, 4);
    put(bytes, 0, 4);
    put(bytes, 54, 4);
    put(bytes, 40, 4);
    put(bytes, width, 4);
    put(bytes, static_cast<std::uint32_t>(topDown ? -height : height), 4);
    put(bytes, 1, 2);
    put(bytes, bits, 2);
    put(bytes, 0, 4);
    put(bytes, rowBytes * height, 4);
    put(bytes, 2835, 4);
    put(bytes, 3780, 4);
    put(bytes, 0, 4);
    put(bytes, 0, 4);
    for (int i = 0; i < rowBytes * height; ++i) {
        bytes += static_cast<char>(QRandomGenerator::global()->bounded(256));
    }
    return bytes;
}

class BmpPixelsTest : public ::testing::Test {
protected:
    QString write(const std::string& bytes) {
        const QString path = QDir(QString::fromStdString(folder.path())).filePath("t.bmp");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return path;
    }

    static void expectAsQImageReadsIt(const QString& path) {
        const QImage read = Read24BitBmp(path);
        QImage expected;
        ASSERT_TRUE(expected.load(path, "BMP"));
        EXPECT_EQ(read.format(), expected.format());
        EXPECT_TRUE(read == expected);
        EXPECT_EQ(read.dotsPerMeterX(), expected.dotsPerMeterX());
        EXPECT_EQ(read.dotsPerMeterY(), expected.dotsPerMeterY());
    }

    test::TempFolder folder;
};

TEST_F(BmpPixelsTest, TheMapBitmapsArePixelForPixelWhatQImageReads) {
    for (const char* name : {"map.bmp", "mapgrey.bmp", "mapbw.bmp"}) {
        SCOPED_TRACE(name);
        expectAsQImageReadsIt(
            QString::fromStdString((std::filesystem::path(WEM_DATA_DIR) / name).string()));
    }
}

// Widths of every padding, rows stored either way.
TEST_F(BmpPixelsTest, EveryRowPaddingAndBothRowOrdersAreWhatQImageReads) {
    for (const int width : {1, 2, 3, 4, 5, 37}) {
        for (const bool topDown : {false, true}) {
            SCOPED_TRACE(std::to_string(width) + (topDown ? " top-down" : " bottom-up"));
            expectAsQImageReadsIt(write(randomBmp(width, 9, topDown)));
        }
    }
}

TEST_F(BmpPixelsTest, OtherFilesAreLeftToQImage) {
    std::string cut = randomBmp(8, 8, false);
    cut.resize(cut.size() - 1);
    std::string compressed = randomBmp(8, 8, false);
    compressed[30] = 1;
    const std::pair<const char*, std::string> others[] = {
        {"8 bits a pixel", randomBmp(8, 8, false, 8)},
        {"32 bits a pixel", randomBmp(8, 8, false, 32)},
        {"compressed", compressed},
        {"cut short", cut},
        {"no BMP", "PNG and some more bytes than a header holds, ........................"},
        {"empty", ""},
    };
    for (const auto& [name, bytes] : others) {
        EXPECT_TRUE(Read24BitBmp(write(bytes)).isNull()) << name;
    }
    EXPECT_TRUE(Read24BitBmp(QString::fromStdString(folder.path() + "/missing.bmp")).isNull());
}

} // namespace
} // namespace wem::view
