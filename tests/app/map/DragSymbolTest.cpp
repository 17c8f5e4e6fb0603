// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/DragSymbol.h"

#include "map/MapPicture.h"
#include "support/MapMouse.h"
#include "support/WindowFixture.h"
#include "view/MapSurface.h"

namespace wem::test {
namespace {

class DragSymbolTest : public WindowFixture {
protected:
    QRgb shownAt(QPoint at) const {
        return window->mapPicture()->grab(QRect(at, QSize(1, 1))).toImage().pixel(0, 0);
    }
    const Country& france() const {
        return window->document().game().countries[FindCountry(window->document().game(), "FRA")];
    }
};

// The symbol is the unit's as the map draws it, on a clear ground.
TEST_F(DragSymbolTest, TheSymbolIsTheUnitsOnAClearGround) {
    const int army = FindUnitAt(window->document().game(), "par");
    for (double resolution : {1.0, 2.0}) {
        const QImage symbol = app::DragSymbol::UnitSymbol(window->document().game(),
                                                          MapStyle::Colour, army, resolution);
        EXPECT_EQ(symbol.size(), QSize(28, 28) * resolution);
        EXPECT_EQ(qAlpha(symbol.pixel(0, 0)), 0) << "a corner shows the map";
        const QRgb centre = symbol.pixel(symbol.width() / 2, symbol.height() / 2);
        EXPECT_EQ(qAlpha(centre), 255);
        EXPECT_EQ(QColor(centre), view::toQColor(france().fillColour));
    }
}

// Dragging in Edit units shows the unit under the pointer, over the map and not in it; it
// goes when the unit is dropped or snaps back.
TEST_F(DragSymbolTest, TheDraggedUnitFollowsThePointerUntilTheDrop) {
    action("mnuGameEditUnits")->trigger();
    MapMouse mouse(*window);
    const QImage map = window->mapDisplay()->image();
    const QPoint over = mouse.labelPoint("pic");
    const QRgb before = shownAt(over);
    mouse.press(mouse.unitPoint("par"));
    mouse.moveTo(over);
    EXPECT_TRUE(window->mapPicture()->showsDragSymbol());
    EXPECT_NE(shownAt(over), before);
    EXPECT_EQ(QColor(shownAt(over)), view::toQColor(france().fillColour));
    EXPECT_TRUE(window->mapDisplay()->image() == map) << "never drawn into the map";
    mouse.release(over);
    EXPECT_FALSE(window->mapPicture()->showsDragSymbol());
    EXPECT_EQ(window->document().game().units[FindUnitAt(window->document().game(), "pic")].country,
              "FRA");

    mouse.press(mouse.unitPoint("pic"));
    mouse.moveTo(mouse.unitPoint("ENG"));
    EXPECT_TRUE(window->mapPicture()->showsDragSymbol());
    mouse.release(mouse.unitPoint("ENG"));
    EXPECT_FALSE(window->mapPicture()->showsDragSymbol()) << "a refused drop snaps back";
    EXPECT_NE(FindUnitAt(window->document().game(), "pic"), 0);
}

} // namespace
} // namespace wem::test
