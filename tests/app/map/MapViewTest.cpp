// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/MapView.h"

#include "map/MapPicture.h"
#include "view/MapSurface.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace wem::app {
namespace {

// A 1000 x 800 map in a view of 400 x 300 pixels.
class MapViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        QImage map(1000, 800, QImage::Format_RGB32);
        map.fill(Qt::white);
        picture = new MapPicture;
        picture->setImage(map);
        view.emplace(picture);
        view->resize(400, 300);
        view->show();
    }

    static void send(QWidget* widget, QEvent::Type type, QPointF at,
                     Qt::MouseButtons buttons = Qt::LeftButton) {
        const Qt::MouseButton button = type == QEvent::MouseMove
                                           ? Qt::NoButton
                                           : static_cast<Qt::MouseButton>(buttons.toInt());
        QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    }

    // The map point, in map pixels, under a point of the viewport.
    QPointF mapPointAt(QPointF inViewport) const {
        const QPointF scrolled(view->horizontalScrollBar()->value(),
                               view->verticalScrollBar()->value());
        return (scrolled + inViewport) / view->zoom();
    }

    MapPicture* picture = nullptr;
    std::optional<MapView> view;
};

// The inverse of the view's scale: the press at the widget position of a bitmap pixel
// reports that pixel's twips, whatever the zoom.
TEST_F(MapViewTest, APressReportsThePixelUnderItInTheMapsTwipsAtEveryZoom) {
    std::vector<QPointF> presses;
    QObject::connect(
        picture, &MapPicture::mouseDown,
        [&](Qt::MouseButton, Qt::KeyboardModifiers, QPointF at) { presses.push_back(at); });
    const QPoint pixels[] = {{0, 0}, {123, 456}, {999, 799}, {500, 1}};
    const auto check = [&](const char* zoomName) {
        for (const QPoint& pixel : pixels) {
            presses.clear();
            send(picture, QEvent::MouseButtonPress, QPointF(pixel) * view->zoom());
            send(picture, QEvent::MouseButtonRelease, QPointF(pixel) * view->zoom());
            ASSERT_EQ(presses.size(), 1u) << zoomName;
            const QPointF twips = presses.front();
            EXPECT_NEAR(twips.x(), pixel.x() * view::kTwipsPerPixel, 1e-6) << zoomName;
            EXPECT_NEAR(twips.y(), pixel.y() * view::kTwipsPerPixel, 1e-6) << zoomName;
        }
    };
    for (const double zoom : {0.5, 1.0, 2.0}) {
        view->setZoom(zoom);
        check(QByteArray::number(zoom).constData());
    }
    view->setFitToWindow(true);
    EXPECT_DOUBLE_EQ(view->zoom(), 0.375);
    check("fit");
    EXPECT_EQ(picture->size(), QSize(375, 300));
}

TEST_F(MapViewTest, TheZoomKeysStepThroughTheLevelsFromAQuarterToFourTimes) {
    const std::vector<int> percents = {25,  33,  50,  67,  75,  80,  90,  100,
                                       110, 125, 150, 175, 200, 250, 300, 400};
    view->setZoom(MapView::kSmallestZoom);
    std::vector<int> up = {25};
    for (int i = 0; i < 20; ++i) {
        view->zoomIn();
        if (std::lround(view->zoom() * 100) != up.back()) {
            up.push_back(static_cast<int>(std::lround(view->zoom() * 100)));
        }
    }
    EXPECT_EQ(up, percents);
    EXPECT_DOUBLE_EQ(view->zoom(), MapView::kLargestZoom);
    std::vector<int> down = {400};
    for (int i = 0; i < 20; ++i) {
        view->zoomOut();
        if (std::lround(view->zoom() * 100) != down.back()) {
            down.push_back(static_cast<int>(std::lround(view->zoom() * 100)));
        }
    }
    EXPECT_EQ(down, std::vector<int>(percents.rbegin(), percents.rend()));
    EXPECT_DOUBLE_EQ(view->zoom(), MapView::kSmallestZoom);

    // A zoom between levels (fitted, or by the wheel) goes to the next level either way.
    struct Between {
        double zoom;
        double in;
        double out;
    };
    for (const Between& b : {Between{0.375, 0.5, 1.0 / 3}, Between{1.5625, 1.75, 1.5},
                             Between{0.9999999, 1.1, 0.9}, Between{3.2, 4.0, 3.0}}) {
        view->setZoom(b.zoom);
        view->zoomIn();
        EXPECT_DOUBLE_EQ(view->zoom(), b.in) << b.zoom;
        view->setZoom(b.zoom);
        view->zoomOut();
        EXPECT_DOUBLE_EQ(view->zoom(), b.out) << b.zoom;
    }
    view->setZoom(7);
    EXPECT_DOUBLE_EQ(view->zoom(), MapView::kLargestZoom);
    view->actualSize();
    EXPECT_DOUBLE_EQ(view->zoom(), 1.0);
    EXPECT_EQ(picture->size(), QSize(1000, 800));
}

TEST_F(MapViewTest, ZoomingKeepsTheMapPointUnderThePointerOrAtTheCentreInPlace) {
    view->setZoom(2.0);
    view->horizontalScrollBar()->setValue(700);
    view->verticalScrollBar()->setValue(500);
    const QPointF pointer(100, 80);
    const QPointF under = mapPointAt(pointer);
    view->zoomBy(1.25, pointer);
    EXPECT_NEAR(mapPointAt(pointer).x(), under.x(), 1.0);
    EXPECT_NEAR(mapPointAt(pointer).y(), under.y(), 1.0);

    const QPointF centre = QRectF(view->viewport()->rect()).center();
    const QPointF atCentre = mapPointAt(centre);
    view->zoomOut();
    EXPECT_NEAR(mapPointAt(centre).x(), atCentre.x(), 1.0);
    EXPECT_NEAR(mapPointAt(centre).y(), atCentre.y(), 1.0);

    const QPointF wheelAt(300, 200);
    const QPointF underWheel = mapPointAt(wheelAt);
    const double before = view->zoom();
    QWheelEvent wheel(wheelAt, view->viewport()->mapToGlobal(wheelAt), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view->viewport(), &wheel);
    EXPECT_DOUBLE_EQ(view->zoom(), before * MapView::kZoomStep);
    EXPECT_NEAR(mapPointAt(wheelAt).x(), underWheel.x(), 1.0);
    EXPECT_NEAR(mapPointAt(wheelAt).y(), underWheel.y(), 1.0);
}

TEST_F(MapViewTest, FittingFollowsTheViewWithTheMapsAspectRatioUntilAZoomIsChosen) {
    int zooms = 0;
    QObject::connect(&*view, &MapView::zoomChanged, [&] { ++zooms; });
    view->setFitToWindow(true);
    EXPECT_TRUE(view->fitsWindow());
    EXPECT_GE(zooms, 1);
    struct Size {
        QSize view;
        double zoom;
    };
    for (const Size& s : {Size{QSize(800, 400), 0.5}, Size{QSize(800, 800), 0.8},
                          Size{QSize(2000, 2000), 2.0}, Size{QSize(100, 100), 0.25}}) {
        view->resize(s.view);
        EXPECT_DOUBLE_EQ(view->zoom(), s.zoom) << s.view.width() << " x " << s.view.height();
    }
    view->resize(800, 800);
    view->zoomIn();
    EXPECT_FALSE(view->fitsWindow());
    EXPECT_DOUBLE_EQ(view->zoom(), 0.9);
    view->resize(400, 300);
    EXPECT_DOUBLE_EQ(view->zoom(), 0.9) << "a chosen zoom stays";
}

// Before the window is shown the view has no size of its own: it takes the zoom the window
// was sized for, so that the map can be drawn at that scale before the first paint, and the
// view's real size mends it once shown.
TEST_F(MapViewTest, AViewNotShownYetFitsAtTheZoomTheWindowWasSizedFor) {
    view->hide();
    int sharpWanted = 0;
    QObject::connect(&*view, &MapView::sharpImageWanted, [&] { ++sharpWanted; });
    view->fitAt(0.6);
    EXPECT_TRUE(view->fitsWindow());
    EXPECT_DOUBLE_EQ(view->zoom(), 0.6);
    EXPECT_EQ(sharpWanted, 1) << "drawn at its scale at once";
    view->show();
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(view->zoom(), 0.375) << "the shown view's 400 x 300";
}

// A map given as the way to draw it at its own size is drawn only when that picture is
// wanted: not while the view shows it at another scale drawn for that scale, nor while it
// waits for the picture of a new scale.
TEST_F(MapViewTest, AMapAtItsOwnSizeIsDrawnOnceAndOnlyWhenWanted) {
    QImage map(1000, 800, QImage::Format_RGB32);
    map.fill(Qt::red);
    int drawn = 0;
    view->setZoom(0.5);
    picture->setImage(QSize(1000, 800), [&] {
        ++drawn;
        return map;
    });
    EXPECT_EQ(picture->size(), QSize(500, 400));
    EXPECT_TRUE(picture->wantsSharpImage());
    QImage half(500, 400, QImage::Format_RGB32);
    half.fill(Qt::blue);
    picture->setSharpImage(half, 0.5);
    EXPECT_EQ(picture->grab().toImage().pixelColor(10, 10), QColor(Qt::blue));
    view->setZoom(0.6);
    EXPECT_EQ(picture->grab().toImage().pixelColor(10, 10), QColor(Qt::blue))
        << "until the picture at the new scale comes";
    EXPECT_EQ(drawn, 0) << "shown at its scale";
    EXPECT_TRUE(picture->image() == map);
    EXPECT_TRUE(picture->image() == map);
    EXPECT_EQ(drawn, 1);

    picture->setImage(QSize(1000, 800), [&] {
        ++drawn;
        return map;
    });
    view->setZoom(1.0);
    EXPECT_EQ(picture->grab().toImage().pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(drawn, 2) << "shown at its own size";
}

TEST_F(MapViewTest, AMapSmallerThanTheViewStandsInItsMiddle) {
    view->resize(1000, 300);
    view->setFitToWindow(true);
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(view->zoom(), 0.375);
    EXPECT_EQ(picture->size(), QSize(375, 300));
    EXPECT_EQ(picture->y(), 0);
    EXPECT_LE(std::abs(picture->x() - (1000 - picture->geometry().right() - 1)), 1)
        << "as wide a margin on each side";
    view->resize(400, 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(picture->geometry(), QRect(0, 140, 400, 320));
    view->setZoom(2.0);
    EXPECT_EQ(picture->pos().y(), -view->verticalScrollBar()->value()) << "larger: scrolled";
}

TEST_F(MapViewTest, ThePointerIsReportedOverTheMapWithoutAButtonAndWhenItLeaves) {
    std::vector<QPointF> hovers;
    int moves = 0;
    int leaves = 0;
    QObject::connect(picture, &MapPicture::hovered, [&](QPointF at) { hovers.push_back(at); });
    QObject::connect(picture, &MapPicture::mouseMove, [&] { ++moves; });
    QObject::connect(picture, &MapPicture::left, [&] { ++leaves; });
    view->setZoom(2.0);
    send(picture, QEvent::MouseMove, QPointF(40, 60), Qt::NoButton);
    ASSERT_EQ(hovers.size(), 1u);
    EXPECT_EQ(hovers.front(), QPointF(20, 30) * view::kTwipsPerPixel);
    EXPECT_EQ(moves, 0) << "a move without a button is no drag";
    send(picture, QEvent::MouseMove, QPointF(40, 60), Qt::LeftButton);
    EXPECT_EQ(moves, 1);
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(picture, &leave);
    EXPECT_EQ(leaves, 1);
}

TEST_F(MapViewTest, OutlinesAndADragSymbolAreDrawnOverTheShownMapScaledWithItButNeverIntoIt) {
    const QImage map = picture->image();
    view->setZoom(2.0);
    QPainterPath outline;
    outline.addRect(QRectF(50, 40, 30, 20));
    const QColor colour(200, 0, 200);
    picture->setOutlines(MapPicture::Overlay::Pointer, {{outline, colour}});
    QImage symbol(10, 10, QImage::Format_ARGB32_Premultiplied);
    symbol.fill(QColor(0, 0, 255));
    picture->setDragSymbol(symbol, 1.0, QPointF(100, 30));
    const QImage shown = picture->grab(QRect(0, 0, 300, 200)).toImage();
    EXPECT_EQ(shown.pixel(130, 80), colour.rgb()) << "the top edge, at twice its map position";
    EXPECT_EQ(shown.pixel(130, 100), qRgb(255, 255, 255)) << "inside";
    EXPECT_EQ(shown.pixel(195, 55), qRgb(0, 0, 255)) << "the symbol, twice its size";
    EXPECT_EQ(shown.pixel(185, 55), qRgb(255, 255, 255));
    EXPECT_EQ(picture->image(), map);
    picture->setOutlines(MapPicture::Overlay::Pointer, {});
    picture->setDragSymbol(QImage(), 1.0, QPointF());
    const QImage cleared = picture->grab(QRect(0, 0, 300, 200)).toImage();
    EXPECT_EQ(cleared.pixel(130, 80), qRgb(255, 255, 255));
    EXPECT_EQ(cleared.pixel(195, 55), qRgb(255, 255, 255));
}

} // namespace
} // namespace wem::app
