// A broken data set does not load, and every problem in it is listed.
#include "game/data/game_data_loader.h"
#include "game/settings/asset_names.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <unistd.h>

namespace Ostrivale::Game::Data {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// A copy of the shipped data set that a test may break.
class BrokenDataSet : public ::testing::Test {
protected:
    // The process id and the test's name go into the path, so tests run side by side in separate
    // processes do not break each other's copy.
    void SetUp() override {
        _dir = fs::temp_directory_path() / ("ov_data_test_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that was killed may have left a directory of this name, and the copy below throws
        // on files that already exist because it is not told to overwrite.
        fs::remove_all(_dir);
        fs::copy(OV_DATA_DIR, _dir, fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(_dir); }

    // The file is read to the end before it is opened again for writing, which empties it. The
    // output stream is a temporary, so it is closed and flushed by the end of its statement and a
    // load straight after an edit sees the whole file. A file that is missing or is not JSON
    // throws here.
    void edit(const std::string& file, const std::function<void(json&)>& change) {
        json j = json::parse(std::ifstream(_dir / file));
        change(j);
        std::ofstream(_dir / file) << j.dump(2);
    }
    // Loads without a pool and checks on every call that Ok() agrees with an empty problem list,
    // so each test that uses it covers that rule too.
    std::vector<std::string> problems(const AssetCatalog& catalog = AssetNames::MakeDefaultAssetCatalog()) {
        const auto result = LoadGameData(_dir, catalog);
        EXPECT_EQ(result.Ok(), result.Problems.Empty());
        return result.Problems.Lines();
    }

    fs::path _dir;
};

// The baseline for the other tests: the copy itself gives no problems, so whatever they list comes
// from their own edits.
TEST_F(BrokenDataSet, UntouchedCopyLoads) { EXPECT_THAT(problems(), ::testing::IsEmpty()); }

TEST_F(BrokenDataSet, SettingsProblemsOfAllFilesAreListed) {
    // The key stays and only its type changes, so this is a different fault from the missing file
    // below. Both are expected in one list, in this order.
    edit("settings/CommonSettings.json", [](json& j) { j["GroundDeep"] = "1"; });
    fs::remove(_dir / "settings/WayPointsSettings.json");
    EXPECT_THAT(problems(), ::testing::ElementsAre("settings/CommonSettings.json: GroundDeep: expected a number, found a string",
                                                   "settings/WayPointsSettings.json: (file): cannot be opened"));
}

// A settings record, a map and a map's part file, each missing: all three in one run.
TEST_F(BrokenDataSet, EveryMissingFileIsListedInOneRun) {
    fs::remove(_dir / "settings/GemSettings.json");
    fs::remove(_dir / "islands/island_01.tmj");
    fs::remove(_dir / "islands/island_03.mockup.json");
    edit("islands/island_02.tmj", [](json& j) { j["orientation"] = "isometric"; });
    // Matched in any order: this test is about nothing being left out, and the order is checked by
    // the worker test below.
    EXPECT_THAT(problems(), ::testing::UnorderedElementsAre("settings/GemSettings.json: (file): cannot be opened",
                                                            "islands/island_01.tmj: (file): cannot be opened",
                                                            "islands/island_02.tmj: orientation: the map must be orthogonal",
                                                            "islands/island_03.mockup.json: (file): cannot be opened"));
}

// Read on worker threads, the set gives what it gives read in one: the same settings
// loaded, and for a broken set the same problems in the same order, run after run.
TEST_F(BrokenDataSet, LoadingOnWorkersGivesTheSameOutcome) {
    const AssetCatalog catalog = AssetNames::MakeDefaultAssetCatalog();
    platform::WorkerPool pool(4);
    const auto whole = LoadGameData(_dir, catalog, &pool);
    // Fatal, since Settings is dereferenced next.
    ASSERT_TRUE(whole.Ok());
    EXPECT_EQ(whole.Settings->islandSettingsCollection.Amount(),
              LoadGameData(_dir, catalog).Settings->islandSettingsCollection.Amount());

    // Problems the checks across islands find, in two islands.
    for (const char* file : {"islands/island_01.mockup.json", "islands/island_03.mockup.json"})
        edit(file, [](json& j) { j["_islandPartDataCollection"][1]["_stallDataCollection"][0]["StallType"] = 0; });
    const std::vector<std::string> checked = LoadGameData(_dir, catalog).Problems.Lines();
    // Two lines are the least that can show an order; with one, the comparison below could not
    // tell a sorted list from a shuffled one.
    ASSERT_EQ(checked.size(), 2u);
    EXPECT_EQ(LoadGameData(_dir, catalog, &pool).Problems.Lines(), checked);

    // Problems of reading, in records and maps.
    edit("settings/CommonSettings.json", [](json& j) { j["GroundDeep"] = "1"; });
    fs::remove(_dir / "settings/GemSettings.json");
    fs::remove(_dir / "settings/WayPointsSettings.json");
    fs::remove(_dir / "islands/island_01.tmj");
    fs::remove(_dir / "islands/island_03.mockup.json");
    edit("islands/island_02.tmj", [](json& j) { j["orientation"] = "isometric"; });
    const std::vector<std::string> alone = LoadGameData(_dir, catalog).Problems.Lines();
    // Common, gem and way point settings and islands 1, 2 and 3 give one line each. The stall
    // kinds zeroed earlier are still in the set but add no line now that island 1's map and island
    // 3's part file are gone.
    ASSERT_EQ(alone.size(), 6u);
    // Repeated because the workers finish in a different order from run to run, and a single run
    // could match by luck.
    for (int run = 0; run < 5; ++run) {
        const auto onWorkers = LoadGameData(_dir, catalog, &pool);
        EXPECT_FALSE(onWorkers.Ok());
        EXPECT_EQ(onWorkers.Problems.Lines(), alone) << "run " << run;
    }
}

TEST_F(BrokenDataSet, IslandProblemsAreFoundAtLoad) {
    // The edit goes into the part file, yet the problem is listed under the island's map, with the
    // path inside the part data following mockupData.
    edit("islands/island_02.mockup.json", [](json& j) { j["_islandPartDataCollection"][1]["_stallDataCollection"][0]["StallType"] = 0; });
    EXPECT_THAT(problems(), ::testing::ElementsAre("islands/island_02.tmj: mockupData _islandPartDataCollection[1]."
                                                   "_stallDataCollection[0].StallType: a stall needs a kind"));
}

TEST_F(BrokenDataSet, EveryReachableToolLevelNeedsAModelRow) {
    // Rows 0 to 4 are kept, which leaves shovel model 9 out of reach.
    edit("settings/ShovelDataCollection.json", [](json& j) {
        auto& rows = j["_shovelDataList"];
        rows.erase(rows.begin() + 5, rows.end());
    });
    // One row serves ten levels, so levels 0 to 120 need 120 / 10 + 1 = 13 rows, while the shipped
    // maximum of 90 needs just the 10 that exist.
    edit("settings/BalanceGameValuesSettings.json", [](json& j) { j["DetectorMaxLevel"] = 120; });
    EXPECT_THAT(problems(),
                ::testing::ElementsAre("settings/TreasureDetectorDataCollection.json: _treasureDetectorDataList: 10 rows, but "
                                       "detector levels 0 .. 120 need 13 (one per 10 levels)",
                                       "settings/ShovelDataCollection.json: _shovelDataList: 5 rows, but the 9 island parts "
                                       "of the game reach shovel model 9"));
}

// A dig clip of no length or a dig of no time would make the dig waits never end and the
// dig animation's speed infinite.
TEST_F(BrokenDataSet, DigClipsAndDigTimesMustTakeTime) {
    // Breaks two rows of the list and the super shovel, which is stored outside the list, so the
    // check has to reach both places. The values cover zero and a negative number, and the keys
    // must be spelled exactly as in the data, or the edit would add a new key and leave the real
    // one intact.
    edit("settings/ShovelDataCollection.json", [](json& j) {
        j["_shovelDataList"][0]["Config"]["_digAnimData"]["_lenght"] = 0;
        j["_shovelDataList"][1]["Config"]["_digIterationTimeMax"] = 0;
        j["_superShoveData"]["Config"]["_digIterationTimeMin"] = -0.5;
    });
    // Only the paths of the fields are looked for, so a change of wording or a further line about
    // the same rows does not fail this test.
    const auto lines = problems();
    using ::testing::HasSubstr;
    EXPECT_THAT(lines, ::testing::Contains(HasSubstr("_shovelDataList[0].Config._digAnimData._lenght")));
    EXPECT_THAT(lines, ::testing::Contains(HasSubstr("_shovelDataList[1].Config._digIterationTimeMax")));
    EXPECT_THAT(lines, ::testing::Contains(HasSubstr("_superShoveData.Config._digIterationTimeMin")));
}

TEST_F(BrokenDataSet, EveryStallKindNeedsATemplate) {
    // The std::size_t argument selects the erase that takes an array index; it removes the second
    // template, the one for stall type 11.
    edit("settings/StallSettings.json", [](json& j) { j["StallDataList"].erase(std::size_t{1}); });
    EXPECT_THAT(problems(), ::testing::ElementsAre("settings/StallSettings.json: StallDataList: no stall template for stall type 11"));
}

TEST_F(BrokenDataSet, ReferencesAreCheckedAgainstTheGivenNames) {
    // The data stays untouched and the catalog changes instead. It is filled from the same lists
    // as the default one with a single name held back; leaving out a whole group, such as the
    // meshes, would add a problem for every reference to it.
    AssetCatalog withoutHero;
    for (const auto& t : AssetNames::Templates)
        if (t.Name != "Hero") withoutHero.AddTemplate(t.Name, t.Component);
    for (const auto& t : AssetNames::TreasureTemplates) withoutHero.AddTreasureTemplate(t);
    for (auto m : AssetNames::Meshes) withoutHero.AddMesh(m);
    for (auto m : AssetNames::Materials) withoutHero.AddMaterial(m);
    for (auto s : AssetNames::Sprites) withoutHero.AddSprite(s);
    EXPECT_THAT(problems(withoutHero), ::testing::ElementsAre("settings/HeroSettings.json: HeroTemplate: unknown template 'Hero'"));
}

}  // namespace
}  // namespace Ostrivale::Game::Data
