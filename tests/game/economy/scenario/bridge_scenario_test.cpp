// The hero walks to the bridge into part 1 and stands in its pay-in zone: with the coins
// for it the bridge opens and the hero walks across; with too few the coins paid stay paid
// across a restart and the part stays shut.
#include "island_walk.h"

#include "game/bridges/bridge.h"
#include "game/bridges/island_bridge_manager.h"
#include "game/bridges/unlock_zone.h"
#include "game/coins/coin_flow_manager.h"
#include "game/progress/currency_progress.h"
#include "game/progress/island_part_progress.h"
#include "game/progress/island_progress.h"
#include "game/signals/scene_signals.h"
#include "platform/scene/scene_object.h"
#include "wexmoorly/utils/text_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using namespace Ostrivale::Game;

namespace economy_scenario {
namespace {

struct BridgeScenario
    : IslandScenario<Signals::SignalUnlockedBridge, Other::SignalHapticFine, CoinFlowManager::RequestToRunFlowSignal> {
    Bridge& bridge() {
        Bridge* b = game.Get<IslandBridgeManager>().BridgeInto(1);
        if (!b) throw std::runtime_error("no bridge into part 1");
        return *b;
    }
    bool partOpen() { return !Island().IsIslandPartLocked(1); }
};

TEST_F(BridgeScenario, StandingInTheZoneWithCoinsPaysTheBridgeAndTheHeroWalksIntoPartOne) {
    BootWithCoins(100.0);
    const double price = bridge().RestCost();
    ASSERT_GT(price, 0.0);
    ASSERT_LT(price, 100.0);
    EXPECT_EQ(bridge().Zone()->CostText(), "<sprite=0>" + Wexmoorly::Utils::TextFormat::Number(price, "0"));
    const std::string gemProgress = Text("GemProgress/Counter");
    const std::string artifactProgress = Text("ArtifactProgress/Counter");

    ASSERT_TRUE(WalkAlong(WayToTheBridge, 5.0f));
    EXPECT_EQ(game.Signals().Count<CoinFlowManager::RequestToRunFlowSignal>(), 1) << "coins flow into the zone";
    // A price of ten coins or more takes two seconds of standing.
    game.RunSeconds(2.2f);
    ASSERT_TRUE(partOpen()) << "rest " << bridge().RestCost() << ", hero at " << HeroAt().x << ", " << HeroAt().y;
    EXPECT_NEAR(Coins(), 100.0 - price, 1e-6);
    EXPECT_NEAR(Island().GetIslandPartProgress(1).SpentValue(), price, 1e-6);
    EXPECT_EQ(Text("UIGoodsDisplayItem/Count"), Wexmoorly::Utils::TextFormat::Number(100.0 - price, "0"));
    ASSERT_EQ(game.Signals().Count<Signals::SignalUnlockedBridge>(), 1);
    EXPECT_EQ(game.Signals().All<Signals::SignalUnlockedBridge>().front().Pos, (platform::Vector2Int{9, 4}));
    EXPECT_EQ(game.Signals().Count<Other::SignalHapticFine>(), 1);
    EXPECT_TRUE(bridge().IsOpen());
    EXPECT_FALSE(bridge().Zone()->Object().ActiveInHierarchy());
    // The island's targets count the whole island, so opening a part leaves the HUD's
    // progress as it was.
    EXPECT_EQ(Text("GemProgress/Counter"), gemProgress);
    EXPECT_EQ(Text("ArtifactProgress/Counter"), artifactProgress);

    // Over the bridge into part 1.
    ASSERT_TRUE(WalkAlong({{9.0f, 4.0f}, {12.0f, 4.0f}}, 4.0f)) << "the hero stands at " << HeroAt().x;
    game.RunSeconds(0.5f);
    EXPECT_EQ(Hero().CurrentAidIndex(), 1);

    Restart();
    EXPECT_TRUE(partOpen());
    EXPECT_TRUE(bridge().IsOpen());
    EXPECT_NEAR(Coins(), 100.0 - price, 1e-6);
}

TEST_F(BridgeScenario, TooFewCoinsArePaidInAndKeptButThePartStaysShut) {
    BootFrom([](StorageData::PlayerProgress&) {});   // a later scene, for the price
    const double price = bridge().RestCost();
    const double coins = std::floor(price / 2.0);
    ASSERT_GE(coins, 1.0);
    BootWithCoins(coins);

    ASSERT_TRUE(WalkAlong(WayToTheBridge, 5.0f));
    game.RunSeconds(3.0f);
    EXPECT_FALSE(partOpen());
    EXPECT_LT(Coins(), 1.0) << "what there was is paid in";
    EXPECT_NEAR(Island().GetIslandPartProgress(1).SpentValue() + Coins(), coins, 1e-6);
    EXPECT_EQ(bridge().Zone()->CostText(), "<sprite=0>" + Wexmoorly::Utils::TextFormat::Number(bridge().RestCost(), "0"));
    EXPECT_TRUE(bridge().Zone()->Object().ActiveInHierarchy());

    // The bound at the part's edge holds the hero.
    WalkTo({11.0f, 4.0f}, 2.0f);
    EXPECT_LT(HeroAt().x, 9.0f);
    EXPECT_EQ(Hero().CurrentAidIndex(), 0);
    EXPECT_EQ(game.Signals().Count<Signals::SignalUnlockedBridge>(), 0);

    const double rest = bridge().RestCost();
    Restart();
    EXPECT_NEAR(bridge().RestCost(), rest, 1e-6) << "what was paid in counts after a restart";
    EXPECT_FALSE(partOpen());
}

}  // namespace
}  // namespace economy_scenario
