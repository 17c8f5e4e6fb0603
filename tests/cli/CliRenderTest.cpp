// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliRun.h"
#include "game/GameFile.h"
#include "game/StartPosition.h"
#include "model/Lookups.h"
#include "model/MapDefinition.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace wem {
namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 320;

struct Rgb24 {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb24&) const = default;
};

void putLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) {
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

// A 24-bit bitmap of one colour, as the map bitmaps are stored.
std::string plainBitmap(Rgb24 colour) {
    const int rowBytes = (kWidth * 3 + 3) / 4 * 4;
    std::string bytes = "BM";
    putLittleEndian(bytes, 54 + rowBytes * kHeight, 4);
    putLittleEndian(bytes, 0, 4);
    putLittleEndian(bytes, 54, 4);
    putLittleEndian(bytes, 40, 4);
    putLittleEndian(bytes, kWidth, 4);
    putLittleEndian(bytes, kHeight, 4);
    putLittleEndian(bytes, 1, 2);
    putLittleEndian(bytes, 24, 2);
    for (int i = 0; i < 6; ++i) {
        putLittleEndian(bytes, 0, 4);
    }
    std::string row;
    for (int x = 0; x < kWidth; ++x) {
        row +=
            {static_cast<char>(colour.b), static_cast<char>(colour.g), static_cast<char>(colour.r)};
    }
    row.resize(static_cast<std::size_t>(rowBytes), '\0');
    for (int y = 0; y < kHeight; ++y) {
        bytes += row;
    }
    return bytes;
}

std::uint32_t readLittleEndian(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = value * 256 + static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

// Reads an uncompressed bottom-up 24- or 32-bit bitmap.
class Bitmap {
public:
    explicit Bitmap(std::string bytes) : m_bytes(std::move(bytes)) {}
    bool valid() const { return m_bytes.size() > 54 && m_bytes.compare(0, 2, "BM") == 0; }
    int width() const { return static_cast<int>(readLittleEndian(m_bytes, 18, 4)); }
    int height() const { return static_cast<int>(readLittleEndian(m_bytes, 22, 4)); }
    Rgb24 pixel(int x, int y) const {
        const int bytesPerPixel = static_cast<int>(readLittleEndian(m_bytes, 28, 2)) / 8;
        const int rowBytes = (width() * bytesPerPixel + 3) / 4 * 4;
        const std::size_t at =
            readLittleEndian(m_bytes, 10, 4) +
            static_cast<std::size_t>((height() - 1 - y) * rowBytes + x * bytesPerPixel);
        return {static_cast<unsigned char>(m_bytes[at + 2]),
                static_cast<unsigned char>(m_bytes[at + 1]),
                static_cast<unsigned char>(m_bytes[at])};
    }

private:
    std::string m_bytes;
};

using Rendered = test::RunResult;

class CliRenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name :
             {"prov.dat", "conna.dat", "connf.dat", "fixnames.dat", "start.dat"}) {
            std::filesystem::copy_file(std::filesystem::path(WEM_DATA_DIR) / name,
                                       std::filesystem::path(data.path()) / name);
        }
        data.write("map.bmp", plainBitmap(kColourMap));
        data.write("mapgrey.bmp", plainBitmap(kGreyMap));
        data.write("mapbw.bmp", plainBitmap(kWhiteMap));
        ASSERT_FALSE(LoadMapDefinition(game, data.path()).has_value());
        ASSERT_FALSE(NewGame(game, data.path()).has_value());
        ASSERT_FALSE(WriteGameFile(game, work.file("start.wem")).has_value());
    }

    Rendered render(const std::vector<std::string>& words) {
        std::vector<std::string> command = {"--data", data.path(), "render"};
        command.insert(command.end(), words.begin(), words.end());
        return test::runCli(work, command);
    }

    Bitmap bitmap(const std::string& name) const { return Bitmap(work.read(name)); }

    std::array<int, 2> unitPixel(const char* abbrev) const {
        const Province& p = game.provinces[FindProvince(game, abbrev)];
        return {static_cast<int>(std::lround(p.x2 * kWidth)),
                static_cast<int>(std::lround(p.y2 * kHeight))};
    }

    static constexpr Rgb24 kColourMap{240, 230, 204};
    static constexpr Rgb24 kGreyMap{200, 200, 200};
    static constexpr Rgb24 kWhiteMap{255, 255, 255};

    test::TempFolder data;
    test::TempFolder work;
    Game game;
};

TEST_F(CliRenderTest, DrawsTheSituationAtTheBitmapsSizeInTheChosenStyle) {
    const std::string in = work.file("start.wem");
    Rendered result = render({in, work.file("colour.bmp")});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    Bitmap colour = bitmap("colour.bmp");
    ASSERT_TRUE(colour.valid());
    EXPECT_EQ(colour.width(), kWidth);
    EXPECT_EQ(colour.height(), kHeight);
    const auto [lx, ly] = unitPixel("lvp");
    EXPECT_EQ(colour.pixel(lx, ly), (Rgb24{255, 0, 0})) << "English army in Liverpool";
    const auto [px, py] = unitPixel("par");
    EXPECT_EQ(colour.pixel(px, py), (Rgb24{0, 0, 255})) << "French army in Paris";
    EXPECT_EQ(colour.pixel(2, kHeight - 2), kColourMap);

    result = render({in, work.file("grey.bmp"), "--style", "grey"});
    ASSERT_EQ(result.status, 0) << result.err;
    Bitmap grey = bitmap("grey.bmp");
    EXPECT_EQ(grey.pixel(2, kHeight - 2), kGreyMap);
    EXPECT_NE(grey.pixel(lx, ly), (Rgb24{255, 0, 0}));

    result = render({in, work.file("bw.bmp"), "--style", "bw", "--centre-count"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(bitmap("bw.bmp").pixel(2, kHeight - 2), kWhiteMap);
}

TEST_F(CliRenderTest, CentreOptionsAddTheKeyPlatesAndBorders) {
    const std::string in = work.file("start.wem");
    ASSERT_EQ(render({in, work.file("plain.bmp"), "--style", "colour"}).status, 0);
    ASSERT_EQ(render({in, work.file("all.bmp"), "--style", "colour", "--centre-count", "--owners",
                      "--borders"})
                  .status,
              0);
    const Bitmap plain = bitmap("plain.bmp");
    const Bitmap all = bitmap("all.bmp");
    // The count key's first box, England's, in the top right corner.
    EXPECT_EQ(plain.pixel(kWidth - 12, 10), kColourMap);
    EXPECT_EQ(all.pixel(kWidth - 12, 10), (Rgb24{255, 0, 0}));
    // Belgium's plate: neutral grey, its lower half free of text as it has no owner.
    const Province& bel = game.provinces[FindProvince(game, "bel")];
    const int bx = static_cast<int>(std::lround(bel.x1 * kWidth)) - 8;
    const int by = static_cast<int>(std::lround(bel.y1 * kHeight)) + 11;
    // Without the plate the point shows the map or a neighbour's label, never the plate grey.
    EXPECT_EQ(all.pixel(bx, by), (Rgb24{128, 128, 128}));
    EXPECT_NE(plain.pixel(bx, by), (Rgb24{128, 128, 128}));
}

TEST_F(CliRenderTest, PngOutputFollowsTheExtension) {
    ASSERT_EQ(render({work.file("start.wem"), work.file("map.PNG")}).status, 0);
    EXPECT_EQ(work.read("map.PNG").substr(1, 3), "PNG");
}

// "-" as OUT: the picture a .png file would hold, on stdout, which must take it all.
TEST_F(CliRenderTest, StdoutGetsThePngPicture) {
    const std::string in = work.file("start.wem");
    ASSERT_EQ(render({in, work.file("map.png"), "--style", "grey"}).status, 0);
    const Rendered result = render({in, "-", "--style", "grey"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, work.read("map.png"));

    const Rendered full =
        test::runCli(work, {"--data", data.path(), "render", in, "-"}, "", "/dev/full");
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.err, "wem-cli: error: stdout cannot be written: No space left on device\n");
}

TEST_F(CliRenderTest, BadRequestsExitWithTwoAndWriteNothing) {
    const std::string in = work.file("start.wem");
    const std::vector<std::vector<std::string>> requests = {
        {in},
        {in, work.file("out.gif")},
        {in, work.file("out.bmp"), "--style", "sepia"},
        {in, work.file("out.bmp"), "--style"},
        {in, work.file("out.bmp"), "--zoom"},
        {work.file("missing.wem"), work.file("out.bmp")},
    };
    for (const std::vector<std::string>& request : requests) {
        const Rendered result = render(request);
        EXPECT_EQ(result.status, 2) << request.back();
        EXPECT_FALSE(result.err.empty());
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        EXPECT_FALSE(std::filesystem::exists(work.file("out.bmp")));
        EXPECT_FALSE(std::filesystem::exists(work.file("out.gif")));
    }
}

TEST_F(CliRenderTest, AnUnwritableOutputExitsWithOneAndKeepsTheOldFile) {
    std::filesystem::remove(data.file("map.bmp"));
    work.write("old.bmp", "old picture");
    const Rendered missingBitmap = render({work.file("start.wem"), work.file("old.bmp")});
    EXPECT_EQ(missingBitmap.status, 2);
    EXPECT_NE(missingBitmap.err.find("map.bmp"), std::string::npos) << missingBitmap.err;
    EXPECT_EQ(work.read("old.bmp"), "old picture");

    ASSERT_EQ(::mkfifo(work.file("pipe.png").c_str(), 0644), 0);
    const Rendered pipe =
        render({work.file("start.wem"), work.file("pipe.png"), "--style", "grey"});
    EXPECT_EQ(pipe.status, 1);
    EXPECT_NE(pipe.err.find("not a regular file"), std::string::npos) << pipe.err;
    EXPECT_TRUE(std::filesystem::is_fifo(work.file("pipe.png")));

    const Rendered noFolder =
        render({work.file("start.wem"), work.file("no/such/folder/out.bmp"), "--style", "grey"});
    EXPECT_EQ(noFolder.status, 1) << noFolder.err;
}

// wem-cli animate: a finished Spring in which England's fleet sails and a French army
// bounces, on the same plain bitmaps.
class CliAnimateTest : public CliRenderTest {
protected:
    void SetUp() override {
        CliRenderTest::SetUp();
        Game season = game;
        season.stage = "finished";
        season.gameText.append("  ENG F(edi) - NWG  ");
        season.gameText.append("[ FRA A(par) - bur ]  bounced");
        ASSERT_FALSE(WriteGameFile(season, work.file("s01.wem")).has_value());
    }

    Rendered animate(const std::vector<std::string>& words) {
        std::vector<std::string> command = {"--data", data.path(), "animate"};
        command.insert(command.end(), words.begin(), words.end());
        return test::runCli(work, command);
    }

    // The number of frames an animated PNG names in its acTL chunk.
    std::uint32_t apngFrames(const std::string& name) const {
        const std::string bytes = work.read(name);
        const std::size_t at = bytes.find("acTL");
        return at == std::string::npos ? 0 : readBigEndian(bytes, at + 4);
    }

    static std::uint32_t readBigEndian(const std::string& bytes, std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
        }
        return value;
    }
};

TEST_F(CliAnimateTest, WritesAnimatedWebpOrPngByTheExtension) {
    const std::string in = work.file("s01.wem");
    ASSERT_EQ(animate({in, work.file("s01.webp")}).status, 0);
    const std::string webp = work.read("s01.webp");
    EXPECT_EQ(webp.substr(0, 4), "RIFF");
    EXPECT_EQ(webp.substr(8, 8), "WEBPVP8X");
    EXPECT_NE(webp.find("ANIM"), std::string::npos);
    // "-" as OUT: the same animation as WebP on stdout (no unit is dislodged, so no random
    // flicker makes two runs differ).
    const Rendered toStdout = animate({in, "-"});
    ASSERT_EQ(toStdout.status, 0) << toStdout.err;
    EXPECT_TRUE(toStdout.out == webp);

    for (const char* name : {"s01.png", "s01.APNG"}) {
        const Rendered result = animate({in, work.file(name), "--style", "grey"});
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(work.read(name).substr(0, 8), "\x89PNG\r\n\x1a\n");
        // The fleet is under way at every step: no two frames are the same.
        EXPECT_EQ(apngFrames(name), 201u) << name;
    }
    EXPECT_EQ(work.read("s01.png"), work.read("s01.APNG"));
}

TEST_F(CliAnimateTest, BadRequestsExitWithTwoAndWriteNothing) {
    const std::string finished = work.file("s01.wem");
    const std::string out = work.file("out.webp");
    const std::vector<std::vector<std::string>> requests = {
        {finished},
        {finished, work.file("out.gif")},
        {finished, out, "--style", "sepia"},
        {finished, out, "--owners"},
        {work.file("start.wem"), out},
        {work.file("missing.wem"), out},
    };
    for (const std::vector<std::string>& request : requests) {
        SCOPED_TRACE(request.back());
        const Rendered result = animate(request);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
        EXPECT_FALSE(std::filesystem::exists(out));
        EXPECT_FALSE(std::filesystem::exists(work.file("out.gif")));
    }
    std::filesystem::remove(data.file("map.bmp"));
    const Rendered noBitmap = animate({finished, out});
    EXPECT_EQ(noBitmap.status, 2);
    EXPECT_NE(noBitmap.err.find("map.bmp"), std::string::npos) << noBitmap.err;
}

TEST_F(CliAnimateTest, AnOutputThatCannotBeWrittenExitsWithOne) {
    const Rendered result =
        animate({work.file("s01.wem"), work.file("no/such/folder/s01.png"), "--style", "bw"});
    EXPECT_EQ(result.status, 1) << result.err;
    EXPECT_EQ(test::lineCount(result.err), 1) << result.err;
}

} // namespace
} // namespace wem
