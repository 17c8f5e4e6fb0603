// SPDX-License-Identifier: GPL-3.0-or-later
#include "ordermarks/OrderMarksOverlay.h"

#include "map/MapPicture.h"
#include "map/MapView.h"
#include "model/Lookups.h"
#include "ordermarks/OrderMarksPainter.h"
#include "status/StatusLine.h"
#include "support/ScriptedFileChooser.h"
#include "support/WindowFixture.h"
#include "view/Fonts.h"
#include "view/MapSurface.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

namespace wem::test {
namespace {

// A new game's order panel with lines typed and entered; the overlay over its map.
class OrderMarksOverlayTest : public WindowFixture {
protected:
    app::OrderMarksOverlay* overlay() const {
        return control<app::OrderMarksOverlay>("orderMarks");
    }
    app::MapPicture* picMap() const { return control<app::MapPicture>("picMap"); }

    void enter(const char* line, const char* boxName = "txtOrder") {
        auto* box = control<QLineEdit>(boxName);
        box->setText(QString::fromLatin1(line));
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(box, &key);
    }

    // The alpha of the overlay's picture at the middle between two unit points.
    int alphaBetween(const char* from, const char* to) {
        const Game& game = window->document().game();
        const Province& a = game.provinces[FindProvince(game, from)];
        const Province& b = game.provinces[FindProvince(game, to)];
        const QImage& picture = overlay()->picture();
        const QPointF middle((a.x2 + b.x2) / 2 * static_cast<float>(picture.width()),
                             (a.y2 + b.y2) / 2 * static_cast<float>(picture.height()));
        return qAlpha(picture.pixel(middle.toPoint()));
    }
};

TEST_F(OrderMarksOverlayTest, EnteredLinesAreDrawnAtOnceOverTheMapButNeverIntoItsPicture) {
    const QImage mapBefore = picMap()->image();
    ASSERT_TRUE(overlay()->marks().has_value());
    EXPECT_EQ(overlay()->marks()->unordered.size(), 22u) << "every unit without an order";

    enter("ENG F(lon) - NTH");
    enter("FRA A(mar) S A(par) - bur");
    enter("ITA A(ven) hold");
    const OrderMarks& marks = *overlay()->marks();
    EXPECT_EQ(marks.arrows.size(), 2u) << "the move and where the supported move goes";
    EXPECT_EQ(marks.frame.supports.size(), 1u);
    EXPECT_EQ(marks.holds.size(), 1u);
    EXPECT_EQ(marks.unordered.size(), 19u);
    EXPECT_GT(alphaBetween("lon", "NTH"), 200);
    EXPECT_EQ(alphaBetween("edi", "NWG"), 0);

    // Export, Copy and Print take the map's picture: it is what it was.
    EXPECT_EQ(picMap()->image(), mapBefore);
    action("mnuEditCopyMap")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(mapBefore.format()), mapBefore);
    ScriptedFileChooser chooser;
    window->setOutputChoosers(&chooser, nullptr);
    const QString exported = folder.file(QStringLiteral("s01.bmp"));
    chooser.answers.push_back(exported);
    action("mnuFileExportBMP")->trigger();
    EXPECT_EQ(QImage(exported).convertToFormat(mapBefore.format()), mapBefore);
    EXPECT_EQ(window->statusLine()->explanation(),
              QStringLiteral("Wrote the map to ") + QDir::toNativeSeparators(exported));
    // On screen the marks lie over it.
    const Province& lon =
        window->document().game().provinces[FindProvince(window->document().game(), "lon")];
    const Province& nth =
        window->document().game().provinces[FindProvince(window->document().game(), "NTH")];
    const QPoint middle(static_cast<int>((lon.x2 + nth.x2) / 2 * mapBefore.width()),
                        static_cast<int>((lon.y2 + nth.y2) / 2 * mapBefore.height()));
    const QImage shown = picMap()->grab().toImage().scaled(mapBefore.size());
    EXPECT_NE(shown.pixel(middle), mapBefore.pixel(middle));

    auto* list = control<QListWidget>("lstOrders");
    list->setCurrentRow(0);
    control<QPushButton>("butOrderDelete")->click();
    EXPECT_EQ(overlay()->marks()->unordered.size(), 20u) << "redrawn after the Delete";
}

// The lines the resolution's checks would refuse are drawn in the warning colour, and
// redrawn when a later line mends them.
TEST_F(OrderMarksOverlayTest, ALineTheChecksWouldRefuseIsDrawnInTheWarningColour) {
    enter("ENG F(lon) - mos");
    ASSERT_EQ(overlay()->marks()->arrows.size(), 1u);
    EXPECT_EQ(overlay()->marks()->arrows[0].colour, kMarkedColour) << "impossible move";
    enter("ENG F(edi) S F(lon) - NTH");
    ASSERT_EQ(overlay()->marks()->frame.supports.size(), 1u);
    EXPECT_EQ(overlay()->marks()->frame.supports[0].line.colour, kMarkedColour) << "not used";
    enter("ENG F(lon) - NTH");
    for (const FrameLine& arrow : overlay()->marks()->arrows) {
        EXPECT_NE(arrow.colour, kMarkedColour);
    }
    EXPECT_EQ(overlay()->marks()->frame.supports[0].line.colour, kSupportColour);
}

TEST_F(OrderMarksOverlayTest, ShownOnlyWhileLinesAreEnteredAndWhileShowOrdersIsChecked) {
    EXPECT_TRUE(overlay()->isVisible());
    action("mnuGameEditUnits")->trigger();
    EXPECT_FALSE(overlay()->isVisible());
    EXPECT_FALSE(overlay()->marks().has_value());
    action("mnuGameEnterOrders")->trigger();
    EXPECT_TRUE(overlay()->isVisible());

    QAction* show = action("mnuViewShowOrders");
    ASSERT_TRUE(show->isChecked()) << "on at the first start";
    show->trigger();
    EXPECT_FALSE(overlay()->isVisible());
    EXPECT_FALSE(overlay()->marks().has_value());

    // Kept in the window's own settings.
    window->close();
    window = startWindow();
    EXPECT_FALSE(action("mnuViewShowOrders")->isChecked());
    EXPECT_FALSE(overlay()->isVisible());
}

// At a zoom the marks are composed for the part of the map the view shows and a margin,
// as they lie on the whole map, and again for the next part when the view is scrolled.
TEST_F(OrderMarksOverlayTest, AtAZoomTheMarksAreComposedForTheShownPart) {
    enter("ENG F(lon) - NTH");
    enter("FRA A(mar) S A(par) - bur");
    enter("TUR F(ank) - BLA");
    app::MapView& view = *window->mapView();
    view.setZoom(4.0);
    view::MapSurface whole;
    whole.setFont(view::MapFont());
    whole.setResolution(4.0);
    app::PaintOrderMarks(whole, *overlay()->marks(), window->document().game(), MapStyle::Colour3D,
                         picMap()->image().size());
    const auto composedPart = [this] {
        return QRect(overlay()->pictureOrigin(), overlay()->picture().size());
    };
    EXPECT_TRUE(composedPart().contains(picMap()->shownSharpPart()));
    EXPECT_LT(composedPart().width(), whole.image().width());
    EXPECT_TRUE(overlay()->picture() == whole.image().copy(composedPart()));
    view.horizontalScrollBar()->setValue(view.horizontalScrollBar()->maximum());
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    EXPECT_TRUE(composedPart().contains(picMap()->shownSharpPart()));
    EXPECT_TRUE(overlay()->picture() == whole.image().copy(composedPart()));
}

TEST_F(OrderMarksOverlayTest, RetreatsAndAdjustmentsAreDrawnInTheirStages) {
    Game& game = window->document().game();
    game.units[FindUnitAt(game, "par")].status = "dislodged";
    setStage("retreats");
    EXPECT_EQ(overlay()->marks()->unordered.size(), 1u) << "the dislodged unit";
    enter("FRA A(par) retreat gas", "txtRetreat");
    EXPECT_EQ(overlay()->marks()->arrows.size(), 1u);
    EXPECT_TRUE(overlay()->marks()->unordered.empty());

    setStage("adjustments");
    enter("ENG disband A(lvp)", "txtAdjustment");
    EXPECT_EQ(overlay()->marks()->removals.size(), 1u);
}

} // namespace
} // namespace wem::test
