// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/MapInteraction.h"

#include "editors/PositionEditors.h"
#include "map/MapPicture.h"
#include "map/MapView.h"
#include "support/GameViews.h"
#include "support/MapMouse.h"
#include "support/ScriptedEditors.h"
#include "support/WindowFixture.h"
#include "view/Fonts.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <optional>

namespace wem::test {
namespace {

using Pointer = app::MapInteraction::Pointer;

// The starting position on the window's map, its editors answered by the test.
class MapInteractionTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        window->setPositionEditors(&editors);
        mouse.emplace(*window);
    }

    Game& game() { return window->document().game(); }
    app::MapInteraction& map() { return *window->mapInteraction(); }
    QLabel* infoLabel() { return map().infoLabel(); }
    const Unit& unitAt(const char* location) { return game().units[FindUnitAt(game(), location)]; }
    Qt::CursorShape cursor() { return window->mapPicture()->cursor().shape(); }

    void editUnits() { action("mnuGameEditUnits")->trigger(); }

    ScriptedEditors editors;
    std::optional<MapMouse> mouse;
};

TEST_F(MapInteractionTest, PressesAreRoutedByTheCheckedMode) {
    const auto stage = [this](const char* name) {
        return [this, name] {
            game().stage = name;
            window->stagePanels()->SetStageMenus();
            window->stagePanels()->RefreshPanels();
        };
    };
    const auto item = [this](const char* name) {
        return [this, name] { action(name)->trigger(); };
    };
    struct Case {
        const char* mode;
        std::function<void()> enter;
        Qt::MouseButton button;
        bool infoShown;
        int unitEditors;
        int provinceEditors;
        const char* orderText;
    };
    const Case cases[] = {
        {"orders", stage("moves"), Qt::LeftButton, false, 0, 0, "GER A(mun) "},
        {"orders", stage("moves"), Qt::RightButton, true, 0, 0, ""},
        {"orders", stage("moves"), Qt::MiddleButton, false, 0, 0, ""},
        {"finished", stage("finished"), Qt::LeftButton, false, 0, 0, ""},
        {"finished", stage("finished"), Qt::RightButton, true, 0, 0, ""},
        {"view only", item("mnuMapViewOnly"), Qt::LeftButton, true, 0, 0, ""},
        {"view only", item("mnuMapViewOnly"), Qt::MiddleButton, true, 0, 0, ""},
        {"edit units", item("mnuGameEditUnits"), Qt::RightButton, false, 1, 0, ""},
        {"edit units", item("mnuGameEditUnits"), Qt::MiddleButton, false, 0, 0, ""},
        {"edit provinces", item("mnuGameEditProvinces"), Qt::LeftButton, false, 0, 1, ""},
        {"edit provinces", item("mnuGameEditProvinces"), Qt::MiddleButton, false, 0, 1, ""},
    };
    const QPoint munich = mouse->unitPoint("mun");
    for (const Case& c : cases) {
        editors.unitsShown.clear();
        editors.provincesShown = 0;
        c.enter();
        mouse->press(munich, c.button);
        EXPECT_EQ(infoLabel()->isVisible(), c.infoShown) << c.mode << " " << c.button;
        mouse->release(munich);
        EXPECT_FALSE(infoLabel()->isVisible()) << "hidden on release";
        EXPECT_EQ(static_cast<int>(editors.unitsShown.size()), c.unitEditors) << c.mode;
        EXPECT_EQ(editors.provincesShown, c.provinceEditors) << c.mode;
        EXPECT_EQ(control<QLineEdit>("txtOrder")->text().toStdString(), c.orderText) << c.mode;

        if (action("mnuMapViewOnly")->isChecked()) {
            action("mnuMapViewOnly")->trigger();
        }
        stage("moves")();
    }
}

TEST_F(MapInteractionTest, ADragMovesTheUnitOnlyWhereItMayStandAndNobodyElseIs) {
    editUnits();
    struct Case {
        const char* from;
        const char* to;
        const char* ends; // the unit's location after the drop
    };
    const Case cases[] = {
        {"par", "ENG", "par"},       // an army onto a sea
        {"bre", "bur", "bre"},       // a fleet inland
        {"par", "mun", "par"},       // occupied
        {"bre", "stp.n", "bre"},     // occupied on another coast
        {"stp.s", "stp.n", "stp.n"}, // the fleet's own province, the other coast
        {"par", "bur", "bur"},
    };
    for (const Case& c : cases) {
        const int unit = FindUnitAt(game(), c.from);
        const bool allowed = std::string(c.from) != c.ends;
        mouse->press(mouse->unitPoint(c.from));
        EXPECT_EQ(map().pointer(), Pointer::CrossHair) << c.from;
        EXPECT_EQ(cursor(), Qt::CrossCursor);
        mouse->moveTo(mouse->unitPoint(c.to));
        EXPECT_EQ(map().pointer(), allowed ? Pointer::CrossHair : Pointer::NoDrop) << c.to;
        EXPECT_EQ(cursor(), allowed ? Qt::CrossCursor : Qt::ForbiddenCursor) << c.to;
        mouse->release(mouse->unitPoint(c.to));
        EXPECT_EQ(game().units[unit].location, c.ends) << c.from << " to " << c.to;
        EXPECT_EQ(map().pointer(), Pointer::Default);
    }
}

TEST_F(MapInteractionTest, ADraggedUnitKeepsItsOtherFieldsAndAnEmptyStartDragsNothing) {
    Unit& paris = game().units[FindUnitAt(game(), "par")];
    paris.status = "dislodged";
    paris.dislodgedFrom = "pic";
    paris.origin = "gas";
    editUnits();
    mouse->drag(mouse->unitPoint("par"), mouse->unitPoint("bur"));
    EXPECT_EQ(unitAt("bur").status, "dislodged");
    EXPECT_EQ(unitAt("bur").dislodgedFrom, "pic");
    EXPECT_EQ(unitAt("bur").origin, "gas");

    const std::vector<std::string> before = unitsOf(game());
    mouse->press(mouse->unitPoint("gas"));
    EXPECT_EQ(map().pointer(), Pointer::Default);
    mouse->moveTo(mouse->unitPoint("pic"));
    mouse->release(mouse->unitPoint("pic"));
    EXPECT_EQ(unitsOf(game()), before);
}

TEST_F(MapInteractionTest, TheUnitEditorOpenedDuringADragEndsIt) {
    editUnits();
    editors.unitChoice = [](Unit& unit) { unit.type.clear(); };
    mouse->press(mouse->unitPoint("par"));
    mouse->moveTo(mouse->unitPoint("bur"));
    mouse->press(mouse->unitPoint("par"), Qt::RightButton); // removes the dragged army
    std::vector<std::string> expected = unitsOf(game());
    mouse->release(mouse->unitPoint("bur"));
    EXPECT_EQ(unitsOf(game()), expected) << "no other unit takes the dragged one's move";
    EXPECT_EQ(FindUnitAt(game(), "bur"), 0);
}

TEST_F(MapInteractionTest, TheUnitEditorChangesRemovesOrAddsUnits) {
    editUnits();
    editors.unitChoice = [](Unit& unit) { unit.country = "ITA"; };
    mouse->click(mouse->unitPoint("par"), Qt::RightButton);
    EXPECT_EQ(unitAt("par").country, "ITA");

    editors.unitChoice = [](Unit& unit) { unit.type.clear(); };
    mouse->click(mouse->unitPoint("par"), Qt::RightButton);
    EXPECT_EQ(FindUnitAt(game(), "par"), 0);
    EXPECT_EQ(game().units.count(), 21);

    mouse->click(mouse->unitPoint("gas"), Qt::RightButton); // no unit chosen: none added
    EXPECT_EQ(game().units.count(), 21);
    ASSERT_EQ(editors.unitsShown.size(), 3u);
    EXPECT_EQ(editors.unitsShown.back().location, "gas");
    EXPECT_EQ(editors.unitsShown.back().type, "");

    editors.unitChoice = [](Unit& unit) {
        unit.type = "A";
        unit.country = "ENG";
    };
    mouse->click(mouse->unitPoint("gas"), Qt::RightButton);
    EXPECT_EQ(unitsOf(game()).back(), "ENG A(gas)");
}

TEST_F(MapInteractionTest, ANewUnitBeyondFortyIsRefusedBeforeTheEditorOpens) {
    while (!game().units.full()) {
        game().units.append(game().units[1]);
    }
    editUnits();
    mouse->click(mouse->unitPoint("gas"), Qt::RightButton);
    EXPECT_TRUE(editors.unitsShown.empty());
    EXPECT_EQ(game().units.count(), kMaxUnits);
    ASSERT_EQ(told().size(), 1u);
    EXPECT_NE(told().front().find("40 units"), std::string::npos) << told().front();

    mouse->click(mouse->unitPoint("par"), Qt::RightButton); // an existing unit still opens
    EXPECT_EQ(editors.unitsShown.size(), 1u);
}

TEST_F(MapInteractionTest, TheProvinceEditorWritesItsChoiceBack) {
    action("mnuGameEditProvinces")->trigger();
    editors.provinceChoice = [](Province& province) {
        province.owner.clear();
        province.retreatOpen = false;
    };
    mouse->click(mouse->labelPoint("par"));
    const Province& paris = game().provinces[FindProvince(game(), "par")];
    EXPECT_EQ(paris.owner, "");
    EXPECT_FALSE(paris.retreatOpen);
}

TEST_F(MapInteractionTest, TheInformationLabelSitsAboveItsPointInsideTheMap) {
    const int width = window->mapPicture()->width();
    const QPoint munich = mouse->labelPoint("mun");
    mouse->press(munich, Qt::RightButton); // during the moves the centre answers
    EXPECT_EQ(infoLabel()->text(), QStringLiteral("mun: GER"));
    // The centre's point lies 0.6 of a letter's height below its label point.
    const double letter = QFontMetricsF(view::MapFont()).height();
    EXPECT_NEAR(infoLabel()->geometry().bottom() + 1, munich.y() + 0.6 * letter, 2);
    EXPECT_NEAR(infoLabel()->geometry().center().x(), munich.x(), 2);
    const QSize normalSize = infoLabel()->size();
    mouse->release(munich);

    // Zoomed, the label sits above the same map point and keeps its own size.
    for (const double zoom : {2.0, 0.5}) {
        window->mapView()->setZoom(zoom);
        const QPoint at = mouse->labelPoint("mun");
        mouse->press(at, Qt::RightButton);
        EXPECT_EQ(infoLabel()->size(), normalSize) << zoom;
        EXPECT_NEAR(infoLabel()->geometry().bottom() + 1, at.y() + 0.6 * letter * zoom, 2) << zoom;
        EXPECT_NEAR(infoLabel()->geometry().center().x(), at.x(), 2) << zoom;
        mouse->release(at);
    }
    window->mapView()->actualSize();

    game().provinces[FindProvince(game(), "por")].x1 = 0.0F;
    game().provinces[FindProvince(game(), "sev")].x1 = 1.0F;
    for (const char* edge : {"por", "sev"}) {
        const QPoint at = mouse->labelPoint(edge);
        mouse->press(at, Qt::RightButton);
        EXPECT_GE(infoLabel()->x(), 0) << edge;
        EXPECT_LE(infoLabel()->x() + infoLabel()->width(), width) << edge;
        mouse->release(at);
    }
}

// Presses, moves and releases reach the province under the pointer whatever the zoom.
TEST_F(MapInteractionTest, ClicksAndDragsFindTheirProvincesAtEveryZoom) {
    const auto orderBox = [this] { return control<QLineEdit>("txtOrder")->text().toStdString(); };
    const std::pair<const char*, std::function<void()>> zooms[] = {
        {"half", [this] { window->mapView()->setZoom(0.5); }},
        {"twice", [this] { window->mapView()->setZoom(2.0); }},
        {"fitted",
         [this] {
             window->mapView()->setZoom(1.0);
             window->resize(900, 600);
             window->mapView()->setFitToWindow(true);
         }},
    };
    for (const auto& [name, zoom] : zooms) {
        zoom();
        mouse->click("par");
        mouse->click("bur");
        EXPECT_EQ(orderBox(), "FRA A(par) - bur ") << name;
        control<QPushButton>("butOrderCancel")->click();

        editUnits();
        mouse->drag(mouse->unitPoint("mun"), mouse->unitPoint("tyr"));
        EXPECT_NE(FindUnitAt(game(), "tyr"), 0) << name;
        mouse->drag(mouse->unitPoint("tyr"), mouse->unitPoint("mun"));
        EXPECT_NE(FindUnitAt(game(), "mun"), 0) << name;
        action("mnuGameEnterOrders")->trigger();
    }
}

} // namespace
} // namespace wem::test
