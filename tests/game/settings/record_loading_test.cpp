// Reading settings records: every problem is reported as "<file>: <key>: <reason>".
#include "game/settings/asset_names.h"
#include "game/settings/balance_settings.h"
#include "game/settings/booster_settings.h"
#include "game/settings/common_settings.h"
#include "game/settings/gem_settings.h"
#include "game/settings/inventory_settings.h"
#include "game/settings/record_file.h"
#include "game/settings/treasure_collection.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Ostrivale::Game::Data {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Feeds JSON texts, many with deliberate mistakes, to the record reader and compares the complete
// list of problem lines, so a missing, extra or reordered line fails. problemsOf parses a text and
// reads it into the caller's record against one shared asset catalog, built on first use;
// LoadRecordFile is tried separately on files from the test data directory. Some tests go on to
// look at the record itself, since reading fills in values even when it reports problems. The last
// test checks defaults with no JSON involved.
const AssetCatalog& catalog() {
    static const AssetCatalog c = AssetNames::MakeDefaultAssetCatalog();
    return c;
}

// The file name is only a label here and becomes the prefix of the lines. The text must be valid
// JSON, since parse throws otherwise. The record is passed by reference so the caller can look at
// what was read.
template <typename R>
std::vector<std::string> problemsOf(const std::string& text, R& record) {
    ProblemList problems;
    ReadRecordFromJson(nlohmann::json::parse(text), "settings/Test.json", catalog(), problems, record);
    return problems.Lines();
}

// One row of the table below. The name becomes the suffix of the generated test, so it must be
// unique and fit for a test name; expected lists the lines in the order the reader reports them,
// and an empty list means the text is accepted.
struct ProblemCase {
    const char* name;
    const char* json;
    std::vector<std::string> expected;
};

class StallSettingsProblems : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(StallSettingsProblems, AreReportedWithFileKeyAndReason) {
    StallSettings record;
    EXPECT_EQ(problemsOf(GetParam().json, record), GetParam().expected);
}

// HugeNumber is 2^64 - 1, which turns into -1 as a signed integer and is then refused as no member
// of the enum. UnknownKey has an empty StallDataList and gets no complaint about it, so an empty
// list is valid. EveryProblemListed shows that reading goes on after a problem: row 0 has a bad
// type and no template, row 1 has no type, an empty template name and a stray key, which makes
// five lines.
INSTANTIATE_TEST_SUITE_P(
    Cases, StallSettingsProblems,
    ::testing::Values(
        ProblemCase{"Good", R"({"StallDataList":[{"StallType":10,"StallTemplate":"StallSellGems"}]})", {}},
        ProblemCase{"MissingKey", R"({})", {"settings/Test.json: StallDataList: missing"}},
        ProblemCase{"UnknownKey",
                    R"({"StallDataList":[],"StallList":[]})",
                    {"settings/Test.json: StallList: unknown key"}},
        ProblemCase{"WrongType", R"({"StallDataList":{}})",
                    {"settings/Test.json: StallDataList: expected a list, found an object"}},
        ProblemCase{"WrongTypeInRow", R"({"StallDataList":[{"StallType":"SellGems","StallTemplate":"StallSellGems"}]})",
                    {"settings/Test.json: StallDataList[0].StallType: expected an integer, found a string"}},
        ProblemCase{"NotAnEnumMember", R"({"StallDataList":[{"StallType":12,"StallTemplate":"StallSellGems"}]})",
                    {"settings/Test.json: StallDataList[0].StallType: 12 is not a StallType (0, 10, 11, 20)"}},
        ProblemCase{"HugeNumber", R"({"StallDataList":[{"StallType":18446744073709551615,"StallTemplate":"StallSellGems"}]})",
                    {"settings/Test.json: StallDataList[0].StallType: -1 is not a StallType (0, 10, 11, 20)"}},
        ProblemCase{"UnknownTemplate", R"({"StallDataList":[{"StallType":10,"StallTemplate":"StallSellFish"}]})",
                    {"settings/Test.json: StallDataList[0].StallTemplate: unknown template 'StallSellFish'"}},
        ProblemCase{"TemplateOfAnotherComponent", R"({"StallDataList":[{"StallType":10,"StallTemplate":"Hero"}]})",
                    {"settings/Test.json: StallDataList[0].StallTemplate: template 'Hero' is a HeroFacade, expected a Stall"}},
        ProblemCase{"EveryProblemListed",
                    R"({"StallDataList":[{"StallType":1},{"StallTemplate":"","Extra":1}]})",
                    {"settings/Test.json: StallDataList[0].StallType: 1 is not a StallType (0, 10, 11, 20)",
                     "settings/Test.json: StallDataList[0].StallTemplate: missing",
                     "settings/Test.json: StallDataList[1].StallType: missing",
                     "settings/Test.json: StallDataList[1].StallTemplate: no name given",
                     "settings/Test.json: StallDataList[1].Extra: unknown key"}}),
    [](const auto& info) { return info.param.name; });

TEST(RecordLoading, MissingAndBrokenFilesAreReported) {
    // One list gathers the problems of all three loads, so each call appends to it. With no key to
    // point at, the lines carry (file) in the key's place.
    ProblemList problems;
    HeroSettings hero;
    EXPECT_FALSE(LoadRecordFile(OV_TEST_DATA_DIR, "settings/NoSuchFile.json", catalog(), problems, hero));
    EXPECT_FALSE(LoadRecordFile(OV_TEST_DATA_DIR, "settings/NotJson.json", catalog(), problems, hero));
    EXPECT_FALSE(LoadRecordFile(OV_TEST_DATA_DIR, "settings/TopLevelList.json", catalog(), problems, hero));
    EXPECT_THAT(problems.Lines(), ElementsAre("settings/NoSuchFile.json: (file): cannot be opened",
                                              "settings/NotJson.json: (file): is not valid JSON",
                                              "settings/TopLevelList.json: (file): expected a JSON object at the top"));
}

TEST(RecordLoading, RangesAndCrossFieldRules) {
    BalanceGameValuesSettings curves;
    // Detector end 2 is below start 3, while shovel end 2 equals start 2 and is refused as well,
    // because that rule wants a strictly greater value. The level range is reported first and does
    // not keep the cross-field rules from being checked.
    EXPECT_THAT(problemsOf(R"({"DetectorMaxLevel":0,"DetectorLevelsPerAid":10,"DetectorRadiusStart":3,"DetectorRadiusEnd":2,
        "ShovelLevelsPerGround":10,"ShovelDiggingSpeedStart":2,"ShovelDiggingSpeedEnd":2,"BackpackMaxLevel":300,
        "BackpackLevelPerAid":10,"BackpackCapacityStart":10,"BackpackCapacityStep":5,"MovingSpeedWithDetector":2,
        "MovingSpeedWithSuperShovel":2,"MovingSpeedWithoutInventory":2.5})",
                           curves),
                ElementsAre("settings/Test.json: DetectorMaxLevel: 0 is outside 1 .. 100000",
                            "settings/Test.json: DetectorRadiusEnd: must not be below DetectorRadiusStart",
                            "settings/Test.json: ShovelDiggingSpeedEnd: must be above ShovelDiggingSpeedStart"));
    CommonSettings common;
    EXPECT_THAT(problemsOf(R"({"GroundDeep":0.2})", common),
                ElementsAre("settings/Test.json: GroundDeep: 0.2 is outside 0.2857143 .. 100"));
    // The same record is read again after the refused 0.2, and the new value replaces whatever it
    // held. 1.5 has an exact binary form, so the equality below needs no tolerance.
    EXPECT_THAT(problemsOf(R"({"GroundDeep":1.5})", common), IsEmpty());
    EXPECT_EQ(common.GroundDeep, 1.5f);
}

TEST(RecordLoading, IntegersAreNotNumbersWithFractions) {
    BalanceEconomySettings economy;
    // The steps of 0.2 are accepted, so a fraction is refused only where the field is an integer,
    // here the 5.5 of GemStartPrice. The object is dumped back to text because problemsOf takes
    // text.
    nlohmann::json j = R"({"IslandPowValue":10,"GemStartPrice":5.5,"GemsPowPerLevel":2,"GemLevelMax":2,"ChestStartPrice":80,
        "ChestPowPricePerLevel":2,"ArtifactStartAvgPrice":100,"ArtifactPowPricePerLevel":2,"PriceWeightForOneStall":1,
        "PriceWeightForOneBridge":1,"PriceWeightForAllUpgradeShovel":5,"PriceWeightForAllUpgradeDetector":5,
        "PriceWeightForAllUpgradeBackpack":5,"PriceWeightForUpdateShovelStart":1,"PriceWeightForUpdateShovelStep":0.2,
        "PriceWeightForUpdateDetectorStart":1,"PriceWeightForUpdateDetectorStep":0.2,"PriceWeightForUpdateBackpackStart":1,
        "PriceWeightForUpdateBackpackStep":0.2})"_json;
    EXPECT_THAT(problemsOf(j.dump(), economy),
                ElementsAre("settings/Test.json: GemStartPrice: expected an integer, found a number"));
}

TEST(RecordLoading, UnknownMeshMaterialAndSprite) {
    // Only level 0 has a row, so the list itself gets a third line after the two for unknown names
    // inside the row.
    Settings::GemSettings gems;
    EXPECT_THAT(problemsOf(R"({"GemDataList":[{"Level":0,"GemIcon":"IconGemPurple","GemMatBackpack":"GemGreenBackpack",
        "GemMatUnderGround":"Chalk","GemMatDugOutStateShine":"GemGreenShine","GemMatDugOutStateNormal":"GemGreenNormal"}],
        "GemTemplate":"Gem","BackpackGemTemplate":"BackpackGem"})",
                           gems),
                ElementsAre("settings/Test.json: GemDataList[0].GemIcon: unknown sprite 'IconGemPurple'",
                            "settings/Test.json: GemDataList[0].GemMatUnderGround: unknown material 'Chalk'",
                            "settings/Test.json: GemDataList: needs a row for each of the gem levels 0, 1 and 2"));
    GroundSettings ground;
    EXPECT_THAT(problemsOf(R"({"Meshes":{"Tile":"GroundTile","TileCorner":"GroundTileCorner","TileRevCorner":"GroundTileRevCorner",
        "TileRevCornerLeft":"GroundTileRevCornerLeft","TileRevCornerRight":"GroundTileRevCornerRight","TileSide":"Cube"},
        "GroundTemplate":"GroundCell"})",
                           ground),
                ElementsAre("settings/Test.json: Meshes.TileSide: unknown mesh 'Cube'"));
}

TEST(RecordLoading, TreasureCollectionsFollowTheIdRuleAndHoldTheirKind) {
    // The expected id is 2000 plus the row's index, so 2005 in row 1 should be 2001, while 2002 in
    // row 2 fits. The unknown template of row 2 is reported before the lines of row 1, because
    // names are looked up while the rows are read and the id and kind rules come afterwards. Row 2
    // gets no kind line on top of its unknown name.
    ChestCollection chests;
    EXPECT_THAT(problemsOf(R"({"_treasureSlots":[{"_treasureId":2000,"_treasureTemplate":"ChestWood"},
        {"_treasureId":2005,"_treasureTemplate":"ArtifactVase"},{"_treasureId":2002,"_treasureTemplate":"Pot"}]})",
                           chests),
                ElementsAre("settings/Test.json: _treasureSlots[2]._treasureTemplate: unknown treasure template 'Pot'",
                            "settings/Test.json: _treasureSlots[1]._treasureId: row 1 must have id 2001",
                            "settings/Test.json: _treasureSlots[1]._treasureTemplate: 'ArtifactVase' is not a chest template"));
    EXPECT_EQ(chests.TreasureSlots()[0].TreasureTemplate().Level, 0);
    // The refused artifact is still stored in the slot, so a record read with problems may break
    // its own rules; look at the problem list before relying on one.
    EXPECT_EQ(chests.TreasureSlots()[1].TreasureTemplate().Type, TreasureType::Artifact);
}

TEST(RecordLoading, EveryBoosterKindLaunchedByNameNeedsAConfig) {
    Boosters::BoosterConfigCollection boosters;
    const auto lines = problemsOf(R"({"_spawnFrequencyInSecond":10,"_boosterConfigs":[{"Allowed":true,
        "BoosterButtonTemplate":"BoosterButtonMagnet","Tag":10,"Icon":"IconBoosterMagnet","TimeInSeconds":30,
        "StartOfferDelayInSecond":0,"OfferFrequencyInSecond":60}]})",
                                  boosters);
    // Backpack, super shovel and gem rush; the kinds only buttons launch may go without.
    EXPECT_THAT(lines, ElementsAre("settings/Test.json: _boosterConfigs: no config for booster 40",
                                   "settings/Test.json: _boosterConfigs: no config for booster 20",
                                   "settings/Test.json: _boosterConfigs: no config for booster 50"));
    // The reported gaps do not undo the reading: the magnet's config can be looked up, and an
    // absent kind gives null.
    ASSERT_NE(boosters.GetBoosterConfig(Boosters::BoosterTag::Magnet), nullptr);
    EXPECT_EQ(boosters.GetBoosterConfig(Boosters::BoosterTag::GemRush), nullptr);
}

TEST(RecordLoading, ASecondConfigOfABoosterKindIsRefused) {
    Boosters::BoosterConfigCollection boosters;
    std::string configs;
    // Tags 20, 40 and 50 are all present, so no line about a missing config mixes in. The second
    // 20 stands at index 4, counted from zero, and that is the position the message names.
    for (int tag : {10, 20, 40, 50, 20})
        configs += (configs.empty() ? "" : ",") + std::string(R"({"Allowed":true,"BoosterButtonTemplate":"BoosterButtonMagnet","Tag":)") +
                   std::to_string(tag) + R"(,"Icon":"IconBoosterMagnet","TimeInSeconds":30,"StartOfferDelayInSecond":0,"OfferFrequencyInSecond":60})";
    EXPECT_THAT(problemsOf(R"({"_spawnFrequencyInSecond":10,"_boosterConfigs":[)" + configs + "]}", boosters),
                ElementsAre("settings/Test.json: _boosterConfigs: booster 20 has a second config at 4"));
}

TEST(RecordDefaults, AreTheDefaultsOfTheRecords) {
    EXPECT_EQ(CommonSettings{}.GroundDeep, 1.0f);
    EXPECT_TRUE(StallSettings{}.StallDataList.empty());
    const Boosters::BoosterConfig booster;
    EXPECT_TRUE(booster.Allowed);
    EXPECT_EQ(booster.TimeInSeconds, 30.0f);
    EXPECT_EQ(booster.OfferFrequencyInSecond, 60.0f);
    EXPECT_EQ(Boosters::BoosterConfigCollection{}.SpawnFrequencyInSecond(), 10.0f);
    // -1 is none of the gem levels 0, 1 and 2, so a row nobody filled in cannot pass for a real
    // one.
    EXPECT_EQ(Settings::GemSettings::GemData{}.Level, -1);
    const Inventory::ShovelConfig shovel;
    EXPECT_EQ(shovel.RadiusMin(), 0.6f);
    EXPECT_EQ(shovel.StrengthMax(), 8.0f);
    EXPECT_EQ(shovel.DigIterationTimeMin(), 0.6f);
    EXPECT_EQ(shovel.DigAnimData().ThrowTimePos(), 0.8f);
}

}  // namespace
}  // namespace Ostrivale::Game::Data
