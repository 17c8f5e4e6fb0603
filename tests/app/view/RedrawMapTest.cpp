// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/RedrawMap.h"

#include "game/StartPosition.h"
#include "model/Lookups.h"
#include "model/MapDefinition.h"
#include "support/ProgramFolder.h"
#include "view/Fonts.h"
#include "view/MapSurface.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace wem::view {
namespace {

using test::ProgramFolder;

QRgb rgbOf(Colour colour) {
    return toQColor(colour).rgb();
}

bool isDark(QRgb pixel) {
    return qRed(pixel) < 90 && qGreen(pixel) < 90 && qBlue(pixel) < 90;
}

class RedrawMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(LoadMapDefinition(game, folder.path().toStdString()).has_value());
        ASSERT_FALSE(NewGame(game, folder.path().toStdString()).has_value());
        surface.setFont(MapFont());
    }

    QImage draw(const ViewOptions& options) {
        const QString error = RedrawMap(surface, game, options, folder.path());
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return surface.image();
    }

    QImage draw(MapStyle style) {
        ViewOptions options;
        options.style = style;
        return draw(options);
    }

    const Province& province(const char* abbrev) const {
        return game.provinces[FindProvince(game, abbrev)];
    }

    QPoint pixelAt(float x, float y) const {
        return {static_cast<int>(std::lround(x * surface.image().width())),
                static_cast<int>(std::lround(y * surface.image().height()))};
    }
    QPoint unitPoint(const char* abbrev) const {
        return pixelAt(province(abbrev).x2, province(abbrev).y2);
    }
    QPoint labelPoint(const char* abbrev) const {
        return pixelAt(province(abbrev).x1, province(abbrev).y1);
    }

    // Text sizes of the map font, in pixels.
    double textWidth(const char* text) const {
        return surface.textWidth(QLatin1String(text)) / kTwipsPerPixel;
    }
    double textHeight() const { return surface.textHeight(QStringLiteral("O")) / kTwipsPerPixel; }

    static int countPixels(const QImage& image, const QRect& area,
                           const std::function<bool(QRgb)>& wanted) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (image.rect().contains(x, y) && wanted(image.pixel(x, y))) {
                    ++n;
                }
            }
        }
        return n;
    }

    static QRect around(QPoint centre, int radius) {
        return {centre.x() - radius, centre.y() - radius, 2 * radius + 1, 2 * radius + 1};
    }

    Colour fillOf(const char* country) const {
        return game.countries[FindCountry(game, country)].fillColour;
    }

    void addUnit(const char* country, const char* type, const char* location,
                 const char* status = "", const char* dislodgedFrom = "") {
        Unit unit;
        unit.country = country;
        unit.type = type;
        unit.location = location;
        unit.status = status;
        unit.dislodgedFrom = dislodgedFrom;
        ASSERT_TRUE(game.units.append(unit));
    }

    ProgramFolder folder;
    Game game;
    MapSurface surface;
};

TEST_F(RedrawMapTest, EveryUnitStandsInItsCountryColourAtItsUnitPoint) {
    for (MapStyle style : {MapStyle::Colour3D, MapStyle::Colour}) {
        const QImage image = draw(style);
        ASSERT_EQ(game.units.count(), 22);
        for (const Unit& unit : game.units) {
            const Province& place = game.provinces[FindProvince(game, unit.location)];
            const QRgb pixel = image.pixel(pixelAt(place.x2, place.y2));
            EXPECT_EQ(pixel, rgbOf(fillOf(unit.country.c_str())))
                << unit.country << " " << unit.type << "(" << unit.location << ")";
        }
    }
}

TEST_F(RedrawMapTest, GreyAndBlackWhiteUnitsAreWhiteWithABlackInitial) {
    for (MapStyle style : {MapStyle::Grey, MapStyle::BlackWhite}) {
        const QImage image = draw(style);
        for (const char* place : {"lon", "lvp", "par", "stp.s"}) {
            const QRect unit = around(unitPoint(place), 4);
            const int white =
                countPixels(image, unit, [](QRgb p) { return p == qRgb(255, 255, 255); });
            const int dark = countPixels(image, unit, isDark);
            const int red =
                countPixels(image, unit, [](QRgb p) { return qRed(p) > 200 && qGreen(p) < 80; });
            EXPECT_GT(white, 20) << place;
            EXPECT_GT(dark, 4) << place << ": the country's initial";
            EXPECT_EQ(red, 0) << place;
        }
    }
}

TEST_F(RedrawMapTest, EachStyleDrawsOnItsOwnBitmap) {
    const QPoint emptyCorner(3, 796);
    EXPECT_EQ(draw(MapStyle::Colour3D).pixel(emptyCorner), ProgramFolder::kColourBackground);
    EXPECT_EQ(draw(MapStyle::Colour).pixel(emptyCorner), ProgramFolder::kColourBackground);
    EXPECT_EQ(draw(MapStyle::Grey).pixel(emptyCorner), ProgramFolder::kGreyBackground);
    EXPECT_EQ(draw(MapStyle::BlackWhite).pixel(emptyCorner), ProgramFolder::kBlackWhiteBackground);
}

TEST_F(RedrawMapTest, ColourAnd3DDifferOnlyInTheUnits) {
    const QImage shaded = draw(MapStyle::Colour3D);
    const QImage flat = draw(MapStyle::Colour);
    QImage shadedWithFlatUnits = shaded;
    for (const Unit& unit : game.units) {
        const Province& place = game.provinces[FindProvince(game, unit.location)];
        const QRect box = around(pixelAt(place.x2, place.y2), 13);
        int differing = 0;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                differing += shaded.pixel(x, y) != flat.pixel(x, y);
                shadedWithFlatUnits.setPixel(x, y, flat.pixel(x, y));
            }
        }
        EXPECT_GT(differing, 10) << unit.location;
    }
    EXPECT_EQ(shadedWithFlatUnits, flat);
}

TEST_F(RedrawMapTest, LabelsAreCentredOnTheLabelPointAndCoastsShowOneLetter) {
    const QImage image = draw(MapStyle::Colour);
    auto darkColumns = [&](const char* abbrev) {
        const QPoint point = labelPoint(abbrev);
        int columns = 0;
        for (int x = point.x() - 20; x <= point.x() + 20; ++x) {
            columns += countPixels(image, QRect(x, point.y() - 4, 1, 8), isDark) > 0;
        }
        return columns;
    };
    EXPECT_GT(darkColumns("NTH"), 10);
    EXPECT_GT(darkColumns("spa.n"), 2);
    EXPECT_LT(darkColumns("spa.n"), darkColumns("NTH") / 2);
    EXPECT_GT(darkColumns("pic"), 8);
}

TEST_F(RedrawMapTest, SupplyCentresGetADotBelowTheLabel) {
    const QImage image = draw(MapStyle::Colour);
    const int below = static_cast<int>(std::lround(0.6 * textHeight()));
    for (const char* centre : {"bel", "hol", "tun", "nwy"}) {
        EXPECT_TRUE(isDark(image.pixel(labelPoint(centre) + QPoint(0, below)))) << centre;
    }
    EXPECT_EQ(image.pixel(labelPoint("pic") + QPoint(0, below + 2)),
              ProgramFolder::kColourBackground);
}

TEST_F(RedrawMapTest, OwnerBordersFrameOwnedCentresInTheOwnersColour) {
    ViewOptions options;
    options.style = MapStyle::Colour;
    options.colourBordersByOwner = true;
    const QImage image = draw(options);
    auto leftEdgeHas = [&](const char* abbrev, QRgb colour) {
        const QPoint point = labelPoint(abbrev);
        const int left =
            static_cast<int>(std::lround(point.x() - textWidth(abbrev) / 2 - textWidth(" ") / 2));
        return countPixels(image, QRect(left - 1, point.y() - 1, 3, 3),
                           [colour](QRgb p) { return p == colour; }) > 0;
    };
    EXPECT_TRUE(leftEdgeHas("lon", rgbOf(fillOf("ENG"))));
    EXPECT_TRUE(leftEdgeHas("mos", rgbOf(fillOf("RUS"))));
    EXPECT_FALSE(leftEdgeHas("bel", rgbOf(fillOf("ENG"))));

    options.colourBordersByOwner = false;
    const QImage plain = draw(options);
    const QPoint lon = labelPoint("lon");
    const int left =
        static_cast<int>(std::lround(lon.x() - textWidth("lon") / 2 - textWidth(" ") / 2));
    EXPECT_EQ(countPixels(plain, QRect(left - 1, lon.y() - 1, 3, 3),
                          [&](QRgb p) { return p == rgbOf(fillOf("ENG")); }),
              0);
}

TEST_F(RedrawMapTest, CentrePlatesShowTheOwnerColourOrNeutralGreyAndBlackInGrey) {
    ViewOptions options;
    options.style = MapStyle::Colour3D;
    options.showCentreOwners = true;
    auto plateCorner = [&](const char* abbrev) {
        const double w = 3 * textWidth("O");
        const double h = 1.7 * textHeight();
        const QPoint point = labelPoint(abbrev);
        return QPoint(static_cast<int>(std::lround(point.x() - w / 2 + 1)),
                      static_cast<int>(std::lround(point.y() - 0.2 * h + 2)));
    };
    QImage image = draw(options);
    EXPECT_EQ(image.pixel(plateCorner("lon")), rgbOf(fillOf("ENG")));
    EXPECT_EQ(image.pixel(plateCorner("con")), rgbOf(fillOf("TUR")));
    EXPECT_EQ(image.pixel(plateCorner("bel")), qRgb(128, 128, 128));

    options.style = MapStyle::Grey;
    image = draw(options);
    EXPECT_EQ(image.pixel(plateCorner("lon")), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(plateCorner("bel")), qRgb(0, 0, 0));
}

TEST_F(RedrawMapTest, CentreCountKeyIsColouredOrOneWhiteBoxAndWiderInAdjustments) {
    ViewOptions options;
    options.showCentreCount = true;
    const int width = draw(options).width();
    auto keyPixel = [&](double fromRight, int row) {
        const double h = 0.4 * textHeight();
        const int x = static_cast<int>(std::lround(width - h - fromRight * textWidth("O")));
        const int y = static_cast<int>(std::lround(h + (row + 0.5) * textHeight()));
        return QPoint(x, y);
    };
    options.style = MapStyle::Colour;
    QImage image = draw(options);
    EXPECT_EQ(image.pixel(keyPixel(2.3, 0)), rgbOf(fillOf("ENG")));
    EXPECT_EQ(image.pixel(keyPixel(2.3, 6)), rgbOf(fillOf("ITA")));
    EXPECT_EQ(image.pixel(keyPixel(4.2, 0)), ProgramFolder::kColourBackground);

    game.stage = "adjustments";
    image = draw(options);
    EXPECT_EQ(image.pixel(keyPixel(4.2, 0)), rgbOf(fillOf("ENG")));

    options.style = MapStyle::BlackWhite;
    image = draw(options);
    EXPECT_EQ(image.pixel(keyPixel(5.3, 3)), qRgb(255, 255, 255));
    EXPECT_GT(countPixels(image, QRect(keyPixel(5.3, 0), keyPixel(0.5, 6)), isDark), 40);
}

TEST_F(RedrawMapTest, RetreatStageShowsStandoffsDislodgementsAndDislodgedUnits) {
    game.units.clear();
    game.stage = "retreats";
    addUnit("AUS", "A", "ser", "dislodged", "bud");
    addUnit("TUR", "A", "ser");
    game.provinces[FindProvince(game, "gal")].retreatOpen = false;

    const QImage image = draw(MapStyle::Colour);
    EXPECT_GT(countPixels(image, around(unitPoint("gal"), 1), isDark), 0) << "standoff marker";
    const QPoint from = unitPoint("bud");
    const QPoint to = unitPoint("ser");
    const QPoint middle((from.x() + to.x()) / 2, (from.y() + to.y()) / 2);
    EXPECT_GT(
        countPixels(image, around(middle, 1), [&](QRgb p) { return p == rgbOf(fillOf("TUR")); }), 0)
        << "dislodgement line in the attacker's colour";
    EXPECT_EQ(image.pixel(labelPoint("ser")), rgbOf(fillOf("AUS")))
        << "dislodged unit on its label point";
    EXPECT_EQ(image.pixel(unitPoint("ser")), rgbOf(fillOf("TUR")));

    const QImage grey = draw(MapStyle::Grey);
    EXPECT_GT(countPixels(grey, around(middle, 1), isDark), 0) << "black line in grey";

    game.stage = "moves";
    const QImage moves = draw(MapStyle::Colour);
    EXPECT_EQ(moves.pixel(unitPoint("gal")), ProgramFolder::kColourBackground);
    EXPECT_EQ(
        countPixels(moves, around(middle, 1), [&](QRgb p) { return p == rgbOf(fillOf("TUR")); }),
        0);
}

TEST_F(RedrawMapTest, DislodgedUnitsAreThreeQuartersTheSize) {
    game.units.clear();
    addUnit("FRA", "A", "pic");
    addUnit("FRA", "A", "bur", "dislodged", "");
    const QImage image = draw(MapStyle::Colour);
    const auto blue = [&](QRgb p) { return p == rgbOf(fillOf("FRA")); };
    const int inPlace = countPixels(image, around(unitPoint("pic"), 12), blue);
    const int dislodged = countPixels(image, around(labelPoint("bur"), 12), blue);
    EXPECT_NEAR(static_cast<double>(dislodged) / inPlace, 0.75 * 0.75, 0.15);
}

// Drawn again at another resolution: the same places and colours, scaled; the lines and
// letters scaled with them, so every colour covers the square of the scale as many pixels.
TEST_F(RedrawMapTest, AtAnotherResolutionTheMapIsDrawnAgainScaled) {
    ViewOptions options;
    options.style = MapStyle::Colour;
    options.showCentreOwners = true;
    options.showCentreCount = true;
    const QImage actual = draw(options);
    std::vector<QPoint> unitPoints;
    for (const Unit& unit : game.units) {
        unitPoints.push_back(unitPoint(unit.location.c_str()));
    }
    const auto england = [&](QRgb p) { return p == rgbOf(fillOf("ENG")); };
    for (double resolution : {2.0, 0.75}) {
        surface.setResolution(resolution);
        const QImage scaled = draw(options);
        ASSERT_EQ(scaled.size(), (QSizeF(actual.size()) * resolution).toSize()) << resolution;
        EXPECT_EQ(surface.scaleWidth(), actual.width() * kTwipsPerPixel);
        for (const QPoint& at : unitPoints) {
            EXPECT_EQ(scaled.pixel((QPointF(at) * resolution).toPoint()), actual.pixel(at))
                << at.x() << "," << at.y() << " at " << resolution;
        }
        for (const auto& [what, wanted] :
             {std::pair<const char*, std::function<bool(QRgb)>>{"English colour", england},
              std::pair<const char*, std::function<bool(QRgb)>>{"dark ink", isDark}}) {
            const double ratio = static_cast<double>(countPixels(scaled, scaled.rect(), wanted)) /
                                 countPixels(actual, actual.rect(), wanted);
            EXPECT_NEAR(ratio / (resolution * resolution), 1.0, 0.2)
                << what << " at " << resolution;
        }
    }
}

// 2 x 2 blocks of image pixels that are not all of one colour: none in a picture whose
// pixels were only doubled.
int mixedBlocks(const QImage& image) {
    int n = 0;
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb p = image.pixel(x, y);
            n += image.pixel(x + 1, y) != p || image.pixel(x, y + 1) != p ||
                         image.pixel(x + 1, y + 1) != p
                     ? 1
                     : 0;
        }
    }
    return n;
}

// Finer than an enlarged copy, whose every 2 x 2 block would be of one colour.
TEST_F(RedrawMapTest, AtTwiceTheResolutionTheMapIsNotAnEnlargedCopy) {
    ViewOptions options;
    options.showCentreOwners = true;
    surface.setResolution(2.0);
    EXPECT_GT(mixedBlocks(draw(options)), 2000);
}

TEST_F(RedrawMapTest, AMissingBitmapIsReportedAndLeavesAnEmptySurface) {
    draw(MapStyle::Colour);
    QFile::remove(folder.file(QStringLiteral("mapgrey.bmp")));
    ViewOptions options;
    options.style = MapStyle::Grey;
    const QString error = RedrawMap(surface, game, options, folder.path());
    EXPECT_TRUE(error.contains(QStringLiteral("mapgrey.bmp"))) << error.toStdString();
    EXPECT_EQ(countPixels(surface.image(), surface.image().rect(),
                          [](QRgb p) { return p != qRgb(255, 255, 255); }),
              0);
}

// At resolution 2 the same map is drawn with twice the pixels each way: the units stand
// where they stood, letters and shapes get edges a doubled picture cannot have, and the
// picture reduced to the map's size is the one drawn at resolution 1 but for those edges.
TEST_F(RedrawMapTest, AtResolutionTwoTheMapIsDrawnWithTwiceThePixels) {
    ViewOptions options;
    options.style = MapStyle::Colour;
    options.showCentreCount = true;
    options.colourBordersByOwner = true;
    const QImage single = draw(options).convertToFormat(QImage::Format_RGB32);
    const double scaleWidth = surface.scaleWidth();
    const QPoint lvp = unitPoint("lvp");
    surface.setResolution(2.0);
    const QImage twice = draw(options).convertToFormat(QImage::Format_RGB32);

    EXPECT_EQ(twice.size(), single.size() * 2);
    EXPECT_EQ(surface.mapSize(), single.size());
    EXPECT_EQ(surface.scaleWidth(), scaleWidth);
    EXPECT_EQ(twice.pixel(lvp * 2), single.pixel(lvp));
    EXPECT_GT(mixedBlocks(twice), 2000);

    const QImage reduced =
        twice.scaled(single.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    long difference = 0;
    for (int y = 0; y < single.height(); ++y) {
        for (int x = 0; x < single.width(); ++x) {
            const QRgb a = single.pixel(x, y);
            const QRgb b = reduced.pixel(x, y);
            difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                          std::abs(qBlue(a) - qBlue(b));
        }
    }
    EXPECT_LT(static_cast<double>(difference) / (single.width() * single.height()), 6.0);
}

} // namespace
} // namespace wem::view
