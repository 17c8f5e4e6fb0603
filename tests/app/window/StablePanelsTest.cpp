// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Lookups.h"
#include "support/WindowFixture.h"
#include "window/WindowFitter.h"

#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <map>

namespace wem::test {
namespace {

// A laptop's screen as a window manager leaves it: 1366 x 768 less a panel at the top.
const QRect kLaptop(0, 0, 1366, 740);

// Where a panel and each of its controls are in the window.
using Places = std::map<std::string, QRect>;

class StablePanelsTest : public WindowFixture {
protected:
    struct Panel {
        const char* name;
        std::function<void()> show;
    };

    std::vector<Panel> panels() {
        return {
            {"fraOrders", [this] { setStage("moves"); }},
            {"fraRetreats", [this] { setStage("retreats"); }},
            {"fraAdjustments", [this] { setStage("adjustments"); }},
            {"fraSeasonFinished", [this] { setStage("finished"); }},
            {"fraEditUnits", [this] { mode("mnuGameEditUnits"); }},
            {"fraEditProvinces", [this] { mode("mnuGameEditProvinces"); }},
        };
    }

    // As the user sees it: the window laid out once, no waiting for later events.
    void settle() const {
        window->layout()->activate();
        QCoreApplication::processEvents();
    }
    void setStage(const char* stage) {
        WindowFixture::setStage(stage);
        settle();
    }
    void mode(const char* item) {
        action(item)->trigger();
        settle();
    }

    Places places(const char* name) const {
        const QWidget* panel = control(name);
        Places found{{name, QRect(panel->mapTo(window.get(), QPoint()), panel->size())}};
        for (const QWidget* child : panel->findChildren<QWidget*>()) {
            // The controls the program names; a list's own scroll bar comes with its lines.
            if (child->isVisible() && !child->objectName().isEmpty() &&
                !child->objectName().startsWith(QLatin1String("qt_"))) {
                found[child->objectName().toStdString()] =
                    QRect(child->mapTo(window.get(), QPoint()), child->size());
            }
        }
        return found;
    }

    // Lines in every list, long text in every box, and a centre changing hands.
    void fillEverything() {
        for (const char* box : {"txtOrder", "txtRetreat", "txtAdjustment"}) {
            control<QLineEdit>(box)->setText(
                QStringLiteral("ENG A(lon) - a line far longer than the box can show at once"));
        }
        for (int n = 0; n < 30; ++n) {
            window->document().game().orderList.add("ENG A(x" + std::to_string(n) +
                                                    ") - a long, long line");
        }
        window->document().game().provinces[FindProvince(window->document().game(), "mun")].owner =
            "FRA";
    }

    void expectEveryPanelStable(const char* size) {
        std::map<std::string, Places> first;
        for (const Panel& panel : panels()) {
            panel.show();
            first[panel.name] = places(panel.name);
        }
        fillEverything();
        for (int round = 0; round < 2; ++round) {
            for (const Panel& panel : panels()) {
                panel.show();
                EXPECT_EQ(places(panel.name), first[panel.name])
                    << size << ", " << panel.name << ", showing " << round + 2;
            }
        }
    }
};

TEST_F(StablePanelsTest, EveryPanelKeepsItsSizeAndItsControlsTheirPlacesOnADesktop) {
    expectEveryPanelStable("desktop");
}

TEST_F(StablePanelsTest, EveryPanelKeepsItsSizeAndItsControlsTheirPlacesOnALaptop) {
    control<app::WindowFitter>("windowFitter")->placeByRule(kLaptop);
    settle();
    expectEveryPanelStable("laptop");
}

} // namespace
} // namespace wem::test
