/*
 * Drives the in-memory progress records directly, with no save file, and checks the values they
 * hold and how often they raise events. Where events matter, a RaiseCounter subscribes to one
 * before the calls under test, so setup placed ahead of the counter is left out of the expected
 * number. Several tests also compare addresses: a getter that creates a record on first request
 * has to return that same object later, since callers hold references to it.
 */
#include "game/progress/player_progress.h"
#include "platform/runtime/log.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

using namespace Ostrivale::Game::StorageData;

// Counts how often an event is raised while the counter lives.
class RaiseCounter {
public:
    // The handler captures this, so a counter has to stay where it was built; a copy or move would
    // leave the handler counting into the old object.
    explicit RaiseCounter(platform::Event<>& event) : _connection(event.Subscribe([this] { ++_count; })) {}
    int Count() const { return _count; }

private:
    // Declared before the connection: it is zero before the handler can run, and it is destroyed
    // after the connection is.
    int _count = 0;
    platform::Connection _connection;
};

// Keeps the counters' own iteration order, so comparisons check order as well as amounts: {2, 3}
// ahead of {0, 1} means level 2 was added first, not that levels are sorted.
std::vector<std::pair<int, int>> pairsOf(const GemProgress::GemCounters& counters) {
    std::vector<std::pair<int, int>> out;
    for (const auto& [level, count] : counters) out.emplace_back(level, count);
    return out;
}

TEST(InventoryProgress, EverySetRaisesItsEventAlsoWhenUnchanged) {
    InventoryProgress inventory;
    RaiseCounter shovel(inventory.OnShovelProgressChanged);
    RaiseCounter detector(inventory.OnDetectorProgressChanged);
    RaiseCounter backpack(inventory.OnBackpackLevelChanged);
    // Sets the level a new inventory already has, and still counts as one of the two shovel
    // raises.
    inventory.SetShovelLevel(0);
    inventory.SetShovelLevel(2);
    inventory.SetDetectorLevel(1);
    inventory.SetBackpackLevel(3);
    EXPECT_EQ(shovel.Count(), 2);
    EXPECT_EQ(detector.Count(), 1);
    EXPECT_EQ(backpack.Count(), 1);
    EXPECT_EQ(inventory.ShovelLevel(), 2);
    EXPECT_EQ(inventory.DetectorLevel(), 1);
    EXPECT_EQ(inventory.BackpackLevel(), 3);
}

TEST(IslandPartProgress, UnlocksOnceAndSpendsEveryTime) {
    IslandPartProgress part;
    RaiseCounter unlocked(part.OnUnlocked);
    RaiseCounter spent(part.OnSpent);
    EXPECT_TRUE(part.Locked());
    part.Unlock();
    // The second unlock is silent, while spending 0.0 below still raises: one unlock event, two
    // spend events.
    part.Unlock();
    part.Spend(2.5);
    part.Spend(0.0);
    EXPECT_FALSE(part.Locked());
    EXPECT_EQ(unlocked.Count(), 1);
    EXPECT_EQ(spent.Count(), 2);
    EXPECT_EQ(part.SpentValue(), 2.5);
}

// Unlike an island part, a stall raises the same event for a repeated unlock and for spending, so
// two unlocks and one spend make three.
TEST(StallProgress, UnlockRaisesOnEveryCall) {
    StallContProgress stalls;
    StallProgress& stall = stalls.GetStallProgress(3);
    RaiseCounter changed(stall.OnProgressChanged);
    stall.Unlock();
    stall.Unlock();
    stall.Spend(4.0);
    EXPECT_EQ(changed.Count(), 3);
    EXPECT_TRUE(stall.IsUnlocked());
    EXPECT_EQ(&stalls.GetStallProgress(3), &stall);
    EXPECT_FALSE(stalls.GetStallProgress(4).IsUnlocked());
}

TEST(IslandProgress, PartsAreCreatedLockedOnFirstRequestAndForwardTheirUnlock) {
    IslandProgress island(2);
    RaiseCounter anyUnlocked(island.OnAnyIslandPartUnlocked);
    EXPECT_EQ(island.IslandIndex(), 2);
    // Asked before part 5 has been requested: an unknown part counts as locked.
    EXPECT_TRUE(island.IsIslandPartLocked(5));
    IslandPartProgress& part = island.GetIslandPartProgress(5);
    IslandPartProgress& other = island.GetIslandPartProgress(1);
    // Adds 94 more parts, so storage that moved its elements while growing would break the
    // reference to part 5 checked next.
    for (int i = 6; i < 100; ++i) island.GetIslandPartProgress(i);
    EXPECT_EQ(&island.GetIslandPartProgress(5), &part);
    part.Unlock();
    other.Unlock();
    // Part 5 is already unlocked and forwards nothing more, which leaves one raise for each of the
    // two parts.
    part.Unlock();
    EXPECT_EQ(anyUnlocked.Count(), 2);
    EXPECT_FALSE(island.IsIslandPartLocked(5));
}

TEST(IslandCurrentProgress, CreatesIslandZeroLazilyAndKeepsTheReplacedRecordForItsHolders) {
    IslandCurrentProgress current;
    EXPECT_FALSE(current.HasIslandProgress());
    IslandProgress& first = current.IslandProgress();
    EXPECT_EQ(first.IslandIndex(), 0);
    EXPECT_EQ(&current.IslandProgress(), &first);

    // Shares ownership of island 0, so its two gems can still be read after the reset puts island
    // 1 in its place.
    std::shared_ptr<IslandProgress> heldByScene = current.SharedIslandProgress();
    first.GemProgress().AddGems(1, 2);
    current.ResetCurrentIsland(1);
    EXPECT_EQ(current.IslandProgress().IslandIndex(), 1);
    EXPECT_EQ(current.IslandProgress().GemProgress().TotatGems(), 0);
    EXPECT_EQ(heldByScene->GemProgress().TotatGems(), 2);
}

TEST(CurrencyProgressCont, CreatesTheCurrencyAtZeroAndEverySetRaises) {
    enum class Tag { Unknown = 0, General = 1 };
    CurrencyProgressCont currencies;
    CurrencyProgress& coins = currencies.General();
    EXPECT_EQ(&currencies.GetCurrencyProgress(Tag::General), &coins);
    EXPECT_EQ(coins.Value(), 0.0);
    RaiseCounter changed(coins.OnChanged);
    coins.SetValue(coins.Value() + 15.5);
    // Writing back the same 15.5 raises again, hence two raises.
    coins.SetValue(coins.Value());
    EXPECT_EQ(changed.Count(), 2);
    // The plain number 1 reaches the currency that General() created, as Tag::General does.
    EXPECT_EQ(currencies.GetCurrencyProgress(1).Value(), 15.5);
}

TEST(GemProgress, AddsAndRemovesLastInFirstOut) {
    GemProgress gems;
    RaiseCounter changed(gems.OnGemsChanged);
    gems.AddGems(2, 3);
    gems.AddGems(0, 1);
    EXPECT_EQ(gems.CopyOfOrderedGemList(), (std::vector<int>{2, 2, 2, 0}));
    EXPECT_EQ(pairsOf(gems.Gems()), (std::vector<std::pair<int, int>>{{2, 3}, {0, 1}}));
    // Takes from the end of the ordered list: first the 0, then one 2, leaving {2, 2}. Level 0
    // keeps its counter entry at zero, and the collected total stays 3 + 1 = 4.
    gems.RemoveGems(2);
    EXPECT_EQ(gems.CopyOfOrderedGemList(), (std::vector<int>{2, 2}));
    EXPECT_EQ(pairsOf(gems.Gems()), (std::vector<std::pair<int, int>>{{2, 2}, {0, 0}}));
    EXPECT_EQ(gems.TotatGems(), 2);
    EXPECT_EQ(gems.TotalCollectedGems(), 4);
    EXPECT_EQ(gems.GetGemAmount(7), 0);
    // Two additions and one removal; removing two gems in one call raises once.
    EXPECT_EQ(changed.Count(), 3);
}

TEST(GemProgress, RemovingMoreThanCarriedRemovesWhatThereIsWithOneEvent) {
    GemProgress gems;
    gems.AddGems(1, 1);
    RaiseCounter changed(gems.OnGemsChanged);
    gems.RemoveGems(5);
    // A negative amount removes nothing but raises like any other call.
    gems.RemoveGems(-3);
    EXPECT_EQ(gems.TotatGems(), 0);
    EXPECT_EQ(gems.GetGemAmount(1), 0);
    EXPECT_EQ(changed.Count(), 2);
}

TEST(GemProgress, CountersNeverDropBelowZeroAndTotalValueRaisesNothing) {
    GemProgress gems;
    gems.AddGems(3, 2);
    // The counter for level 3 would go to 2 - 5 = -3 and is held at 0; the total of carried gems
    // stays 2.
    gems.AddGems(3, -5);
    EXPECT_EQ(gems.GetGemAmount(3), 0);
    EXPECT_EQ(gems.TotatGems(), 2);
    RaiseCounter changed(gems.OnGemsChanged);
    gems.IncreaseGemTotalValue(12.25);
    EXPECT_EQ(gems.GemTotalValue(), 12.25);
    EXPECT_EQ(changed.Count(), 0);
}

TEST(TreasureProgress, SetsPositionsOnceSkippingRepeatedCells) {
    platform::LogCapture log;
    TreasureProgress treasures;
    RaiseCounter changed(treasures.OnProgressChanged);
    // Each entry is type, id, aid index and cell. The second repeats cell (4, 5), so it is logged
    // and dropped and the first one wins; the whole list raises one event.
    treasures.SetPositionDataList({{1, 10, 0, {4, 5}}, {2, 11, 1, {4, 5}}, {2, 12, 1, {6, 7}}});
    EXPECT_EQ(log.Count("ERROR#fd978978sdfkjl"), 1);
    EXPECT_EQ(changed.Count(), 1);
    ASSERT_TRUE(treasures.ArePositionsSet());
    auto entries = treasures.GetPositionDataList();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]->StartPos, IntCell(4, 5));
    EXPECT_EQ(entries[0]->TreasureType, 1);
    EXPECT_EQ(entries[0]->TreasureId, 10);
    EXPECT_EQ(entries[1]->TreasureId, 12);
    EXPECT_EQ(entries[1]->AidIndex, 1);
    EXPECT_FALSE(entries[1]->DugOut);

    // Positions are already set, so this list is ignored: no event, and the entries stay the same
    // objects.
    treasures.SetPositionDataList({{1, 99, 0, {0, 0}}});
    EXPECT_EQ(treasures.GetPositionDataList().size(), 2u);
    EXPECT_EQ(changed.Count(), 1);
    EXPECT_EQ(treasures.GetPositionDataList()[0], entries[0]);
}

TEST(TreasureProgress, MarksDugOutAndRaisesAlsoForAnUnknownCell) {
    platform::LogCapture log;
    TreasureProgress treasures;
    treasures.SetPositionDataList({{1, 0, 0, {1, 1}}, {2, 0, 0, {2, 2}}, {1, 1, 0, {3, 3}}});
    RaiseCounter changed(treasures.OnProgressChanged);
    treasures.MarkAsDugOut({1, 1});
    treasures.MarkAsDugOut({2, 2});
    // No treasure lies at (9, 9): the call logs an error yet raises, making three. Of the two
    // treasures dug out, one of each type, a single one counts as an artifact.
    treasures.MarkAsDugOut({9, 9});
    EXPECT_EQ(log.Count("ERROR#D8dkd88dD8"), 1);
    EXPECT_EQ(changed.Count(), 3);
    EXPECT_EQ(treasures.GetAmountOfDugOutArtifacts(), 1);
}

TEST(MissionProgress, UnseenIdStoresAnEmptyText) {
    MissionProgress missions;
    EXPECT_EQ(missions.GetSerializedMissionData("m1"), "");
    missions.SetMissionData("m1", R"({"Counter":2,"RewardAccepted":false})");
    missions.SetMissionData("m1", R"({"Counter":3,"RewardAccepted":false})");
    EXPECT_EQ(missions.GetSerializedMissionData("m1"), R"({"Counter":3,"RewardAccepted":false})");
}

TEST(DigGroundStoredData, AddsEachCellOnce) {
    DigGroundStoredData dug;
    dug.AddDugOutPos({1, 2});
    dug.AddDugOutPos({1, 2});
    EXPECT_TRUE(dug.IsPosDugOut({1, 2}));
    // The order of the coordinates matters: (2, 1) is a different cell from (1, 2).
    EXPECT_FALSE(dug.IsPosDugOut({2, 1}));
}

TEST(GroundMeshStoredData, StoresAndReplacesImagesPerCell) {
    GroundMeshStoredData meshes;
    // With no cells asked for, none is missing, so the answer is true even for an empty store.
    EXPECT_TRUE(meshes.AreAllPositionsStored({}));
    EXPECT_EQ(meshes.GetMesh({0, 0}), nullptr);
    meshes.StorageMesh({0, 0}, {1, 2, 3});
    meshes.StorageMesh({0, 1}, {4});
    meshes.StorageMesh({0, 0}, {5, 6});
    EXPECT_TRUE(meshes.AreAllPositionsStored({{0, 0}, {0, 1}}));
    EXPECT_FALSE(meshes.AreAllPositionsStored({{0, 0}, {1, 0}}));
    EXPECT_EQ(meshes.GetMesh({0, 0})->Data(), (std::vector<uint8_t>{5, 6}));
}

TEST(StoredBoosterData, CountsLaunchesAndStoresZeroForAnUnseenTag) {
    enum class BoosterTag { Magnet = 10, GemRush = 50 };
    StoredBoosterData boosters;
    // Reading the unseen tag gives 0, and the single launch below then counts from there to 1.
    // Tags can be passed as enum values or as their numbers.
    EXPECT_EQ(boosters.GetBoosterLaunchCounter(BoosterTag::GemRush), 0);
    boosters.IncreaseBoosterLaunchCounter(BoosterTag::Magnet);
    boosters.IncreaseBoosterLaunchCounter(BoosterTag::Magnet);
    boosters.IncreaseBoosterLaunchCounter(BoosterTag::GemRush);
    EXPECT_EQ(boosters.GetBoosterLaunchCounter(10), 2);
    EXPECT_EQ(boosters.GetBoosterLaunchCounter(50), 1);
}

TEST(PlayerProgress, PartsKeepTheirAddresses) {
    auto progress = std::make_unique<PlayerProgress>();
    InventoryProgress* inventory = &progress->InventoryProgress();
    CurrencyProgressCont* currencies = &progress->CurrencyProgressCont();
    // Creates the island on demand between the two looks at the addresses, which must not move the
    // other parts.
    progress->IslandCurrentProgress().IslandProgress();
    EXPECT_EQ(&progress->InventoryProgress(), inventory);
    EXPECT_EQ(&progress->CurrencyProgressCont(), currencies);
}

}  // namespace
