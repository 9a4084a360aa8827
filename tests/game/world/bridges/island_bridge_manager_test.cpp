// Placing the bridges, their state at scene start, and the free opening for a stuck player.
#include "bridge_scene.h"
#include "game/hero/hero_facade.h"
#include "wexmoorly/interfaces/current.h"

namespace Ostrivale::Game::Testing {
namespace {

class IslandBridgeManagerTest : public BridgeScene {};

TEST_F(IslandBridgeManagerTest, TheBridgeIntoPartOneIsPayableAtStart) {
    setCoins(50.0);   // not stuck: the free opening stays out of it
    Bridge& bridge = bridgeIntoPart1();
    game.RunFrames(1);
    EXPECT_TRUE(part(1).Locked());
    EXPECT_FALSE(bridge.BridgeRoot()->ActiveSelf());
    EXPECT_TRUE(bridge.Zone()->Object().ActiveSelf());
    EXPECT_TRUE(unlockedBridges.empty());
    EXPECT_DOUBLE_EQ(bridge.RestCost(), balance->GetPriceOfBridge(0, 0));

}

TEST_F(IslandBridgeManagerTest, APartUnlockedInTheSaveOpensItsBridgeOnTheFirstFrame) {
    part(1).Unlock();
    restart();   // the game stands after its first frames: the bridge's first update is behind it
    Bridge& bridge = bridgeIntoPart1();
    EXPECT_TRUE(bridge.BridgeRoot()->ActiveSelf());
    EXPECT_FALSE(bridge.Zone()->Object().ActiveSelf());
    EXPECT_DOUBLE_EQ(bridge.RestCost(), 0.0);
    game.RunFrames(5);
    EXPECT_TRUE(unlockedBridges.empty()) << "the bound is opened once, not on every update";
}

TEST_F(IslandBridgeManagerTest, AStuckPlayerGetsTheNextBridgeForFreeBelowTenCoins) {
    // A player who has reached every gem box: none is left to dig for coins.
    for (const auto& mark : game.Scene().Resolve<IslandData>().GemZoneMarks)
        progress->DigGroundStoredData().AddDugOutPos(mark.Position);
    restart();
    ASSERT_EQ(bridges->GemBoxesInPart(0), 0) << "the test needs a part without gem boxes";
    const double spent = part(1).SpentValue();
    setCoins(10.0);
    bridges->CheckIfPossibleToUnlockBridge(0);
    EXPECT_TRUE(part(1).Locked());
    setCoins(9.0);
    bridges->CheckIfPossibleToUnlockBridge(0);
    EXPECT_FALSE(part(1).Locked());
    EXPECT_DOUBLE_EQ(coins(), 9.0);   // nothing is charged
    EXPECT_DOUBLE_EQ(part(1).SpentValue(), spent);
    game.RunFrames(1);
    EXPECT_TRUE(bridgeIntoPart1().BridgeRoot()->ActiveSelf());
    // A part with no bridge beyond it: nothing to open.
    bridges->CheckIfPossibleToUnlockBridge(1);
}

}  // namespace
}  // namespace Ostrivale::Game::Testing

namespace Ostrivale::Game::Testing {
namespace {

// The largest default island has bridges beyond part 1.
TEST_F(IslandBridgeManagerTest, ABridgeBeyondPartOneIsPayableOnlyOnceThePartBeforeItIsOpen) {
    setCoins(50.0);
    game.Get<StorageData::IslandCurrentProgress>().ResetCurrentIsland(2);
    game.Engine().LoadScene("Game");
    game.RunFrames(5);
    bind();
    Bridge* second = bridges->BridgeInto(2);
    ASSERT_NE(second, nullptr) << "the island has no bridge into part 2";
    ASSERT_NE(bridges->BridgeInto(1), nullptr);
    EXPECT_FALSE(second->Zone()->Object().ActiveSelf());
    EXPECT_TRUE(bridges->BridgeInto(1)->Zone()->Object().ActiveSelf());
    // The price of the bridge into part 2 is set by part 1.
    EXPECT_DOUBLE_EQ(second->RestCost(), balance->GetPriceOfBridge(1, 0));

    part(1).Unlock();
    EXPECT_TRUE(second->Zone()->Object().ActiveSelf());
    EXPECT_FALSE(second->BridgeRoot()->ActiveSelf());
    EXPECT_TRUE(bridges->BridgeInto(1)->BridgeRoot()->ActiveSelf());
}

// The shovel beside an open bridge digs the ground cells only: the deck it walks on is no
// ground cell (the harness fails the test on the dig's error line if it were).
TEST_F(IslandBridgeManagerTest, DiggingBesideAnOpenBridgeDigsOnlyTheGround) {
    part(1).Unlock();
    restart();
    Bridge& bridge = bridgeIntoPart1();
    HeroFacade* hero = game.Get<Wexmoorly::Interfaces::ICurrent<HeroFacade>>().Current();
    ASSERT_NE(hero, nullptr);
    // On the last cell of part 0, facing the bridge.
    const platform::Vector3 at(static_cast<float>(bridge.Pos().x - 1), hero->Position().y, static_cast<float>(bridge.Pos().y));
    hero->GetTransform().SetPosition(at);
    game.SetJoystick({1.0f, 0.0f});
    game.RunFrames(2);
    game.SetJoystick({0.0f, 0.0f});
    int digs = 0;
    platform::Connections listening;
    listening += bus->Subscribe<Signals::SignalTryDigging>([&](const Signals::SignalTryDigging&) { ++digs; });
    game.Tap("Digging");
    game.RunSeconds(3.0f);
    EXPECT_GE(digs, 1) << "the shovel dug the edge of the part";
}

}  // namespace
}  // namespace Ostrivale::Game::Testing
