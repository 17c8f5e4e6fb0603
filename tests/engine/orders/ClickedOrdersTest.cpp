// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/StartPosition.h"
#include "model/Lookups.h"
#include "model/MapDefinition.h"
#include "model/OrderText.h"
#include "model/ProvinceAt.h"
#include "model/ProvinceIndex.h"
#include "orders/AddClickToOrder.h"
#include "orders/Resolve.h"
#include "support/RandomSeasons.h"
#include "support/ScriptedQuestions.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace wem {
namespace {

struct Pixel {
    int x;
    int y;
};

// The committed map with its province picture, and the pixels of every province.
class ClickedOrders : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(LoadMapDefinition(map, WEM_DATA_DIR).has_value());
        auto read = LoadProvinceIndex(WEM_DATA_DIR, map);
        ASSERT_TRUE(std::holds_alternative<ProvinceIndex>(read));
        index = std::get<ProvinceIndex>(std::move(read));
        pixelsOf.resize(static_cast<std::size_t>(map.provinces.count()) + 1);
        for (int y = 0; y < index.height; ++y) {
            for (int x = 0; x < index.width; ++x) {
                pixelsOf[static_cast<std::size_t>(index.at(x, y))].push_back({x, y});
            }
        }
    }

    // The lines that a click on the unit and then on each pixel of the province of
    // `destination` build; the line follows from the location the click gives.
    std::set<std::string> clickedLines(const Game& game, const Unit& unit,
                                       const std::string& destination) const {
        OrderEntry unitClicked;
        EXPECT_EQ(AddClickToOrder(game, FindProvince(game, unit.location), 0, unitClicked),
                  OrderClick::Written);
        const ClickPick pick = NextClickTarget(unitClicked.text, unitClicked.awaitingUnit);
        std::set<int> clicked;
        const int province = FindProvince(game, ProvinceKey(destination));
        for (const Pixel& pixel : pixelsOf[static_cast<std::size_t>(province)]) {
            const float u = (static_cast<float>(pixel.x) + 0.5F) / static_cast<float>(index.width);
            const float v = (static_cast<float>(pixel.y) + 0.5F) / static_cast<float>(index.height);
            clicked.insert(ProvinceAt(game, &index, pick, u, v));
        }
        std::set<std::string> lines;
        for (int record : clicked) {
            OrderEntry entry = unitClicked;
            EXPECT_EQ(AddClickToOrder(game, record, 0, entry), OrderClick::Written)
                << unitClicked.text << "to " << game.provinces[record].abbrev;
            lines.insert(entry.text);
        }
        return lines;
    }

    // Every unit clicked to every location it can move to; each line built is resolved
    // with holds for the other units, and Resolve must ask nothing.
    void expectEveryClickedMoveAccepted(const Game& position) const {
        for (const Unit& unit : position.units) {
            const int from = FindProvince(position, unit.location);
            const LinkRow& links = unit.type == "A"
                                       ? position.armyLinks[static_cast<std::size_t>(from)]
                                       : position.fleetLinks[static_cast<std::size_t>(from)];
            for (int to : links) {
                if (to == 0) {
                    continue;
                }
                for (const std::string& line :
                     clickedLines(position, unit, position.provinces[to].abbrev)) {
                    for (Rules rules : {Rules::Wem, Rules::Standard}) {
                        Game game = position;
                        game.orderList.clear();
                        game.orderList.add(line);
                        for (const Unit& other : position.units) {
                            if (other.location != unit.location) {
                                game.orderList.add(unitDescription(other) + " hold");
                            }
                        }
                        test::ScriptedQuestions questions;
                        questions.defaultYes = false;
                        EXPECT_TRUE(Resolve(game, questions, rules)) << line;
                        for (const auto& asked : questions.asked) {
                            ADD_FAILURE() << line << ": " << asked.text;
                        }
                    }
                }
            }
        }
    }

    Game map;
    ProvinceIndex index;
    std::vector<std::vector<Pixel>> pixelsOf;
};

TEST_F(ClickedOrders, EveryPointOfAReachableProvinceBuildsAMoveResolveAcceptsAtTheStart) {
    Game start = map;
    ASSERT_FALSE(NewGame(start, WEM_DATA_DIR).has_value());
    expectEveryClickedMoveAccepted(start);
}

struct ClickRun {
    const char* name;
    std::vector<std::pair<std::string, int>> clicks; // location and keys, the unit first
    std::string text;
    OrderClick last;
};

// Clicks that the rules would refuse write nothing, and a click after a finished move starts
// the next order or replaces the destination.
TEST_F(ClickedOrders, ClicksBuildOnlyWhatTheUnitCanDo) {
    const std::vector<ClickRun> runs = {
        {"an army to a sea area", {{"yor", 0}, {"MAO", 0}}, "ENG A(yor) ", OrderClick::Unreachable},
        {"an army to any land, by convoy",
         {{"yor", 0}, {"spa", 0}},
         "ENG A(yor) - spa ",
         OrderClick::Written},
        {"a fleet beyond its links",
         {{"edi", 0}, {"spa.n", 0}},
         "ENG F(edi) ",
         OrderClick::Unreachable},
        {"a province after a finished move replaces the destination",
         {{"yor", 0}, {"lon", 0}, {"wal", 0}},
         "ENG A(yor) - wal ",
         OrderClick::Written},
        {"a unit after a finished move starts its order",
         {{"MAO", 0}, {"spa.n", 0}, {"bur", 0}},
         "FRA A(bur) ",
         OrderClick::Written},
        {"a unit after a finished support starts its order",
         {{"edi", kShiftKey}, {"yor", 0}, {"cly", 0}, {"nap", 0}},
         "ITA F(nap) ",
         OrderClick::Written},
        {"a supporter that cannot reach the destination",
         {{"edi", kShiftKey}, {"yor", 0}, {"lvp", 0}},
         "ENG F(edi) S A(yor) ",
         OrderClick::Unreachable},
        {"a supported army not to a sea area",
         {{"edi", kShiftKey}, {"yor", 0}, {"NTH", 0}},
         "ENG F(edi) S A(yor) ",
         OrderClick::Unreachable},
        {"a fleet on a coast does not convoy", {{"nap", kCtrlKey}}, "", OrderClick::NoConvoy},
        {"an army does not convoy", {{"rom", kCtrlKey}}, "", OrderClick::NoConvoy},
        {"a fleet at sea convoys",
         {{"TYS", kCtrlKey}, {"rom", 0}, {"tun", 0}},
         "ITA F(TYS) C A(rom) - tun ",
         OrderClick::Written},
        {"a convoyed army not to a sea area",
         {{"TYS", kCtrlKey}, {"rom", 0}, {"ION", 0}},
         "ITA F(TYS) C A(rom) ",
         OrderClick::Unreachable},
    };
    Game game = map;
    for (const auto& [country, type, location] :
         std::vector<std::tuple<std::string, std::string, std::string>>{{"ENG", "A", "yor"},
                                                                        {"ENG", "F", "edi"},
                                                                        {"FRA", "F", "MAO"},
                                                                        {"FRA", "A", "bur"},
                                                                        {"ITA", "F", "nap"},
                                                                        {"ITA", "A", "rom"},
                                                                        {"ITA", "F", "TYS"}}) {
        Unit unit;
        unit.country = country;
        unit.type = type;
        unit.location = location;
        game.units.append(unit);
    }
    for (const ClickRun& run : runs) {
        SCOPED_TRACE(run.name);
        OrderEntry entry;
        OrderClick last = OrderClick::NoUnit;
        for (const auto& [location, keys] : run.clicks) {
            const int record = FindProvince(game, location);
            ASSERT_NE(record, 0) << location;
            last = AddClickToOrder(game, record, keys, entry);
        }
        EXPECT_EQ(entry.text, run.text);
        EXPECT_EQ(last, run.last);
    }
}

// The positions of the random seasons the checks are tried on.
class ClickedOrdersInRandomSeasons : public ClickedOrders,
                                     public ::testing::WithParamInterface<unsigned> {};

TEST_P(ClickedOrdersInRandomSeasons, EveryPointOfAReachableProvinceBuildsAMoveResolveAccepts) {
    test::Random random(GetParam());
    expectEveryClickedMoveAccepted(test::RandomMovementSeason(map, random));
}

INSTANTIATE_TEST_SUITE_P(Seeds, ClickedOrdersInRandomSeasons, ::testing::Range(1U, 4U));

} // namespace
} // namespace wem
