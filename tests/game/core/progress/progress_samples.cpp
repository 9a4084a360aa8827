/*
 * Builds a filled progress tree, turns trees into their saved text and holds the exact text of a
 * new player. The tests write the tree, read it back and compare, and they also edit its text by
 * searching for fixed fragments. The values and the order of the calls here therefore show up in
 * the text, and changing either can break expectations in the tests.
 */
#include "progress_samples.h"

namespace progress_samples {

using namespace Ostrivale::Game::StorageData;

std::string TextOf(const PlayerProgress& progress) { return std::string(WriteProgressText(progress).View()); }

std::unique_ptr<PlayerProgress> MakePopulated() {
    auto progress = std::make_unique<PlayerProgress>();
    progress->InventoryProgress().SetShovelLevel(3);
    progress->InventoryProgress().SetDetectorLevel(1);
    progress->InventoryProgress().SetBackpackLevel(2);

    // The reset to index 2 comes first and the reference is taken after it, so the calls below
    // fill the island that is saved.
    progress->IslandCurrentProgress().ResetCurrentIsland(2);
    IslandProgress& island = progress->IslandCurrentProgress().IslandProgress();
    island.GetIslandPartProgress(0).Unlock();
    island.GetIslandPartProgress(0).StallContProgress().GetStallProgress(1).Unlock();
    island.GetIslandPartProgress(0).StallContProgress().GetStallProgress(1).Spend(1234.5678);
    island.GetIslandPartProgress(0).StallContProgress().GetStallProgress(0).Spend(0.1);
    island.GetIslandPartProgress(1).Spend(75.0);

    // Each entry is type, id, part index and start cell. The next call picks the second entry by
    // its start cell {10, 11}.
    island.TreasureProgress().SetPositionDataList({{1, 4, 0, {3, -2}}, {2, 0, 1, {10, 11}}, {2, 1, 1, {-7, 12}}});
    island.TreasureProgress().MarkAsDugOut({10, 11});

    // Levels are first added as 2, 0, 1, so insertion order differs from sorted order. Removing
    // one gem of level 1 leaves the list 2, 2, 2, 0, 1.
    island.GemProgress().AddGems(2, 3);
    island.GemProgress().AddGems(0, 1);
    island.GemProgress().AddGems(1, 2);
    island.GemProgress().RemoveGems(1);
    island.GemProgress().IncreaseGemTotalValue(1e-7);

    island.MissionProgress().SetMissionData("collect_gems_1", R"({"GemsCounter":3,"RewardAccepted":false})");
    island.MissionProgress().SetMissionData("coins \"big\"\n\\", R"({"Value":12.5,"RewardAccepted":true})");
    island.MissionProgress().SetMissionData("unicode_\xc3\xa9\xe2\x82\xac", "\t\x01");

    island.DigGroundStoredData().AddDugOutPos({4, 4});
    island.DigGroundStoredData().AddDugOutPos({-1, 0});

    island.GroundMeshStoredData().StorageMesh({0, 0}, {0x4D, 0x65, 0x73, 0x68, 0, 0, 0, 0, 255, 7, 100});
    island.GroundMeshStoredData().StorageMesh({1, 0}, {});
    island.GroundMeshStoredData().StorageMesh({0, -1}, {9, 99, 199});

    progress->CurrencyProgressCont().General().SetValue(98765.4321);
    progress->CurrencyProgressCont().GetCurrencyProgress(0).SetValue(-0.0);

    progress->StoredBoosterData().IncreaseBoosterLaunchCounter(20);
    progress->StoredBoosterData().IncreaseBoosterLaunchCounter(20);
    // Asking for a counter that does not exist yet adds it with 0, so the saved keys are 20, 50,
    // 10.
    progress->StoredBoosterData().GetBoosterLaunchCounter(50);
    progress->StoredBoosterData().IncreaseBoosterLaunchCounter(10);
    return progress;
}

// The adjacent literals join into one line without spaces, and the test compares it character by
// character, key order included. The extern declaration in the header gives this const external
// linkage.
const std::string NewPlayerText =
    R"({"_inventoryProgress":{"_shovelLevel":0,"_detectorLevel":0,"_backpackLevel":0},)"
    R"("_islandCurrentProgress":{"_islandProgress":{)"
    R"("_islandPartProgresses":{"keys":[],"values":[]},)"
    R"("_treasureProgress":{"_treasurePositionData":[]},)"
    R"("_gemProgress":{"_gemCounters":{"keys":[],"values":[]},"_orderedGemList":[],"_gemTotalValue":0,"_totalCollectedGems":0},)"
    R"("_missionProgress":{"_missionData":{"keys":[],"values":[]}},)"
    R"("_digGroundStoredData":{"_dugOutPositions":[]},)"
    R"("_islandIndex":0,)"
    R"("_groundMeshStoredData":{"_dicPosToGroundMesh":{"keys":[],"values":[]}}}},)"
    R"("currencyProgressCont":{"_currencyProgress":{"keys":[],"values":[]}},)"
    R"("_storedBoosterData":{"_dicBoosterTagToLaunchCounter":{"keys":[],"values":[]}}})";

}  // namespace progress_samples
