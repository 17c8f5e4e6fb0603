// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/MapPicture.h"
#include "map/MapView.h"
#include "support/WindowFixture.h"
#include "view/Fonts.h"
#include "view/RedrawMap.h"
#include "window/WindowFitter.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>

namespace wem::test {
namespace {

// A laptop's screen as a window manager leaves it: 1366 x 768 less a panel at the top.
const QRect kLaptop(0, 0, 1366, 740);

class WindowFitTest : public WindowFixture {
protected:
    app::MapView& view() const { return *window->mapView(); }
    app::MapPicture& picture() const { return *window->mapPicture(); }
    app::WindowFitter& fitter() const { return *control<app::WindowFitter>("windowFitter"); }
    QString zoomText() const { return control<QLabel>("lblZoom")->text(); }
    QSize mapSize() const { return window->mapDisplay()->image().size(); }

    void settle() const {
        window->layout()->activate();
        QCoreApplication::processEvents();
    }
};

TEST_F(WindowFitTest, OnALargeScreenTheWindowOpensAtActualSizeInsideTheScreen) {
    EXPECT_FALSE(view().fitsWindow());
    EXPECT_DOUBLE_EQ(view().zoom(), 1.0);
    EXPECT_EQ(zoomText(), QStringLiteral("Zoom 100 %"));
    EXPECT_EQ(picture().size(), mapSize());
    EXPECT_EQ(window->centralWidget()->width(), mapSize().width() + 330);
    EXPECT_TRUE(
        QGuiApplication::primaryScreen()->availableGeometry().contains(window->frameGeometry()));
}

TEST_F(WindowFitTest, OnALaptopTheMapIsFittedAndTheWindowStaysInsideTheScreen) {
    fitter().placeByRule(kLaptop);
    settle();
    EXPECT_TRUE(view().fitsWindow());
    EXPECT_TRUE(action("mnuMapFitToWindow")->isChecked());
    EXPECT_LT(view().zoom(), 1.0);
    EXPECT_EQ(zoomText(),
              QStringLiteral("Zoom %1 %").arg(static_cast<int>(std::lround(view().zoom() * 100))));
    EXPECT_TRUE(kLaptop.contains(window->frameGeometry()));
    EXPECT_NEAR(picture().height(), view().viewport()->height(), 1) << "the map fills the height";
    EXPECT_EQ(view().horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(view().verticalScrollBar()->maximum(), 0);
}

// Every panel beside the map fits the laptop's window whole: nothing to scroll, and every
// control of it inside the window.
TEST_F(WindowFitTest, EveryPanelIsWhollyVisibleOnALaptop) {
    fitter().placeByRule(kLaptop);
    const auto* area = control<QScrollArea>("panelArea");
    const std::pair<const char*, std::function<void()>> panels[] = {
        {"fraOrders", [this] { setStage("moves"); }},
        {"fraRetreats", [this] { setStage("retreats"); }},
        {"fraAdjustments", [this] { setStage("adjustments"); }},
        {"fraSeasonFinished", [this] { setStage("finished"); }},
        {"fraEditUnits", [this] { action("mnuGameEditUnits")->trigger(); }},
        {"fraEditProvinces", [this] { action("mnuGameEditProvinces")->trigger(); }},
    };
    for (const auto& [name, show] : panels) {
        show();
        settle();
        const QWidget* panel = control(name);
        ASSERT_TRUE(panel->isVisible()) << name;
        EXPECT_EQ(area->verticalScrollBar()->maximum(), 0) << name;
        const QRect inWindow(panel->mapTo(window.get(), QPoint()), panel->size());
        EXPECT_TRUE(window->rect().contains(inWindow)) << name;
        for (const QWidget* child : panel->findChildren<QWidget*>()) {
            if (child->isVisible()) {
                const QRect childRect(child->mapTo(window.get(), QPoint()), child->size());
                EXPECT_TRUE(inWindow.contains(childRect))
                    << name << " " << child->objectName().toStdString();
            }
        }
    }
}

TEST_F(WindowFitTest, ThePanelScrollsOnlyWhenTheWindowIsLowerThanItNeeds) {
    const auto* area = control<QScrollArea>("panelArea");
    window->resize(900, 250);
    settle();
    EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
    window->resize(900, 700);
    settle();
    EXPECT_EQ(area->verticalScrollBar()->maximum(), 0);
}

TEST_F(WindowFitTest, ViewOnlyNarrowsAFittedWindowToTheFittedMapAndKeepsItsHeight) {
    fitter().placeByRule(kLaptop);
    settle();
    const QSize fitted = window->size();
    const double zoom = view().zoom();
    action("mnuMapViewOnly")->trigger();
    settle();
    EXPECT_EQ(window->height(), fitted.height());
    EXPECT_EQ(window->centralWidget()->width(),
              static_cast<int>(std::lround(mapSize().width() * zoom)));
    EXPECT_DOUBLE_EQ(view().zoom(), zoom);
    action("mnuMapViewOnly")->trigger();
    settle();
    EXPECT_EQ(window->size(), fitted);
}

TEST_F(WindowFitTest, TheZoomCommandsAndTheirKeys) {
    EXPECT_TRUE(
        action("mnuMapZoomIn")->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Equal)));
    EXPECT_TRUE(action("mnuMapZoomIn")->shortcuts().contains(QKeySequence(QKeySequence::ZoomIn)));
    EXPECT_EQ(action("mnuMapZoomOut")->shortcut(), QKeySequence(QKeySequence::ZoomOut));
    EXPECT_EQ(action("mnuMapActualSize")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));

    action("mnuMapZoomIn")->trigger();
    EXPECT_EQ(zoomText(), QStringLiteral("Zoom 110 %"));
    action("mnuMapZoomOut")->trigger();
    action("mnuMapZoomOut")->trigger();
    EXPECT_EQ(zoomText(), QStringLiteral("Zoom 90 %"));
    action("mnuMapFitToWindow")->trigger();
    EXPECT_TRUE(view().fitsWindow());
    action("mnuMapActualSize")->trigger();
    EXPECT_FALSE(view().fitsWindow());
    EXPECT_FALSE(action("mnuMapFitToWindow")->isChecked());
    EXPECT_EQ(zoomText(), QStringLiteral("Zoom 100 %"));
}

// The zoomed view shows the situation drawn again at its scale, for the part it shows and
// a margin, and the next part when it is scrolled beyond; the map that Export, Copy and
// Print take stays the one drawn at the bitmap's size.
TEST_F(WindowFitTest, AZoomedViewShowsTheMapDrawnAtItsScaleAndTheMapItselfStays) {
    const QImage actualSize = window->mapDisplay()->image();
    const auto drawnAt = [this](double resolution) {
        view::MapSurface scratch;
        scratch.setFont(view::MapFont());
        scratch.setResolution(resolution);
        EXPECT_TRUE(view::RedrawMap(scratch, window->document().game(),
                                    window->mapOptions()->viewOptions(), folder.path())
                        .isEmpty());
        return scratch.image();
    };
    const auto sharpPart = [this] {
        return QRect(picture().sharpOrigin(), picture().sharpImage().size());
    };
    const auto shownPixels = [this] {
        const QSize shown = view().viewport()->size().boundedTo(picture().size());
        return shown.width() * shown.height();
    };
    view().setZoom(4.0);
    ASSERT_FALSE(picture().wantsSharpImage());
    const QImage zoomed = drawnAt(4.0);
    EXPECT_TRUE(picture().sharpImage() == zoomed.copy(sharpPart()));
    EXPECT_EQ(sharpPart(), picture().wantedSharpPart());
    EXPECT_LE(sharpPart().width() * sharpPart().height(), 2 * shownPixels());
    EXPECT_TRUE(window->mapDisplay()->image() == actualSize);
    EXPECT_TRUE(picture().image() == actualSize);

    for (QScrollBar* bar : {view().horizontalScrollBar(), view().verticalScrollBar()}) {
        ASSERT_GT(bar->maximum(), 0);
        bar->setValue(bar->maximum());
        EXPECT_FALSE(picture().wantsSharpImage()) << "drawn again at once";
        EXPECT_TRUE(picture().sharpImage() == zoomed.copy(sharpPart()));
    }
    EXPECT_EQ(sharpPart().bottomRight(), zoomed.rect().bottomRight());

    view().setZoom(2.0);
    window->document().game().title = "Club game";
    window->document().notify(app::GameDocument::Change::Position);
    EXPECT_TRUE(window->mapDisplay()->image() == drawnAt(1.0)) << "redrawn at its own size";
    EXPECT_TRUE(picture().image() == drawnAt(1.0)) << "what Export, Copy and Print take";
    EXPECT_TRUE(picture().sharpImage() == drawnAt(2.0).copy(sharpPart())) << "and for the view";
}

TEST_F(WindowFitTest, TheWindowsPlaceSizeAndZoomComeBackAtTheNextStartButNotIntoWemIni) {
    const QRect placed(QPoint(60, 70), QSize(900, 700));
    window->setGeometry(placed);
    view().setZoom(1.5625);
    window->close();
    const std::string ini = folder.folder().read("wem.ini");
    EXPECT_EQ(ini.find("geometry"), std::string::npos);
    EXPECT_EQ(ini.find("zoom"), std::string::npos);

    auto next = startWindow();
    EXPECT_EQ(next->geometry(), placed);
    EXPECT_DOUBLE_EQ(next->mapView()->zoom(), 1.5625);
    EXPECT_FALSE(next->mapView()->fitsWindow());
    next->mapView()->setFitToWindow(true);
    next->close();

    auto fitted = startWindow();
    EXPECT_TRUE(fitted->mapView()->fitsWindow());
    fitted->showMaximized();
    QCoreApplication::processEvents();
    fitted->close();

    auto maximized = startWindow();
    EXPECT_TRUE(maximized->isMaximized());
    EXPECT_EQ(maximized->normalGeometry(), placed) << "the place it returns to";
}

TEST_F(WindowFitTest, ARememberedPlaceOffEveryScreenIsMovedInside) {
    window->close();
    {
        QSettings settings(folder.file(QStringLiteral("window.ini")), QSettings::IniFormat);
        settings.setValue(QStringLiteral("MainWindow/geometry"), QRect(5000, 3000, 900, 700));
    }
    auto next = startWindow();
    EXPECT_TRUE(
        QGuiApplication::primaryScreen()->availableGeometry().contains(next->frameGeometry()));
    EXPECT_EQ(next->size(), QSize(900, 700));
}

// Left at its size on a larger screen, the window comes back inside this one, every part of
// it on the screen.
TEST_F(WindowFitTest, ARememberedSizeLargerThanTheScreenIsShrunkIntoIt) {
    window->close();
    {
        QSettings settings(folder.file(QStringLiteral("window.ini")), QSettings::IniFormat);
        settings.setValue(QStringLiteral("MainWindow/geometry"), QRect(60, 40, 1800, 1400));
    }
    auto next = startWindow();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(screen.contains(next->frameGeometry()));
    EXPECT_EQ(next->geometry().left(), 60) << "moved no more than it must";
    for (const char* part : {"fraOrders", "dockResults", "lblZoom"}) {
        const QWidget* shown = next->findChild<QWidget*>(QString::fromLatin1(part));
        ASSERT_NE(shown, nullptr) << part;
        EXPECT_TRUE(screen.contains(QRect(shown->mapToGlobal(QPoint()), shown->size()))) << part;
    }
}

TEST_F(WindowFitTest, ExitKeepsTheWindowsStateThoughNotTheViewOptions) {
    view().setZoom(2.0);
    action("mnuFileExit")->trigger();
    EXPECT_FALSE(std::filesystem::exists(folder.folder().file("wem.ini")));
    QSettings settings(folder.file(QStringLiteral("window.ini")), QSettings::IniFormat);
    EXPECT_DOUBLE_EQ(settings.value(QStringLiteral("Map/zoom")).toDouble(), 2.0);
}

} // namespace
} // namespace wem::test
