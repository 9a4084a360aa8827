// The island checks over broken versions of one small valid island.
#include "game/island/island_data_validator.h"
#include "game/settings/asset_names.h"
#include "game/settings/record_file.h"
#include "tiled_map_builder.h"

#include <gtest/gtest.h>

namespace Ostrivale::Game {
namespace {

using namespace Testing;
using nlohmann::json;

// Part 0 (ground level 0) on the left, part 1 (level 1) on the right, a bridge between.
TiledMapBuilder validIsland() {
    TiledMapBuilder b;
    // The anchor at (0, 0) gives all the layers the same lower-left corner, which the validator
    // demands. Without it the decor layer would start at its first tree, as the
    // LayersNotSharingTheirCorner case shows.
    for (std::string_view layer : Data::MockupLayerNames) b.Paint(std::string(layer), {0, 0}, Anchor);
    // Ground and part are painted over the same cells, because ground without a part is reported.
    b.Rect("ground", {1, 1}, {4, 4}, Ground0).Rect("island part", {1, 1}, {4, 4}, Part0);
    b.Rect("ground", {6, 1}, {9, 4}, Ground1).Rect("island part", {6, 1}, {9, 4}, Part1);
    // Column 5 has no ground, so the bridge lies between column 4 of part 0 and column 6 of part
    // 1. The part tile painted under it names the part it leads into, here 1.
    b.Paint("others", {5, 2}, BridgeLeft).Paint("island part", {5, 2}, Part1);
    b.Paint("others", {1, 1}, HeroStart).Paint("others", {9, 4}, Finish);
    // Stall numbers start again in each part: marks 0 and 1 belong to part 0, the third mark is
    // stall 0 of part 1. Each mark needs a row in its part's data below, and each row needs a
    // mark.
    b.Paint("others", {2, 4}, Stall0).Paint("others", {4, 4}, Stall1).Paint("others", {8, 4}, Stall0);
    // One gem zone cell per part, the least that passes, so erasing either one leaves its part
    // without a gem box.
    b.Paint("gem zone", {3, 2}, GemZone).Paint("gem zone", {7, 2}, GemZone);
    // Each rectangle is 2 by 2, so a part has 4 cells to bury treasures in. Part 0 uses 2 of them
    // (a chest and an artifact) and part 1 uses 1; the TooLittleTreasureZone case asks for 5.
    b.Rect("treasure zone", {1, 2}, {2, 3}, TreasureZone).Rect("treasure zone", {6, 2}, {7, 3}, TreasureZone);
    b.Paint("decor", {4, 1}, Tree);
    // AidIndex and StallIndex must equal the place of their entry in its array. The chest levels 0
    // and 1 are matched by the two chests the test body builds, and artifact level 0 by the one
    // slot in validSettings.
    b.MockupData()["_islandPartDataCollection"] = R"([
        {"_mockupChestDataCollection":[{"Level":0,"Amount":1}],"_mockupArtifactDataCollection":[{"Level":0,"Amount":1}],
         "_stallDataCollection":[{"StallIndex":0,"StallType":10,"UnlockOnStart":true},{"StallIndex":1,"StallType":20,"UnlockOnStart":true}],
         "AidIndex":0},
        {"_mockupChestDataCollection":[{"Level":1,"Amount":1}],"_mockupArtifactDataCollection":[],
         "_stallDataCollection":[{"StallIndex":0,"StallType":11,"UnlockOnStart":false}],"AidIndex":1}])"_json;
    return b;
}

// Holds just enough for the valid island: two ground configurations for levels 0 and 1, one decor
// variant for the tree, and one artifact. Cases that paint ground level 2 or ask for artifact
// level 1 therefore go past what is configured.
json validSettings() {
    return R"({"_islandName":"Test","_islandMockup":"island.tmj",
        "_decorVariantsList":[{"DecorType":1,"DecorTemplateVariants":["TreeRound"]}],"_waterTemplate":"WaterTile",
        "_groundDataCollection":[{"Material01":"GroundSand01","Material02":"GroundSand02"},
                                 {"Material01":"GroundMeadow01","Material02":"GroundMeadow02"}],
        "_artifactCollectionForIsland":{"_treasureSlots":[{"_treasureId":1000,"_treasureTemplate":"ArtifactVase"}]},
        "_kReliefMin":0,"_kReliefMax":0.01,"_sizeRelief":2})"_json;
}

// One way to break the island. The name serves as both the test name and part of the folder name,
// so it must be unique and made of letters, digits or underscores. The function may change the
// map, the settings or both, and an empty expected list means the island must pass.
struct ValidatorCase {
    const char* name;
    std::function<void(TiledMapBuilder&, json& settings)> breakIt;
    std::vector<std::string> expected;
};

class IslandValidator : public ::testing::TestWithParam<ValidatorCase> {};

TEST_P(IslandValidator, ReportsEachProblemWithIslandLayerAndCell) {
    // Builder and settings are made anew for each case, so one case's damage cannot reach the
    // next.
    TiledMapBuilder builder = validIsland();
    json settingsJson = validSettings();
    // The damage is done before anything is written or parsed, so it travels through the real
    // readers and not straight into the finished records.
    GetParam().breakIt(builder, settingsJson);

    const Data::AssetCatalog catalog = AssetNames::MakeDefaultAssetCatalog();
    const TestFolder dir(std::string("validator_") + GetParam().name);
    // Reading the settings, loading the map and validating all add to this one list, so an
    // unexpected line from any of the three stages fails the case.
    Data::ProblemList problems;
    IslandSettings island;
    // Later steps need a filled record and a loaded map, so a failure in either stops the case
    // here instead of going on to dereference nothing.
    ASSERT_TRUE(Data::ReadRecordFromJson(settingsJson, "settings/IslandSettingsCollection.json", catalog, problems, island));
    auto mockup = Data::LoadTiledMockup(dir, builder.Write(dir, "island"), catalog, problems);
    ASSERT_NE(mockup, nullptr) << ::testing::PrintToString(problems.Lines());
    // The validator gets no separate map argument; it finds the map through the island, so this
    // must come before ValidateIsland.
    island.SetIslandMockup(std::move(mockup));
    // Chest levels 0 and 1 exist here, which is why the ChestLevelWithoutTemplate case uses level
    // 2.
    const ChestCollection chests{{TreasureSlot(2000, {"ChestWood", 0, TreasureType::Chest, TreasureSize::OneCell}),
                                  TreasureSlot(2001, {"ChestIron", 1, TreasureType::Chest, TreasureSize::OneCell})}};
    Data::ValidateIsland(island, chests, problems);
    // Compares the full list, so a missing, extra or reordered line fails, as does any change in
    // wording.
    EXPECT_EQ(problems.Lines(), GetParam().expected);
}

const auto noChange = [](TiledMapBuilder&, json&) {};
// Shared start of the messages about part data. It is a plain pointer, so the cases wrap it in
// std::string before adding a literal; two character pointers cannot be added.
const char* const partData = "island.tmj: mockupData _islandPartDataCollection";

// Messages give a place twice: the island cell with y up and the Tiled tile with y down, so cell
// (6, 1) is tile (6, -1). Some cases expect several lines because one change breaks several rules.
// Moving the bridge onto ground at (6, 3), for example, is reported itself and also leaves part 1
// with no bridge leading in. The last argument names each test after its case instead of its
// number.
INSTANTIATE_TEST_SUITE_P(
    Cases, IslandValidator,
    ::testing::Values(
        ValidatorCase{"Valid", noChange, {}},
        ValidatorCase{"NoHeroStart", [](auto& b, auto&) { b.Erase("others", {1, 1}); },
                      {"island.tmj: layer others: no hero start mark (TMOthers HeroStartPosition)"}},
        ValidatorCase{"HeroStartOffPartZero", [](auto& b, auto&) { b.Erase("others", {1, 1}).Paint("others", {6, 1}, HeroStart); },
                      {"island.tmj: others cell (6, 1) at tile (6, -1): the hero must start on ground of island part 0"}},
        ValidatorCase{"NoFinish", [](auto& b, auto&) { b.Erase("others", {9, 4}); },
                      {"island.tmj: layer others: no finish mark (TMOthers GoToNextIslandPoint)"}},
        ValidatorCase{"PartWithoutGemBox", [](auto& b, auto&) { b.Erase("gem zone", {7, 2}); },
                      {std::string(partData) + "[1]: island part 1 has no gem box (gem zone on its ground)"}},
        ValidatorCase{"GemZoneOffGround", [](auto& b, auto&) { b.Paint("gem zone", {5, 5}, GemZone); },
                      {"island.tmj: gem zone cell (5, 5) at tile (5, -5): gem zone off the ground gets no gem box"}},
        ValidatorCase{"StallMarkWithoutRow", [](auto& b, auto&) { b.Paint("others", {3, 3}, Stall2); },
                      {"island.tmj: others cell (3, 3) at tile (3, -3): stall mark 2 has no stall row in island part 0"}},
        ValidatorCase{"StallRowWithoutMark", [](auto& b, auto&) { b.Erase("others", {8, 4}); },
                      {std::string(partData) + "[1]._stallDataCollection[0]: stall 0 of island part 1 has no stall mark on the others layer"}},
        ValidatorCase{"StallIndexOver99",
                      [](auto& b, auto&) {
                          // The tileset has no tile for stall 100, so stall tile 2 is painted and
                          // its index is changed in the map JSON. The edit is only stored here and
                          // runs when the map is written.
                          b.Paint("others", {3, 3}, Stall2).EditMap([](json& m) {
                              // Tile ids up to 23 equal their places in the tiles array, so Stall2
                              // can index it directly. The value 100 is one past the allowed range
                              // and also matches no stall row, hence two lines.
                              m["tilesets"][0]["tiles"][Stall2]["properties"][0]["value"] = 100;
                          });
                      },
                      {"island.tmj: others cell (3, 3) at tile (3, -3): stall index 100 is outside 0 .. 99",
                       "island.tmj: others cell (3, 3) at tile (3, -3): stall mark 100 has no stall row in island part 0"}},
        ValidatorCase{"NoBridge", [](auto& b, auto&) { b.Erase("others", {5, 2}); },
                      {std::string(partData) + "[1]: no bridge mark leads into island part 1"}},
        ValidatorCase{"BridgeNotJoiningParts",
                      [](auto& b, auto&) { b.Erase("others", {5, 2}).Paint("others", {5, 5}, BridgeLeft).Paint("island part", {5, 5}, Part1); },
                      {"island.tmj: others cell (5, 5) at tile (5, -5): the bridge into part 1 must touch ground of part 0 and of part 1"}},
        ValidatorCase{"BridgeOnGround",
                      [](auto& b, auto&) { b.Erase("others", {5, 2}).Paint("others", {6, 3}, BridgeLeft); },
                      {"island.tmj: others cell (6, 3) at tile (6, -3): a bridge stands on the empty cell between two parts, not on ground",
                       std::string(partData) + "[1]: no bridge mark leads into island part 1"}},
        ValidatorCase{"GroundLevelWithoutConfig", [](auto& b, auto&) { b.Paint("ground", {1, 2}, Ground2); },
                      {"island.tmj: ground cell (1, 2) at tile (1, -2): ground level 2 has no ground configuration (2 configured)"}},
        ValidatorCase{"GroundWithoutPart", [](auto& b, auto&) { b.Paint("ground", {4, 5}, Ground0); },
                      {"island.tmj: ground cell (4, 5) at tile (4, -5): ground cell without an island part"}},
        ValidatorCase{"NoDecorTemplates", [](auto&, auto& s) { s["_decorVariantsList"] = json::array(); },
                      {"island.tmj: decor cell (4, 1) at tile (4, -1): no decor templates for TreeSimple in _decorVariantsList"}},
        ValidatorCase{"DecorWithoutKind", [](auto& b, auto&) { b.Paint("decor", {2, 1}, DecorUnknown); },
                      {"island.tmj: decor cell (2, 1) at tile (2, -1): decor mark without a decor kind is never placed"}},
        ValidatorCase{"LayersNotSharingTheirCorner", [](auto& b, auto&) { b.Erase("decor", {0, 0}); },
                      {"island.tmj: layer decor: its painted bounds start at tile (4, -1) but the ground's at (0, 0); all six "
                       "layers must share their lower-left corner or their cells do not line up"}},
        ValidatorCase{"ChestLevelWithoutTemplate",
                      [](auto& b, auto&) { b.MockupData()["_islandPartDataCollection"][1]["_mockupChestDataCollection"][0]["Level"] = 2; },
                      {std::string(partData) + "[1]._mockupChestDataCollection[0].Level: no chest template of level 2 in the chest collection"}},
        ValidatorCase{"ArtifactLevelWithoutTemplate",
                      [](auto& b, auto&) { b.MockupData()["_islandPartDataCollection"][0]["_mockupArtifactDataCollection"][0]["Level"] = 1; },
                      {std::string(partData) + "[0]._mockupArtifactDataCollection[0].Level: no artifact template of level 1 in the island's artifact collection"}},
        ValidatorCase{"TooLittleTreasureZone",
                      [](auto& b, auto&) { b.MockupData()["_islandPartDataCollection"][1]["_mockupChestDataCollection"][0]["Amount"] = 5; },
                      {std::string(partData) + "[1]: island part 1 buries 5 treasures but has 4 treasure zone cells"}},
        ValidatorCase{"PartNumbering",
                      [](auto& b, auto&) {
                          // A reference into the builder's own data, so the edits below end up in
                          // the written file.
                          auto& parts = b.MockupData()["_islandPartDataCollection"];
                          parts[1]["AidIndex"] = 4;
                          // Both stalls of part 0 now carry index 0. The second row is reported
                          // for its place, and the painted mark 1 has lost its row, which adds the
                          // third line. Part 0 is reported before part 1, although part 1 was
                          // edited first.
                          parts[0]["_stallDataCollection"][1]["StallIndex"] = 0;
                      },
                      {std::string(partData) + "[0]._stallDataCollection[1].StallIndex: must be 1, the row's place",
                       std::string(partData) + "[1].AidIndex: must be 1, the entry's place",
                       "island.tmj: others cell (4, 4) at tile (4, -4): stall mark 1 has no stall row in island part 0"}},
        ValidatorCase{"PartPaintedWithoutEntry", [](auto& b, auto&) { b.Paint("island part", {1, 1}, Part2); },
                      {"island.tmj: island part cell (1, 1) at tile (1, -1): island part 2 has no entry in the part data (2 parts)",
                       "island.tmj: others cell (1, 1) at tile (1, -1): the hero must start on ground of island part 0"}},
        // A stall where the balance finds no part value to price it from.
        ValidatorCase{"StallInAPartWithoutEntry", [](auto& b, auto&) { b.Paint("island part", {2, 4}, Part2); },
                      {"island.tmj: island part cell (2, 4) at tile (2, -4): island part 2 has no entry in the part data (2 parts)",
                       "island.tmj: others cell (2, 4) at tile (2, -4): stall mark 0 stands in island part 2, which the island does "
                       "not have; it would have no price",
                       std::string(partData) + "[0]._stallDataCollection[0]: stall 0 of island part 0 has no stall mark on the others layer"}},
        ValidatorCase{"TilesTheReadingSkips",
                      [](auto& b, auto&) {
                          // A tile of a foreign class, then two known tiles on layers that do not
                          // read them. Being skipped, they cause no further complaints: the ground
                          // cell at (1, 5) is not reported as lacking a part, and the gem zone at
                          // (3, 2) still gives part 0 its gem box.
                          b.Paint("ground", {1, 5}, ForeignClass).Paint("decor", {3, 3}, Ground0).Paint("gem zone", {2, 2}, Stone);
                      },
                      {"island.tmj: ground cell (1, 5) at tile (1, -5): a tile of class 'Grass' is not a mock-up tile and is skipped",
                       "island.tmj: decor cell (3, 3) at tile (3, -3): a TMGround tile is not read on the decor layer",
                       "island.tmj: gem zone cell (2, 2) at tile (2, -2): a TMOthers tile is not read on the gem zone layer"}},
        ValidatorCase{"RepeatedMissionId",
                      [](auto& b, auto&) {
                          const json mission = R"({"MissionType":60,"_missionId":"up","_missionText":"Upgrade","_missionRewardType":1,
                              "_rewardAmount":1,"_rewardValueNorm":0.1,"_missionUnlockCondition":1,"_upgradeType":1,"_number":1})"_json;
                          // The same mission twice: the first use of the id is accepted and the
                          // repeat at index 1 is the one reported.
                          b.MockupData()["_missionCollection"] = json::array({mission, mission});
                      },
                      {"island.tmj: mockupData _missionCollection[1]._missionId: 'up' is used twice; mission ids key the saved progress"}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Ostrivale::Game
