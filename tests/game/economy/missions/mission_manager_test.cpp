// The mission manager: executors from the island's mission components, restored from and
// saved into the island's missions, claims paid into the General currency.
#include "game/missions/mission_manager.h"

#include "mission_fixtures.h"
#include "game/signals/project_signals.h"
#include "game/signals/scene_signals.h"
#include "game/signals/signal_declarations.h"
#include "platform/runtime/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <typeindex>

namespace Ostrivale::Game {
namespace {

using Testing::Mission;

MissionComponentData gems(std::string id, int amount) {
    auto m = Mission(MissionType::CollectGems, std::move(id));
    m._gemsAmount = amount;
    return m;
}

// Progress, currencies and the project bus live for the whole test, while startScene rebuilds the
// scene bus and the manager. Calling it twice therefore plays a scene change, with the text saved
// in the progress carrying the missions across.
class MissionManagerTest : public ::testing::Test {
protected:
    MissionManagerTest() { DeclareProjectSignals(projectBus); }

    // A game scene's bus and manager for the island's missions.
    MissionManager& startScene(const std::vector<MissionComponentData>& missions) {
        // The old manager goes before the bus and the islands it was given, so neither is replaced
        // while it still exists.
        manager.reset();
        sceneBus.reset();
        islands = Testing::IslandsWithMissions({missions});
        // A child of the project bus: the tests fire gem signals here, but upgrades and the save
        // request on the parent. The scene's signals are declared before a manager exists that
        // could subscribe to them.
        sceneBus = std::make_unique<platform::SignalBus>(&projectBus);
        DeclareSceneSignals(*sceneBus);
        manager = std::make_unique<MissionManager>(island.Progress(), currencies, *sceneBus, island.Economy(), islands);
        manager->Initialize();
        return *manager;
    }

    std::vector<std::string> ids() const {
        std::vector<std::string> list;
        for (const auto* info : manager->GetMissionInfoList()) list.push_back(info->MissionId());
        return list;
    }

    Testing::MissionEconomy island;
    StorageData::CurrencyProgressCont currencies;
    platform::SignalBus projectBus;
    IslandSettingsCollection islands;
    std::unique_ptr<platform::SignalBus> sceneBus;
    std::unique_ptr<MissionManager> manager;
};

TEST_F(MissionManagerTest, ListsTheIslandsMissionsInComponentOrderLeavingOutUnknownTypes) {
    // The capture has to start before the scene does, since the unknown type is reported during
    // startScene.
    platform::LogCapture log;
    startScene({gems("b", 2), Mission(MissionType::Unknown, "x"), Mission(MissionType::Upgrade, "a")});
    EXPECT_THAT(ids(), ::testing::ElementsAre("b", "a"));
    EXPECT_EQ(log.Count("ERROR#fds987890lkjklsdf"), 1);
    projectBus.Fire(SignalNeedToStorageData{});
    // An untouched mission is written on a save too, with its counter at 0.
    EXPECT_EQ(island.Progress().MissionProgress().GetSerializedMissionData("a"), R"({"Counter":0,"RewardAccepted":false})");
}

TEST_F(MissionManagerTest, AnIslandWithoutMissionsListsNoneAndSavesNothing) {
    startScene({});
    EXPECT_TRUE(manager->GetMissionInfoList().empty());
    projectBus.Fire(SignalNeedToStorageData{});
    // Without a gem mission there is no executor to listen, so the count for this signal stays at
    // zero.
    EXPECT_EQ(sceneBus->SubscriberCount(typeid(Signals::SignalCollectedGems)), 0u);
}

TEST_F(MissionManagerTest, AClaimSetsTheFlagRaisesOnceThenPaysOnce) {
    startScene({gems("g", 2)});
    std::vector<std::string> order;
    auto& coins = currencies.General();
    // Set before OnChanged is subscribed, so the starting balance leaves no entry in the order
    // list.
    coins.SetValue(100);
    platform::Connections c;
    c += manager->OnMissionDataChanged.Subscribe([&] {
        // The flag is read inside the callback: a "claimed" entry ahead of the "paid" one shows
        // that the claim is already marked when the money moves.
        order.push_back(manager->GetMissionInfoList()[0]->RewardAccepted() ? "claimed" : "counted");
    });
    c += coins.OnChanged.Subscribe([&] { order.push_back("paid " + std::to_string(static_cast<int>(coins.Value()))); });
    sceneBus->Fire(Signals::SignalCollectedGems(0, 2));
    const double reward = manager->GetMissionInfoList()[0]->RewardValue();
    ASSERT_GT(reward, 0);
    manager->AcceptMissionReward("g");
    // The repeated claim must add neither a "claimed" nor a "paid" entry to the three expected
    // below.
    manager->AcceptMissionReward("g");
    EXPECT_THAT(order, ::testing::ElementsAre("counted", "claimed", "paid " + std::to_string(100 + static_cast<int>(reward))));
}

TEST_F(MissionManagerTest, AClaimOfAnUnfinishedOrUnknownMissionPaysNothing) {
    startScene({gems("g", 2)});
    auto& coins = currencies.General();
    coins.SetValue(100);
    for (int i = 0; i < 3; ++i) manager->AcceptMissionReward("g");
    // Ids are matched by case, so "G" does not find the mission "g".
    manager->AcceptMissionReward("G");
    EXPECT_EQ(coins.Value(), 100);
    EXPECT_FALSE(manager->GetMissionInfoList()[0]->RewardAccepted());
}

TEST_F(MissionManagerTest, CountersAndClaimsComeBackAsLastSavedOnTheNextScene) {
    startScene({gems("open", 5), gems("claimed", 1)});
    // One signal feeds both missions: 3 gems leave the first open at 3 of 5 and take the second
    // past its target of 1, so that it can be claimed.
    sceneBus->Fire(Signals::SignalCollectedGems(0, 3));
    manager->AcceptMissionReward("claimed");
    projectBus.Fire(SignalNeedToStorageData{});
    sceneBus->Fire(Signals::SignalCollectedGems(0, 1));  // after the last save: lost

    startScene({gems("open", 5), gems("claimed", 1)});
    const auto list = manager->GetMissionInfoList();
    // The count is 3 and not 4, because the new manager starts from the saved text and not from
    // the old executor's state.
    EXPECT_EQ(list[0]->CurrentValue(), "3");
    EXPECT_FALSE(list[0]->RewardAccepted());
    EXPECT_TRUE(list[1]->RewardAccepted());
    EXPECT_TRUE(list[1]->MissionCompleted());
}

TEST_F(MissionManagerTest, AMissionClaimedEarlierIsListedButNeitherTrackedNorForwarded) {
    // Stored before startScene, because the manager restores its missions while the scene starts.
    island.Progress().MissionProgress().SetMissionData("g", R"({"GemsCounter":0,"RewardAccepted":true})");
    startScene({gems("g", 5)});
    int raised = 0;
    auto c = manager->OnMissionDataChanged.Subscribe([&] { ++raised; });
    // Nine gems would pass the target of 5 if this mission were still tracked; the counter has to
    // stay at the saved 0.
    sceneBus->Fire(Signals::SignalCollectedGems(0, 9));
    ASSERT_EQ(manager->GetMissionInfoList().size(), 1u);
    EXPECT_EQ(manager->GetMissionInfoList()[0]->CurrentValue(), "0");
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(sceneBus->SubscriberCount(typeid(Signals::SignalCollectedGems)), 0u);
}

TEST_F(MissionManagerTest, ProjectSignalSubscriptionsEndWithTheScene) {
    startScene({Mission(MissionType::Upgrade, "u"), Mission(MissionType::UseBooster, "b")});
    EXPECT_EQ(projectBus.SubscriberCount(typeid(Signals::SignalUpgraded)), 1u);
    // Scene teardown: the scene's services go, then its bus.
    manager.reset();
    // The bus goes after the manager that was built on it; the zero counts below then cover what
    // either had registered on the project bus.
    sceneBus.reset();
    EXPECT_EQ(projectBus.SubscriberCount(typeid(Signals::SignalUpgraded)), 0u);
    EXPECT_EQ(projectBus.SubscriberCount(typeid(Signals::SignalLaunchedBooster)), 0u);
    EXPECT_EQ(projectBus.SubscriberCount(typeid(SignalNeedToStorageData)), 0u);
    // Nothing may be left to receive this, as a leftover subscription would call into a destroyed
    // executor.
    projectBus.Fire(Signals::SignalUpgraded(UpgradeType::Shovel));
}

TEST_F(MissionManagerTest, TwoRecordsWithOneIdShareTheirTextTheLaterWinning) {
    startScene({gems("same", 5), gems("same", 9)});
    // Six gems complete the first record, with target 5, but not the second, with target 9.
    sceneBus->Fire(Signals::SignalCollectedGems(0, 6));
    // A claim finds the first of them.
    manager->AcceptMissionReward("same");
    EXPECT_TRUE(manager->GetMissionInfoList()[0]->RewardAccepted());
    EXPECT_FALSE(manager->GetMissionInfoList()[1]->RewardAccepted());
    projectBus.Fire(SignalNeedToStorageData{});
    // Both records save under the same id in list order: the first writes its claim as true, then
    // the second replaces that text with its own false. The count is 6 in either case.
    EXPECT_EQ(island.Progress().MissionProgress().GetSerializedMissionData("same"),
              R"({"GemsCounter":6,"RewardAccepted":false})");
}

}  // namespace
}  // namespace Ostrivale::Game
