// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/MapLayers.h"

#include "game/StartPosition.h"
#include "map/MapView.h"
#include "model/Lookups.h"
#include "model/MapDefinition.h"
#include "support/ProgramFolder.h"
#include "view/Fonts.h"
#include "view/RedrawMap.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace wem::view {
namespace {

// The committed map bitmaps, so that the kept layers are compared on real artwork.
const QString kDataFolder = QStringLiteral(WEM_DATA_DIR);

QImage fromScratch(const Game& game, const ViewOptions& options, double resolution) {
    MapSurface surface;
    surface.setFont(MapFont());
    surface.setResolution(resolution);
    EXPECT_TRUE(RedrawMap(surface, game, options, kDataFolder).isEmpty());
    return surface.image();
}

class MapLayersTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(LoadMapDefinition(game, kDataFolder.toStdString()).has_value());
        ASSERT_FALSE(NewGame(game, kDataFolder.toStdString()).has_value());
        for (MapSurface* surface : {&actualSize, &zoomed, &zoomedAlone}) {
            surface->setFont(MapFont());
        }
        zoomed.setResolution(2.0);
        zoomedAlone.setResolution(3.0);
    }

    Unit& unitAt(const char* location) { return game.units[FindUnitAt(game, location)]; }
    Province& province(const char* abbrev) { return game.provinces[FindProvince(game, abbrev)]; }

    Game game;
    ViewOptions options;
    MapLayers layers{kDataFolder};
    // As the window draws: the persistent map and the view's sharper one, through the
    // same layers.
    MapSurface actualSize;
    MapSurface zoomed;
    // As the window draws the view's picture: given back before the next is drawn, so the
    // surface draws into the same buffer again; through layers of its own, which keep its
    // background.
    MapSurface zoomedAlone;
    MapLayers layersAlone{kDataFolder};
};

// Every step changes something the background or the situation is drawn from; some steps
// come back to a situation drawn before, so kept backgrounds and remembered pieces are
// used on pixels that changed in between, and some keep the background for several
// redraws, so a buffer shown before is made the background again where pieces were.
TEST_F(MapLayersTest, EveryRedrawEqualsTheDrawingFromScratchPixelForPixel) {
    const ViewOptions everyOption{MapStyle::Colour3D, true, true, true, false};
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"the starting position", [] {}},
        {"every option on", [&] { options = everyOption; }},
        {"a unit moved", [&] { unitAt("par").location = "bur"; }},
        {"a fleet moved", [&] { unitAt("lon").location = "NTH"; }},
        {"an army removed", [&] { game.units.removeAt(FindUnitAt(game, "ven")); }},
        {"the fleet moved back", [&] { unitAt("NTH").location = "lon"; }},
        {"a centre changes hands", [&] { province("bel").owner = "FRA"; }},
        {"the unit moved back", [&] { unitAt("bur").location = "par"; }},
        {"the centre given back", [&] { province("bel").owner = ""; }},
        {"a dislodgement and a standoff",
         [&] {
             game.stage = "retreats";
             Unit& vienna = unitAt("vie");
             vienna.status = "dislodged";
             vienna.dislodgedFrom = "boh";
             unitAt("war").location = "vie";
             province("tyr").retreatOpen = false;
         }},
        {"grey", [&] { options.style = MapStyle::Grey; }},
        {"black and white", [&] { options.style = MapStyle::BlackWhite; }},
        {"flat colour", [&] { options.style = MapStyle::Colour; }},
        {"the adjustments",
         [&] {
             game.stage = "adjustments";
             game.season = "Autumn";
         }},
        {"a new title", [&] { game.title = "Club game"; }},
        {"England's colour", [&] { game.countries[1].fillColour = Rgb(20, 160, 20); }},
        {"a label point moved", [&] { province("lon").x1 += 0.01f; }},
        {"owner borders off", [&] { options.colourBordersByOwner = false; }},
        {"plates and counts off",
         [&] {
             options.showCentreOwners = false;
             options.showCentreCount = false;
         }},
        {"every option on again", [&] { options = everyOption; }},
    };
    // What the window shows stays as it was drawn while the next drawing is made.
    std::map<const MapSurface*, std::pair<QImage, QImage>> shownAndExpected;
    for (const auto& [step, change] : steps) {
        change();
        for (MapSurface* surface : {&actualSize, &zoomed, &zoomedAlone}) {
            MapLayers& through = surface == &zoomedAlone ? layersAlone : layers;
            ASSERT_TRUE(through.redraw(*surface, game, options).isEmpty()) << step;
            const QImage expected = fromScratch(game, options, surface->resolution());
            EXPECT_EQ(surface->image().size(), expected.size()) << step;
            EXPECT_TRUE(surface->image() == expected) << step << " at " << surface->resolution();
            if (const auto before = shownAndExpected.find(surface);
                before != shownAndExpected.end()) {
                EXPECT_TRUE(before->second.first == before->second.second)
                    << "the picture shown before " << step;
            }
            if (surface != &zoomedAlone) {
                shownAndExpected[surface] = {surface->image(), expected};
            }
        }
    }
}

// The view at a zoom draws only the part it shows: at every zoom level above 100 %, parts
// of odd sizes side by side (as the view scrolls over the map) are each that part of the
// whole map drawn from scratch, so no seam shows between them, and so is the next
// situation drawn on a part, its pieces taken away first. Below 100 % the whole map is
// drawn.
TEST_F(MapLayersTest, APartAtEveryZoomIsThatPartOfTheWholeDrawing) {
    options = ViewOptions{MapStyle::Colour3D, true, true, true, false};
    MapSurface part;
    part.setFont(MapFont());
    for (double zoom : app::MapView::kZoomLevels) {
        if (zoom == 1.0) {
            continue;
        }
        part.setResolution(zoom);
        const QImage whole = fromScratch(game, options, zoom);
        const int columns[] = {0, whole.width() / 3 + 1, whole.width() * 3 / 4, whole.width()};
        const int rows[] = {0, whole.height() / 2 - 1, whole.height()};
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 3; ++column) {
                const QRect place(QPoint(columns[column], rows[row]),
                                  QPoint(columns[column + 1] - 1, rows[row + 1] - 1));
                ASSERT_TRUE(layers.redraw(part, game, options, place).isEmpty());
                const QRect drawn = zoom < 1.0 ? whole.rect() : place;
                EXPECT_EQ(QRect(part.origin(), part.image().size()), drawn) << zoom;
                EXPECT_TRUE(part.image() == whole.copy(drawn))
                    << "at " << zoom << " the part at " << place.x() << "," << place.y();
            }
        }
        const QRect last(QPoint(columns[2], rows[1]), whole.rect().bottomRight());
        const Game before = game;
        game.stage = "retreats";
        Unit& smyrna = unitAt("smy");
        smyrna.status = "dislodged";
        smyrna.dislodgedFrom = "arm";
        unitAt("con").location = "smy";
        province("ank").retreatOpen = false;
        ASSERT_TRUE(layers.redraw(part, game, options, last).isEmpty());
        EXPECT_TRUE(
            part.image() ==
            fromScratch(game, options, zoom).copy(part.image().rect().translated(part.origin())))
            << "a dislodgement at " << zoom;
        game = before;
    }
}

TEST_F(MapLayersTest, ABitmapThatCannotBeReadIsReportedAndLeavesAnEmptySurface) {
    test::ProgramFolder folder;
    MapLayers ownLayers(folder.path());
    ASSERT_TRUE(ownLayers.redraw(actualSize, game, options).isEmpty());
    QFile::remove(folder.file(QStringLiteral("mapgrey.bmp")));
    options.style = MapStyle::Grey;
    const QString error = ownLayers.redraw(actualSize, game, options);
    EXPECT_TRUE(error.contains(QStringLiteral("mapgrey.bmp"))) << error.toStdString();
    EXPECT_EQ(actualSize.image().size(), QSize(1000, 800));
    int coloured = 0;
    for (int y = 0; y < 800; ++y) {
        for (int x = 0; x < 1000; ++x) {
            coloured += actualSize.image().pixel(x, y) != qRgb(255, 255, 255);
        }
    }
    EXPECT_EQ(coloured, 0);
}

} // namespace
} // namespace wem::view
