// The hero walks into the gem stall with a full backpack: the gems sell in batches, each
// batch thrown as a coin, the hero walks the coins up, the HUD shows the balance and the
// coin mission counts every coin; its reward is claimed once through the HUD's mission
// button and the missions window.
#include "island_walk.h"

#include "game/balance/balance_economy.h"
#include "game/balance/balance_game_value.h"
#include "game/coins/coin.h"
#include "game/coins/coin_spawner.h"
#include "game/hero/hero_gem_backpack.h"
#include "game/progress/currency_progress.h"
#include "game/progress/island_current_progress.h"
#include "game/progress/inventory_progress.h"
#include "game/signals/project_signals.h"
#include "game/signals/scene_signals.h"
#include "game/stalls/stall.h"
#include "game/stalls/stall_manager.h"
#include "game/stalls/stall_sell_gems.h"
#include "game/ui/ui_window_missions.h"
#include "platform/scene/scene_object.h"
#include "wexmoorly/utils/text_format.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using namespace Ostrivale::Game;

namespace economy_scenario {
namespace {

constexpr const char* CoinMission = "sandy_cove_coins";

struct GemStallScenario : IslandScenario<Signals::SignalRequestToSpawnCoinsInDirection, Signals::SignalCollectedCurrency,
                                         Other::SignalHapticLight, Signals::SignalUIWindowShown> {
    // The backpack's gems by level, filled to its first capacity.
    std::vector<int> backpack;
    double coinTarget = 0.0;
    double saleValue = 0.0;
    // The coin mission this many coins short of its target: one coin less than the sale
    // brings, so that the last coin goes past the target.
    double missionShortBy = 0.0;

    void bootWithFullBackpack() {
        BootFrom([](StorageData::PlayerProgress&) {});   // a later scene of the island, for its target
        const int capacity = game.Get<BalanceGameValue>().GetBackpackCapacity(0);
        ASSERT_GE(capacity, 2);
        for (int i = 0; i < capacity; ++i) backpack.push_back(i < capacity / 2 ? 0 : 1);
        const std::string target = Mission(CoinMission).TargetValue();
        for (int level : backpack) saleValue += game.Get<BalanceEconomy>().GetRewardForGem(level);
        missionShortBy = saleValue - 1.0;
        BootFrom([&](StorageData::PlayerProgress& save) {
            StorageData::IslandProgress& island = save.IslandCurrentProgress().IslandProgress();
            for (int level : backpack) island.GemProgress().AddGems(level, 1);
            island.MissionProgress().SetMissionData(
                CoinMission, "{\"Value\":" + std::to_string(std::stod(target) - missionShortBy) + ",\"RewardAccepted\":false}");
        });
        coinTarget = std::stod(Mission(CoinMission).TargetValue());
        ASSERT_EQ(Mission(CoinMission).TargetValue(), target) << "the target moved between the first scene and a later one";
    }

    Stall& gemStall() { return StallById(0); }
    StallSellGems& sale() { return *gemStall().GetComponent<StallSellGems>(); }
    // The cost texts over the booth, in row order.
    std::vector<std::string> priceList() {
        std::vector<std::string> costs;
        if (Live("PriceList"))
            for (const auto& [icon, cost] : sale().PriceList()->Rows()) costs.push_back(cost);
        return costs;
    }
    std::vector<std::string> pricesOfTheLevelsCarried() {
        std::vector<std::string> costs;
        for (int level : {0, 1})
            costs.push_back(Wexmoorly::Utils::TextFormat::Number(game.Get<BalanceEconomy>().GetRewardForGem(level), "0"));
        return costs;
    }
    HeroGemBackpack& heroStack() { return *Hero().GetComponent<HeroGemBackpack>(); }
    int carried() { return Island().GemProgress().TotatGems(); }
};

TEST_F(GemStallScenario, AFullBackpackSellsInBatchesAndTheHeroWalksUpEveryCoin) {
    bootWithFullBackpack();
    ASSERT_EQ(carried(), static_cast<int>(backpack.size()));
    EXPECT_EQ(Text("Backpack/Capacity"), std::to_string(backpack.size()) + "/" + std::to_string(backpack.size()));
    ASSERT_NE(Hero().Backpack(), nullptr);
    EXPECT_TRUE(Hero().Backpack()->IsFull());
    game.RunFrames(2);
    EXPECT_EQ(heroStack().ShownGems().size(), backpack.size()) << "the gems hang on the hero's back";
    const double startCoins = Coins();

    // North from the start into the stall's zone, in front of its counter.
    ASSERT_TRUE(WalkTo({1.5f, 4.2f}, 4.0f, [this] { return sale().IsSelling(); })) << "no sale started";
    const auto pace = StallSellGems::PaceFor(static_cast<int>(backpack.size()));
    game.RunSeconds(pace.iterationTime * static_cast<float>(pace.batches + 2));
    EXPECT_FALSE(sale().IsSelling());
    EXPECT_EQ(carried(), 0);
    // One coin per batch of one gem, worth its gem.
    const auto& thrown = game.Signals().All<Signals::SignalRequestToSpawnCoinsInDirection>();
    ASSERT_EQ(static_cast<int>(thrown.size()), pace.batches);
    double thrownValue = 0.0;
    for (const auto& coin : thrown) thrownValue += coin.Value;
    EXPECT_DOUBLE_EQ(thrownValue, saleValue);
    EXPECT_EQ(Text("Backpack/Capacity"), "0/" + std::to_string(backpack.size()));
    EXPECT_FALSE(Hero().Backpack()->IsFull());
    EXPECT_TRUE(heroStack().ShownGems().empty()) << "the sold gems left the hero's back";

    ASSERT_TRUE(CollectTheCoins(30.0f)) << LyingCoins().size() << " coins were not reached";
    EXPECT_DOUBLE_EQ(Coins(), startCoins + saleValue);
    EXPECT_EQ(game.Signals().Count<Signals::SignalCollectedCurrency>(), pace.batches);
    EXPECT_EQ(Text("UIGoodsDisplayItem/Count"), Wexmoorly::Utils::TextFormat::Number(startCoins + saleValue, "0"));

    // The coin mission counted every coin, the last one in full past its target.
    const auto& mission = Mission(CoinMission);
    EXPECT_TRUE(mission.MissionCompleted());
    EXPECT_EQ(mission.CurrentValue(), Wexmoorly::Utils::TextFormat::Number(coinTarget + 1.0, "0"));
    EXPECT_FALSE(mission.RewardAccepted());
    EXPECT_EQ(Text("Badge/Count"), "1");
}

TEST_F(GemStallScenario, TheCompletedCoinMissionIsClaimedOnceFromTheHudsMissionButton) {
    bootWithFullBackpack();
    ASSERT_TRUE(WalkTo({1.5f, 4.2f}, 4.0f, [this] { return sale().IsSelling(); }));
    game.RunSeconds(2.0f);
    ASSERT_TRUE(CollectTheCoins(30.0f));
    const auto& mission = Mission(CoinMission);
    ASSERT_TRUE(mission.MissionCompleted());
    const double reward = mission.RewardValue();
    ASSERT_GT(reward, 0.0);
    const double earned = Coins();
    EXPECT_EQ(Text("MissionProgress/Counter"), "0 / <color=yellow>6");

    game.Tap("MissionButton");
    auto* window = Shown<UI::UIWindowMissions>();
    ASSERT_NE(window, nullptr) << "the mission button opened no missions window";
    EXPECT_FALSE(StickLive());
    ASSERT_EQ(game.Elements("ClaimButton").size(), 1u) << "one mission is claimable";
    const int hapticsBefore = game.Signals().Count<Other::SignalHapticLight>();
    game.Tap("ClaimButton");
    EXPECT_DOUBLE_EQ(Coins(), earned + reward);
    EXPECT_TRUE(mission.RewardAccepted());
    EXPECT_EQ(game.Signals().Count<Other::SignalHapticLight>(), hapticsBefore + 1);
    EXPECT_EQ(Text("UIGoodsDisplayItem/Count"), Wexmoorly::Utils::TextFormat::Number(earned + reward, "0"));
    EXPECT_TRUE(game.Elements("ClaimButton").empty()) << "the claimed row offers no second claim";
    EXPECT_FALSE(Live("Badge"));
    EXPECT_EQ(Text("MissionProgress/Counter"), "1 / <color=yellow>6");

    // Closed and opened again once the blackout has faded, the window still shows it claimed.
    game.Tap("Panel/CloseButton");
    game.RunSeconds(0.5f);
    EXPECT_EQ(ShownWindow(), nullptr);
    ASSERT_TRUE(StickLive());
    game.Tap("MissionButton");
    ASSERT_NE(Shown<UI::UIWindowMissions>(), nullptr);
    EXPECT_TRUE(game.Elements("ClaimButton").empty());
    game.Tap("Panel/CloseButton");
    game.RunFrames(2);

    // The claim and the balance are saved; nothing is paid again.
    Restart();
    EXPECT_TRUE(Mission(CoinMission).RewardAccepted());
    EXPECT_DOUBLE_EQ(Coins(), earned + reward);
    EXPECT_FALSE(Live("Badge"));
    EXPECT_EQ(Text("MissionProgress/Counter"), "1 / <color=yellow>6");
}

TEST_F(GemStallScenario, LeavingMidSaleLosesNoValueAndAnEmptyBackpackIsToldSo) {
    bootWithFullBackpack();
    const int full = carried();
    ASSERT_TRUE(WalkTo({1.5f, 4.2f}, 4.0f, [this] { return sale().IsSelling(); }));
    EXPECT_EQ(priceList(), pricesOfTheLevelsCarried());
    // A third of the sale, then back out of the zone the way the hero came.
    const auto pace = StallSellGems::PaceFor(full);
    game.RunSeconds(pace.iterationTime * static_cast<float>(pace.batches) / 3.0f);
    ASSERT_TRUE(WalkTo({2.0f, 2.5f}, 3.0f, [this] { return !sale().IsSelling(); }));
    const int left = carried();
    EXPECT_GT(left, 0);
    EXPECT_LT(left, full);
    double thrown = 0.0;
    for (const auto& coin : game.Signals().All<Signals::SignalRequestToSpawnCoinsInDirection>()) thrown += coin.Value;
    double sold = 0.0;
    for (int i = left; i < full; ++i) sold += game.Get<BalanceEconomy>().GetRewardForGem(backpack[i]);
    EXPECT_DOUBLE_EQ(thrown, sold) << "every gem sold went out as a coin";
    EXPECT_EQ(sale().PendingValue(), 0.0);
    EXPECT_FALSE(Live("PriceList")) << "the price list hides on leaving";

    // Back in: the rest sells; then, empty-handed, a third visit is told so and shown the prices.
    ASSERT_TRUE(WalkTo({1.5f, 4.2f}, 4.0f, [this] { return sale().IsSelling(); }));
    game.RunSeconds(pace.iterationTime * static_cast<float>(pace.batches));
    EXPECT_EQ(carried(), 0);
    ASSERT_TRUE(CollectTheCoins(30.0f));
    EXPECT_NEAR(Coins(), saleValue, 1e-9);
    ASSERT_TRUE(WalkTo({2.0f, 2.5f}, 3.0f));
    game.RunSeconds(2.0f);   // any pop-up of the walk has gone
    ASSERT_TRUE(WalkTo({1.5f, 4.2f}, 4.0f, [this] { return Live("PriceList"); }));
    game.RunFrames(2);
    EXPECT_FALSE(sale().IsSelling());
    EXPECT_EQ(priceList(), pricesOfTheLevelsCarried()) << "the levels collected here, at count 0 now";
    EXPECT_LT(glm::length(sale().PriceList()->GetTransform().Forward() - Hero().HeroCamera()->Forward()), 1e-3f)
        << "the price list reads straight on from the hero's camera";
    EXPECT_EQ(Text("SimplePopup/Text"), "YOU HAVE NO GEMS");
}

// The biggest sale there is, 80 coins thrown fast one after another, under a few seeds: every
// coin comes to rest on top of the island where the hero walks it up, and what the sale
// asked for is what the balance got.
TEST(GemStallCoins, EveryCoinOfAnEightyGemSaleLandsWithinTheHerosReach) {
    constexpr int Gems = 80;
    for (const std::uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        IslandWalk walk;
        walk.game.Seed(seed);
        walk.game.Signals().Record<Signals::SignalRequestToSpawnCoinsInDirection>();
        walk.BootFrom([](StorageData::PlayerProgress& save) {
            save.InventoryProgress().SetBackpackLevel(20);
            for (int i = 0; i < Gems; ++i) save.IslandCurrentProgress().IslandProgress().GemProgress().AddGems(i % 2, 1);
        });
        ASSERT_EQ(walk.Island().GemProgress().TotatGems(), Gems);
        const double startCoins = walk.Coins();
        auto& sale = *walk.game.Get<StallManager>().StallById(0)->GetComponent<StallSellGems>();
        ASSERT_TRUE(walk.WalkTo({1.5f, 4.2f}, 4.0f, [&] { return sale.IsSelling(); }));
        ASSERT_TRUE(walk.game.RunUntil([&] { return !sale.IsSelling(); }, 5.0f));
        walk.game.RunSeconds(2.0f);   // the last coins land and settle
        for (Coin* coin : walk.LyingCoins())
            EXPECT_GT(coin->GetTransform().Position().y, 0.0f) << "a coin lies under the ground";
        double asked = 0.0;
        for (const auto& coin : walk.game.Signals().All<Signals::SignalRequestToSpawnCoinsInDirection>()) asked += coin.Value;
        ASSERT_TRUE(walk.CollectTheCoins(40.0f)) << walk.LyingCoins().size() << " coins were not reached";
        EXPECT_NEAR(walk.Coins(), startCoins + asked, 1e-6);
    }
}

}  // namespace
}  // namespace economy_scenario
