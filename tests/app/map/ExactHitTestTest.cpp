// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/MapInteraction.h"
#include "model/Lookups.h"
#include "model/ProvinceAt.h"
#include "model/ProvinceIndex.h"
#include "support/MapMouse.h"
#include "support/WindowFixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <variant>

namespace wem::test {
namespace {

// The window on the committed map, whose province picture decides what a click picks.
class ExactHitTestTest : public WindowFixture {
protected:
    void SetUp() override {
        folder.copyCommittedMap();
        WindowFixture::SetUp();
        auto loaded = LoadProvinceIndex(folder.path().toStdString(), window->document().game());
        ASSERT_TRUE(std::holds_alternative<ProvinceIndex>(loaded));
        index = std::get<ProvinceIndex>(std::move(loaded));
        mouse.emplace(*window);
    }

    Game& game() { return window->document().game(); }
    QString orderBox() { return control<QLineEdit>("txtOrder")->text(); }

    // A pixel of the province that the nearest-point rule gives to another province.
    QPoint pixelMisreadByNearestPoints(const char* abbrev) const {
        const int p = FindProvince(window->document().game(), abbrev);
        for (int y = 0; y < index.height; ++y) {
            for (int x = 0; x < index.width; ++x) {
                const float u = (static_cast<float>(x) + 0.5F) / static_cast<float>(index.width);
                const float v = (static_cast<float>(y) + 0.5F) / static_cast<float>(index.height);
                if (index.at(x, y) == p &&
                    ProvinceKey(window->document()
                                    .game()
                                    .provinces[ProvinceAt(window->document().game(), u, v)]
                                    .abbrev) != abbrev) {
                    return {x, y};
                }
            }
        }
        ADD_FAILURE() << "the nearest points find every pixel of " << abbrev;
        return {};
    }

    ProvinceIndex index;
    std::optional<MapMouse> mouse;
};

TEST_F(ExactHitTestTest, AClickGivesTheProvinceUnderThePointer) {
    EXPECT_TRUE(told().empty());
    mouse->click("lon");
    mouse->click(pixelMisreadByNearestPoints("NTH"));
    EXPECT_EQ(orderBox(), "ENG F(lon) - NTH ");
}

// A fleet moving to a province with coasts is sent to one of them; an army to the
// province.
TEST_F(ExactHitTestTest, AFleetsDestinationIsACoastOfAProvinceWithCoasts) {
    Game& game = window->document().game();
    game.units[FindUnitAt(game, "bre")].location = "MAO"; // beside both coasts of Spain
    const QPoint spain = mouse->labelPoint("spa");
    mouse->click("MAO");
    mouse->click(spain);
    const QString fleetLine = orderBox();
    EXPECT_TRUE(fleetLine == "FRA F(MAO) - spa.n " || fleetLine == "FRA F(MAO) - spa.s ")
        << fleetLine.toStdString();

    window->stagePanels()->RefreshPanels();
    mouse->click("mar");
    mouse->click(spain);
    EXPECT_EQ(orderBox(), "FRA A(mar) - spa ");
}

} // namespace

// A province picture that cannot be used is reported once; clicks then go to the nearest
// label or unit point.
class UnusableProvincePictureTest : public WindowFixture {
protected:
    void SetUp() override {}
};

TEST_F(UnusableProvincePictureTest, IsReportedOnceAndTheNearestPointsDecide) {
    struct Case {
        const char* what;
        std::function<void(const ProgramFolder&)> spoil;
    };
    const Case cases[] = {
        {"damaged",
         [](const ProgramFolder& f) {
             QFile png(f.file(QStringLiteral("provinces.png")));
             ASSERT_TRUE(png.open(QIODevice::WriteOnly));
             png.write("\x89PNG\r\n\x1a\nnot a picture");
         }},
        {"of another size",
         [](const ProgramFolder& f) {
             f.copyCommittedMap();
             for (const char* bitmap : {"map.bmp", "mapgrey.bmp", "mapbw.bmp"}) {
                 f.writeBitmap(bitmap, ProgramFolder::kColourBackground, QSize(600, 500));
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFolder spoilt;
        c.spoil(spoilt);
        ScriptedQuestions answers;
        app::MainWindow w(spoilt.path());
        w.setQuestions(&answers);
        ASSERT_TRUE(w.Form_Load(QString()));
        QCoreApplication::processEvents(); // the picture is read once the first map is shown
        w.document().notify(app::GameDocument::Change::Position);
        int tellings = 0;
        for (const auto& asked : answers.asked) {
            if (asked.kind == "tell") {
                ++tellings;
                EXPECT_NE(asked.text.find("provinces.png"), std::string::npos) << asked.text;
            }
        }
        EXPECT_EQ(tellings, 1);
        const Province& nth =
            w.document().game().provinces[FindProvince(w.document().game(), "NTH")];
        const QPointF nthUnit(nth.x2 * w.mapPicture()->scaleWidth(),
                              nth.y2 * w.mapPicture()->scaleHeight());
        EXPECT_EQ(w.mapInteraction()->ProvinceAt(nthUnit),
                  FindProvince(w.document().game(), "NTH"));
    }
}

} // namespace wem::test
