// Reading island mock-ups drawn in Tiled into island data.
#include "game/island/tiled_mockup_loader.h"
#include "game/settings/asset_names.h"
#include "platform/runtime/log.h"
#include "tiled_map_builder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Ostrivale::Game {
namespace {

using Testing::TiledMapBuilder;
using ::testing::ElementsAre;
using nlohmann::json;

// Works for the different kinds of mark, as it needs only their Position. The order is kept, so
// callers can check the reading order as well as the cells.
std::vector<Cell> positionsOf(const auto& marks) {
    std::vector<Cell> cells;
    for (const auto& m : marks) cells.push_back(m.Position);
    return cells;
}

// Each test paints a map with the builder, has it written to disk and loaded as a mock-up, and
// then checks the island data read from that. Problems in the file surface at loading, while
// foreign tiles surface only when the data is read.
class IslandMockupTest : public ::testing::Test {
protected:
    // The folder takes the running test's name, which for a parameterised case includes the case's
    // name, so cases do not share one. The folder object ends with this call, so callers use the
    // mock-up after it is gone.
    std::unique_ptr<IslandMockup> load(const TiledMapBuilder& builder, Data::ProblemList& problems) {
        const Testing::TestFolder dir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        const std::string map = builder.Write(dir, "island");
        return Data::LoadTiledMockup(dir, map, catalog, problems);
    }
    // For maps that are meant to be good: whatever problem the loader lists fails the test and is
    // printed.
    std::unique_ptr<IslandMockup> load(const TiledMapBuilder& builder) {
        Data::ProblemList problems;
        auto mockup = load(builder, problems);
        EXPECT_TRUE(problems.Empty()) << ::testing::PrintToString(problems.Lines());
        return mockup;
    }

    Data::AssetCatalog catalog = AssetNames::MakeDefaultAssetCatalog();
    // GoogleTest makes a new fixture for every test, so what one test paints or edits does not
    // reach the next.
    TiledMapBuilder builder;
};

// Each map's smallest painted x and y become its own zero. The ground runs from x = -3 to 2 at y =
// 4, so its last cell is 2 - (-3) = 5 and its row is 0. The single part tile at {10, 10} becomes
// {0, 0} by itself, with no regard to where the ground lies.
TEST_F(IslandMockupTest, PositionsAreRelativeToEachMapsOwnBounds) {
    builder.Rect("ground", {-3, 4}, {2, 4}, Testing::Ground0);
    builder.Paint("island part", {10, 10}, Testing::Part0);
    const IslandData data = load(builder)->GetIslandData();
    EXPECT_THAT(positionsOf(data.GroundMarks),
                ElementsAre(Cell{0, 0}, Cell{1, 0}, Cell{2, 0}, Cell{3, 0}, Cell{4, 0}, Cell{5, 0}));
    EXPECT_THAT(positionsOf(data.AidMarks), ElementsAre(Cell{0, 0}));
}

// The order is x first and y within it, whatever order the tiles were painted in: here {0, 0} is
// painted third and read first. The levels at both ends show that each tile's data stays with its
// cell.
TEST_F(IslandMockupTest, TilesComeColumnByColumn) {
    builder.Paint("ground", {0, 1}, Testing::Ground0).Paint("ground", {1, 0}, Testing::Ground0);
    builder.Paint("ground", {0, 0}, Testing::Ground2).Paint("ground", {1, 1}, Testing::Ground3);
    const IslandData data = load(builder)->GetIslandData();
    EXPECT_THAT(positionsOf(data.GroundMarks), ElementsAre(Cell{0, 0}, Cell{0, 1}, Cell{1, 0}, Cell{1, 1}));
    EXPECT_EQ(data.GroundMarks[0].Level, 2);
    EXPECT_EQ(data.GroundMarks[3].Level, 3);
}

// A ground tile without a level property is no error; its level falls back to 1, not to zero.
TEST_F(IslandMockupTest, GroundLevelNeverSetReadsAsOne) {
    builder.Paint("ground", {0, 0}, Testing::GroundNoLevel);
    const IslandData data = load(builder)->GetIslandData();
    ASSERT_EQ(data.GroundMarks.size(), 1u);
    EXPECT_EQ(data.GroundMarks[0].Level, 1);
}

// The same tile means different things by map. On the others map it becomes an ordinary mark with
// the GemZone tag and adds nothing to GemZoneMarks; on the gem zone map it gives a zone cell,
// while the stone beside it is passed over.
TEST_F(IslandMockupTest, GemZoneTileCountsOnlyOnTheGemZoneMap) {
    builder.Paint("others", {0, 0}, Testing::GemZone).Paint("others", {1, 0}, Testing::HeroStart);
    builder.Paint("gem zone", {0, 0}, Testing::GemZone).Paint("gem zone", {1, 0}, Testing::Stone);
    const IslandData data = load(builder)->GetIslandData();
    ASSERT_EQ(data.OthersMarks.size(), 2u);
    EXPECT_EQ(data.OthersMarks[0].Tag, MarkOtherTag::GemZone);
    EXPECT_EQ(data.OthersMarks[1].Tag, MarkOtherTag::HeroStartPosition);
    EXPECT_THAT(positionsOf(data.GemZoneMarks), ElementsAre(Cell{0, 0}));
}

// Known tiles painted on a map that has no use for them are dropped in silence. The others map
// holds four tiles but yields one stall and one mark, and the ground tiles on the others and decor
// maps never become ground. A decor tile of unknown kind is still decor and is kept.
TEST_F(IslandMockupTest, EachStepTakesItsOwnClassOnly) {
    builder.Paint("others", {0, 0}, Testing::Stall1).Paint("others", {0, 1}, Testing::Finish);
    builder.Paint("others", {1, 0}, Testing::Ground0).Paint("others", {1, 1}, Testing::Anchor);
    builder.Paint("decor", {0, 0}, Testing::Tree).Paint("decor", {0, 1}, Testing::DecorUnknown);
    builder.Paint("decor", {1, 0}, Testing::Ground0);
    builder.Paint("treasure zone", {0, 0}, Testing::TreasureZone).Paint("treasure zone", {1, 0}, Testing::Part1);
    // Capturing starts before the load, so an error from either loading or reading would be seen.
    platform::LogCapture log;
    const IslandData data = load(builder)->GetIslandData();
    EXPECT_TRUE(log.Errors().empty());
    ASSERT_EQ(data.StallMarks.size(), 1u);
    EXPECT_EQ(data.StallMarks[0].StallIndex, 1);
    ASSERT_EQ(data.OthersMarks.size(), 1u);
    EXPECT_EQ(data.OthersMarks[0].Tag, MarkOtherTag::GoToNextIslandPoint);
    ASSERT_EQ(data.DecorMarks.size(), 2u);
    EXPECT_EQ(data.DecorMarks[0].Tag, DecorMarkTag::TreeSimple);
    EXPECT_EQ(data.DecorMarks[1].Tag, DecorMarkTag::Unknown);
    EXPECT_THAT(positionsOf(data.TreasureZoneMarks), ElementsAre(Cell{0, 0}));
    EXPECT_TRUE(data.GroundMarks.empty());
}

// A tile with a foreign class and one with no class each log one error, which makes two. The tiles
// around them keep their own cells: {3, 0} does not move up to fill the gap.
TEST_F(IslandMockupTest, ForeignTileIsReportedAndSkipped) {
    builder.Paint("ground", {0, 0}, Testing::Ground0).Paint("ground", {1, 0}, Testing::ForeignClass);
    builder.Paint("ground", {2, 0}, Testing::NoClass).Paint("ground", {3, 0}, Testing::Ground1);
    // Loaded before the capture starts, so only errors from reading the data are counted. Loading
    // itself must find no problem with such tiles.
    const auto mockup = load(builder);
    platform::LogCapture log;
    const IslandData data = mockup->GetIslandData();
    EXPECT_EQ(log.Count("ERROR#ds90809sddd"), 2);
    EXPECT_THAT(positionsOf(data.GroundMarks), ElementsAre(Cell{0, 0}, Cell{3, 0}));
}

// The others map is gone through twice, once for stalls and once for the other marks, so a single
// foreign tile is counted twice. The stall next to it is read all the same.
TEST_F(IslandMockupTest, ForeignTileOnTheOthersMapIsReportedByBothReadings) {
    builder.Paint("others", {0, 0}, Testing::ForeignClass).Paint("others", {1, 0}, Testing::Stall0);
    const auto mockup = load(builder);
    platform::LogCapture log;
    const IslandData data = mockup->GetIslandData();
    EXPECT_EQ(log.Count("ERROR#ds90809sddd"), 2);
    EXPECT_THAT(positionsOf(data.StallMarks), ElementsAre(Cell{1, 0}));
}

// Marks are built anew by each read, whereas the part data is one object that both results and the
// mock-up point to.
TEST_F(IslandMockupTest, TwoReadsGiveEqualRecordsSharingThePartData) {
    builder.Rect("ground", {0, 0}, {2, 2}, Testing::Ground0).Rect("island part", {0, 0}, {2, 2}, Testing::Part0);
    builder.MockupData()["_islandPartDataCollection"] = R"([{"_mockupChestDataCollection":[{"Level":1,"Amount":2}],
        "_mockupArtifactDataCollection":[],"_stallDataCollection":[{"StallIndex":0,"StallType":10,"UnlockOnStart":true}],
        "AidIndex":0}])"_json;
    builder.MockupData()["_missionCollection"] = R"([{"MissionType":20,"_missionId":"gems","_missionText":"Collect",
        "_missionRewardType":1,"_rewardAmount":1,"_rewardValueNorm":0.1,"_missionUnlockCondition":1,"_gemsAmount":5}])"_json;
    const auto mockup = load(builder);
    const IslandData a = mockup->GetIslandData(), b = mockup->GetIslandData();
    EXPECT_EQ(positionsOf(a.GroundMarks), positionsOf(b.GroundMarks));
    // Addresses are compared here, not contents: a copy with equal values would fail.
    EXPECT_EQ(a.AidDataCollection.get(), b.AidDataCollection.get());
    EXPECT_EQ(a.AidDataCollection.get(), mockup->GetMockupAidDataCollection().IslandPartDataCollection().get());
    ASSERT_EQ(a.AidDataCollection->size(), 1u);
    EXPECT_EQ((*a.AidDataCollection)[0].MockupChestDataCollection()[0].Amount, 2);
    // The file holds the type as a number, and 10 must arrive as SellGems.
    EXPECT_EQ((*a.AidDataCollection)[0].StallDataCollection()[0].StallType, StallType::SellGems);
    ASSERT_EQ(a.MissionCollection->Missions().size(), 1u);
    EXPECT_EQ(a.MissionCollection->Missions()[0]._gemsAmount, 5);
}

// The first five missions give only a type and an id, so everything else read from them is a
// default. The sixth sets two fields to show that a given value replaces its default while the
// others stay.
TEST_F(IslandMockupTest, MissionFieldsLeftOutTakeTheComponentDefaults) {
    builder.Paint("ground", {0, 0}, Testing::Ground0);
    builder.MockupData()["_missionCollection"] = R"([{"MissionType":10,"_missionId":"c"},{"MissionType":20,"_missionId":"g"},
        {"MissionType":30,"_missionId":"a"},{"MissionType":50,"_missionId":"d"},{"MissionType":60,"_missionId":"u"},
        {"MissionType":70,"_missionId":"b","_number":3,"_rewardValueNorm":0.25}])"_json;
    // Copied into a local because the mock-up and its data are temporaries that end with this
    // statement.
    const auto records = load(builder)->GetIslandData().MissionCollection->GetMissionDataList();
    ASSERT_EQ(records.size(), 6u);
    using namespace Missions;
    // Holds for all six types, so the booster's own reward value is left out of the loop and
    // checked further down.
    for (const auto& r : records) {
        EXPECT_EQ(r->MissionText, std::string(21, '?'));
        EXPECT_EQ(r->MissionRewardType, MissionRewardType::GeneralCurrency);
        EXPECT_EQ(r->RewardAmount, 1);
        EXPECT_EQ(r->MissionUnlockCondition, MissionUnlockCondition::OnStart);
    }
    EXPECT_EQ(records[0]->RewardValueNorm, 0.1f);  // the record alone would have 0.01
    // Casting to a reference throws when the record is of another class, so each cast also checks
    // that the mission type produced the right kind of record: 10 currency, 20 gems, 30 artifact,
    // 50 chests, 60 upgrade, 70 booster.
    const auto& currency = dynamic_cast<const MissionTargetDataCollectCurrency&>(*records[0]);
    EXPECT_EQ(currency.CurrencyTag, CurrencyTag::General);
    EXPECT_EQ(currency.TotalValueNormalized, 0.5f);
    EXPECT_EQ(dynamic_cast<const MissionTargetDataCollectGems&>(*records[1]).GemsAmount, 0);
    const auto& artifact = dynamic_cast<const MissionTargetDataSellArtifact&>(*records[2]);
    EXPECT_EQ(artifact.ArtifactLevel, 0);
    EXPECT_FALSE(artifact.AnyArtifactLevel);
    EXPECT_EQ(artifact.Number, 1);
    const auto& chest = dynamic_cast<const MissionTargetDataDigUpChests&>(*records[3]);
    // The default of -1 lies outside the range allowed in the file: the BadMissions case below
    // writes the same level out and has it refused. Only leaving the field out gives it.
    EXPECT_EQ(chest.Level, -1);
    EXPECT_EQ(chest.Amount, -1);
    const auto& upgrade = dynamic_cast<const MissionTargetDataUpgrade&>(*records[4]);
    EXPECT_EQ(upgrade.UpgradeType, UpgradeType::Backpack);
    EXPECT_EQ(upgrade.Number, 1);
    const auto& booster = dynamic_cast<const MissionTargetDataUseBooster&>(*records[5]);
    EXPECT_EQ(booster.BoosterTag, Boosters::BoosterTag::SuperShovel);
    EXPECT_EQ(booster.Number, 3);
    EXPECT_FALSE(booster.AnyBooster);
    EXPECT_EQ(booster.RewardValueNorm, 0.25f);
    // Each letter of the literal is one mission's id, in file order, so this shows that the
    // records are not regrouped by type.
    for (std::size_t i = 0; i < records.size(); ++i) EXPECT_EQ(records[i]->MissionId, std::string(1, "cgadub"[i]));
}

// A layer with nothing painted on it is valid and gives an empty list, unlike a layer that is
// absent, which stops the load. The part collection is there to be read even when it has no
// entries.
TEST_F(IslandMockupTest, EmptyMapGivesEmptyList) {
    builder.Paint("ground", {0, 0}, Testing::Ground0);
    const IslandData data = load(builder)->GetIslandData();
    EXPECT_TRUE(data.DecorMarks.empty());
    EXPECT_TRUE(data.AidDataCollection->empty());
}

// One way to spoil a good map, with the complete list of problems it must lead to.
struct LoadProblemCase {
    const char* name;
    std::function<void(TiledMapBuilder&)> change;
    // Compared whole and in order, so an extra line, a changed wording or a different sequence
    // fails the case.
    std::vector<std::string> expected;
};

// Takes the fixture's loading and builder as they are and adds only the parameter, which is why it
// uses the interface class and not a second test base.
class MockupLoadProblems : public IslandMockupTest, public ::testing::WithParamInterface<LoadProblemCase> {};

TEST_P(MockupLoadProblems, AreReportedAndNothingLoads) {
    // Painted before the change is applied, so the map is sound apart from the case's own fault
    // and the ground layer has a chunk for a case to edit.
    builder.Paint("ground", {0, 0}, Testing::Ground0);
    GetParam().change(builder);
    Data::ProblemList problems;
    // Uses the overload that hands the problems back, since the other one would fail the test on
    // them. One problem is enough for no mock-up at all.
    EXPECT_EQ(load(builder, problems), nullptr);
    EXPECT_EQ(problems.Lines(), GetParam().expected);
}

// The loader goes on after a problem where it can, so a case may expect several lines. For the
// far-off tile, decor painted at x = 0 and x = 5000 spans 5000 - 0 + 1 = 5001 cells, over the
// limit although only two are painted. The last argument turns each case's name into the test
// name, so names must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, MockupLoadProblems,
    ::testing::Values(
        LoadProblemCase{"MissingLayer",
                        [](TiledMapBuilder& b) { b.EditMap([](auto& m) { m["layers"] = nlohmann::json::array(); }); },
                        {"island.tmj: layers: no tile layer named 'ground'", "island.tmj: layers: no tile layer named 'treasure zone'",
                         "island.tmj: layers: no tile layer named 'decor'", "island.tmj: layers: no tile layer named 'others'",
                         "island.tmj: layers: no tile layer named 'island part'", "island.tmj: layers: no tile layer named 'gem zone'"}},
        LoadProblemCase{"NoPartFile",
                        [](TiledMapBuilder& b) { b.EditMap([](auto& m) { m["properties"] = nlohmann::json::array(); }); },
                        {"island.tmj: properties: no string map property 'mockupData' naming the part and mission file"}},
        LoadProblemCase{"MissingPartFile",
                        [](TiledMapBuilder& b) {
                            b.EditMap([](auto& m) {
                                // The inner pairs form one property object and the outer braces
                                // the list around it. The property itself is valid, so the problem
                                // is reported under the file it names and not under the map.
                                m["properties"] = {{{"name", "mockupData"}, {"type", "file"}, {"value", "gone.json"}}};
                            });
                        },
                        {"gone.json: (file): cannot be opened"}},
        LoadProblemCase{"BadPartData",
                        [](TiledMapBuilder& b) {
                            // The path in the message leads through both lists with their indices
                            // down to the field, so a designer can find the value.
                            b.MockupData()["_islandPartDataCollection"] = R"([{"_mockupChestDataCollection":[{"Level":-1,"Amount":1}],
                                "_mockupArtifactDataCollection":[],"_stallDataCollection":[],"AidIndex":0}])"_json;
                        },
                        {"island.mockup.json: _islandPartDataCollection[0]._mockupChestDataCollection[0].Level: -1 is outside 0 .. 100"}},
        LoadProblemCase{"BadMissions",
                        [](TiledMapBuilder& b) {
                            // Type 40 gives two lines, one for the unknown number and one for the
                            // mission being left without a type; type 0 is a known number but
                            // still means no type, so it gives only the second. A missing id and
                            // an empty one are worded differently. _gemsAmount belongs to gem
                            // missions and is unknown to an upgrade. For the last mission the
                            // reward is reported before the level although the file has them the
                            // other way round: the order is that of the checks.
                            b.MockupData()["_missionCollection"] = R"([{"MissionType":40,"_missionId":"x"},
                                {"MissionType":0,"_missionId":"z"},{"MissionType":20},{"MissionType":20,"_missionId":""},
                                {"MissionType":60,"_missionId":"u","_number":0,"_gemsAmount":3},
                                {"MissionType":50,"_missionId":"d","_level":-1,"_rewardValueNorm":-0.5}])"_json;
                        },
                        {"island.mockup.json: _missionCollection[0].MissionType: 40 is not a MissionType (0, 10, 20, 30, 50, 60, 70)",
                         "island.mockup.json: _missionCollection[0].MissionType: a mission needs a mission type",
                         "island.mockup.json: _missionCollection[1].MissionType: a mission needs a mission type",
                         "island.mockup.json: _missionCollection[2]._missionId: missing",
                         "island.mockup.json: _missionCollection[3]._missionId: must not be empty",
                         "island.mockup.json: _missionCollection[4]._number: 0 is outside 1 .. 100000",
                         "island.mockup.json: _missionCollection[4]._gemsAmount: unknown key",
                         "island.mockup.json: _missionCollection[5]._rewardValueNorm: -0.5 is outside 0 .. 100",
                         "island.mockup.json: _missionCollection[5]._level: -1 is outside 0 .. 100"}},
        LoadProblemCase{"BadTileProperty",
                        [](TiledMapBuilder& b) {
                            b.EditMap([](auto& m) {
                                // The edit picks a tile by its place in the list, while the
                                // message names it by its id; here the two agree.
                                m["tilesets"][0]["tiles"][1]["properties"][0]["value"] = "deep";
                                // Tag values are not continuous: 4 falls in the gap between 3 and
                                // 50, so checking only the lowest and highest value would let it
                                // through.
                                m["tilesets"][0]["tiles"][7]["properties"][0]["value"] = 4;
                            });
                        },
                        {"island.tmj: tilesets[0].tiles[id 1]._level: expected an int property",
                         "island.tmj: tilesets[0].tiles[id 7]._tag: 4 is not a MarkOtherTag (0, 1, 2, 3, 50, 51, 52, 53, 80, 100)"}},
        LoadProblemCase{"MembersOfTheWrongType",
                        [](TiledMapBuilder& b) {
                            // Values of the wrong JSON type must end up as problem lines and not
                            // as an exception out of the loader. The number given as orientation
                            // is answered just as a wrong word is, and a layer or property whose
                            // name is no string counts as not found.
                            b.EditMap([](auto& m) {
                                m["orientation"] = 7;
                                m["layers"][1]["name"] = json::array();
                                m["layers"][2]["chunks"] = 5;
                                // This edit has no line of its own in the expected list: five
                                // members are changed and four problems are reported.
                                m["tilesets"][0]["tiles"][3]["type"] = 1;
                                m["properties"][0]["name"] = false;
                            });
                        },
                        {"island.tmj: orientation: the map must be orthogonal", "island.tmj: layers: no tile layer named 'treasure zone'",
                         "island.tmj: layers[decor].chunks: expected a list of chunks",
                         "island.tmj: properties: no string map property 'mockupData' naming the part and mission file"}},
        LoadProblemCase{"NotOrthogonal", [](TiledMapBuilder& b) { b.EditMap([](auto& m) { m["orientation"] = "isometric"; }); },
                        {"island.tmj: orientation: the map must be orthogonal"}},
        LoadProblemCase{"FarOffTile",
                        [](TiledMapBuilder& b) { b.Paint("decor", {0, 0}, Testing::Tree).Paint("decor", {5000, 0}, Testing::Tree); },
                        {"island.tmj: layers[decor]: the painted area is 5001 x 1 cells; a mock-up is at most 1000 x 1000"}},
        LoadProblemCase{"TileOutsideTileset",
                        [](TiledMapBuilder& b) { b.EditMap([](auto& m) { m["layers"][0]["chunks"][0]["data"][0] = 40; }); },
                        {"island.tmj: layers[ground].chunks[0].data[0]: tile 40 is in no tileset"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Ostrivale::Game
