// Paying into a bridge's zone: the speed of a run, the rest across leaving and coming back,
// paying with too few coins, and the float residue of many small payments.
#include "bridge_scene.h"

#include "game/bridges/bridge_templates.h"
#include "wexmoorly/utils/text_format.h"

#include <algorithm>

#include <string>

namespace Ostrivale::Game::Testing {
namespace {

constexpr int FramesPerSecond = 60;

class UnlockZoneTest : public BridgeScene {
};

// A zone of its own in the game scene, over a price the test sets, far from the hero and
// from the island's free opening of bridges.
struct PricedZone {
    double price = 0.0, spent = 0.0;
    int unlockCalls = 0;
    UnlockZone* zone = nullptr;
    platform::SceneObject* owner = nullptr;

    PricedZone(BridgeScene& scene, double cost) : price(cost) {
        owner = &scene.game.Engine().ActiveScene()->CreateObject("PricedZone");
        owner->GetTransform().SetPosition({-50.0f, 0.0f, -50.0f});
        zone = &AddUnlockZone(*owner, 1.0f);
        StorageData::CurrencyProgressCont* currencies = scene.currencies;
        zone->Initialize(
            *scene.bus, *currencies, [this] { ++unlockCalls; }, [this] { return price - spent <= 0.0; },
            [this, currencies](double v) {
                currencies->General().SetValue(currencies->General().Value() - v);
                spent += v;
            },
            [this] { return std::max(0.0, price - spent); });
    }
};

TEST_F(UnlockZoneTest, ARunPaysAtHalfTheRestPerSecondAndAtLeastFive) {
    struct Case {
        double rest, coins;
        int framesToOpen;   // the first payment is made on entry, then one a frame
    };
    // Rest 40 from 100 coins: 20 a second, open after 2 s; rest 6: 5 a second, 1.2 s; a
    // rest of 1000 paid at 500 a second from 1000 coins leaves nothing behind.
    for (const Case c : {Case{40.0, 100.0, 2 * FramesPerSecond}, Case{6.0, 50.0, 72}, Case{1000.0, 1000.0, 120}}) {
        SCOPED_TRACE(c.rest);
        flowRequests.clear();
        hapticFine = 0;
        PricedZone z(*this, c.rest);
        setCoins(c.coins);
        game.RunFrames(1);
        enter(*z.zone);
        game.RunFrames(c.framesToOpen - 2);
        EXPECT_EQ(z.unlockCalls, 0) << "opened early";
        game.RunFrames(3);
        EXPECT_GE(z.unlockCalls, 1);
        EXPECT_NEAR(coins(), c.coins - c.rest, 1e-6);
        EXPECT_NEAR(z.spent, c.rest, 1e-6);
        EXPECT_EQ(hapticFine, 1);
        EXPECT_FALSE(z.zone->IsCharging());
        game.RunFrames(3);
        EXPECT_EQ(flowRequests, (std::vector<bool>{true, false}));
        game.Engine().Destroy(*z.owner);
        game.RunFrames(1);
    }
}

TEST_F(UnlockZoneTest, PayingTheBridgeIntoPartOneTakesItsPriceAndOpensItsBound) {
    // Prices stand once the island's treasures are placed, which its first scene does after
    // the balance is made: read them from a later scene, as a returning player sees them.
    restart();
    const double price = balance->GetPriceOfBridge(0, 0);
    setCoins(100.0);
    Bridge& bridge = bridgeIntoPart1();
    game.RunFrames(1);
    enter(*bridge.Zone());
    game.RunFrames(3 * FramesPerSecond);
    EXPECT_FALSE(part(1).Locked());
    EXPECT_NEAR(coins(), 100.0 - price, 1e-6);
    EXPECT_NEAR(part(1).SpentValue(), price, 1e-6);
    EXPECT_EQ(hapticFine, 1);
    EXPECT_EQ(unlockedBridges, std::vector<platform::Vector2Int>{bridge.Pos()});
    EXPECT_FALSE(bridge.Zone()->Object().ActiveSelf());
    EXPECT_TRUE(bridge.BridgeRoot()->ActiveSelf());
    // The stream is asked to stop although the zone hid itself in the paying step.
    EXPECT_EQ(flowRequests, (std::vector<bool>{true, false}));
}

TEST_F(UnlockZoneTest, PayingTheWholePriceFromTheStartOpensThePartAndItsBridge) {
    const double price = balance->GetPriceOfBridge(0, 0);
    setCoins(price + 20.0);   // 10 or more left: the island's free opening stays out of it
    Bridge& bridge = bridgeIntoPart1();
    game.RunFrames(1);
    EXPECT_EQ(bridge.Zone()->CostText(), Wexmoorly::Utils::TextFormat::Format(UnlockZone::CostFormat, price));
    EXPECT_FALSE(bridge.BridgeRoot()->ActiveSelf());
    enter(*bridge.Zone());
    game.RunFrames(3 * FramesPerSecond);
    EXPECT_FALSE(part(1).Locked());
    EXPECT_NEAR(coins(), 20.0, 1e-6);
    EXPECT_TRUE(bridge.BridgeRoot()->ActiveSelf());
    EXPECT_EQ(unlockedBridges.size(), 1u);
}

TEST_F(UnlockZoneTest, LeavingKeepsTheRestAndComingBackStartsASlowerRun) {
    const double price = balance->GetPriceOfBridge(0, 0);
    setCoins(100.0);
    Bridge& bridge = bridgeIntoPart1();
    game.RunFrames(1);
    enter(*bridge.Zone());
    game.RunFrames(30);   // a quarter of the 2 s run: 31 payments, the first on entry
    leave(*bridge.Zone());
    game.RunFrames(5);
    const double rest = bridge.RestCost();
    const double firstSpeed = std::max(price * 0.5, 5.0);
    EXPECT_NEAR(rest, price - firstSpeed * 31.0 / 60.0, 1e-6);
    EXPECT_NEAR(part(1).SpentValue(), price - rest, 1e-9);
    EXPECT_NEAR(coins(), 100.0 - (price - rest), 1e-9);
    EXPECT_FALSE(bridge.Zone()->IsCharging());
    EXPECT_EQ(bridge.Zone()->CostText(), Wexmoorly::Utils::TextFormat::Format(UnlockZone::CostFormat, rest));

    // Back in: the new run's speed is max(rest x 0.5, 5).
    enter(*bridge.Zone());
    game.RunFrames(FramesPerSecond - 1);
    const double speed = std::max(rest * 0.5, 5.0);
    EXPECT_NEAR(bridge.RestCost(), std::max(0.0, rest - speed), speed / 60.0 + 1e-9);
}

TEST_F(UnlockZoneTest, WithLessThanOneCoinTheStreamStopsAndPayingWaitsForCoins) {
    PricedZone z(*this, 30.0);
    setCoins(0.5);
    game.RunFrames(1);
    enter(*z.zone);
    EXPECT_EQ(flowRequests, std::vector<bool>{true});
    game.RunFrames(1);
    EXPECT_EQ(flowRequests, std::vector<bool>{true});   // the stop goes out two frames later
    game.RunFrames(2);
    EXPECT_EQ(flowRequests, (std::vector<bool>{true, false}));
    EXPECT_DOUBLE_EQ(coins(), 0.5);
    EXPECT_DOUBLE_EQ(z.spent, 0.0);
    EXPECT_TRUE(z.zone->IsCharging());

    // Coins arrive while the hero still stands there: paying goes on, without a new stream.
    setCoins(100.0);
    game.RunFrames(3 * FramesPerSecond);
    EXPECT_GE(z.unlockCalls, 1);
    EXPECT_NEAR(coins(), 70.0, 1e-6);
    EXPECT_EQ(flowRequests, (std::vector<bool>{true, false}));
}

TEST_F(UnlockZoneTest, NoCoinsOrAnotherZonesColliderStartsNothing) {
    setCoins(0.0);
    Bridge& bridge = bridgeIntoPart1();
    game.RunFrames(1);
    enter(*bridge.Zone());
    EXPECT_FALSE(bridge.Zone()->IsCharging());
    setCoins(50.0);
    bus->Fire(Signals::SignalHeroInUnlockZone(heroCoins, &heroCoins->GetTransform()));
    game.RunFrames(30);
    EXPECT_FALSE(bridge.Zone()->IsCharging());
    EXPECT_TRUE(flowRequests.empty());
    EXPECT_DOUBLE_EQ(coins(), 50.0);
}

TEST_F(UnlockZoneTest, ARestBelowAMillionthCountsAsPaid) {
    const double price = balance->GetPriceOfBridge(0, 0);
    // What a long run of tiny payments leaves behind.
    part(1).Spend(price - 1e-9);
    setCoins(0.0);
    Bridge& bridge = bridgeIntoPart1();
    game.RunFrames(2);
    EXPECT_FALSE(part(1).Locked());
    EXPECT_TRUE(bridge.BridgeRoot()->ActiveSelf());
}

TEST_F(UnlockZoneTest, AHalfPaidBridgeKeepsItsRestAcrossARestart) {
    restart();   // prices of a later scene, which count the placed treasures
    const double price = balance->GetPriceOfBridge(0, 0);
    part(1).Spend(price - 4.0);
    restart();
    Bridge& bridge = bridgeIntoPart1();
    EXPECT_DOUBLE_EQ(bridge.RestCost(), 4.0);
    EXPECT_EQ(bridge.Zone()->CostText(), "<sprite=0>4");
    setCoins(15.0);
    game.RunFrames(1);
    enter(*bridge.Zone());
    game.RunFrames(FramesPerSecond);
    EXPECT_FALSE(part(1).Locked());
    EXPECT_NEAR(coins(), 11.0, 1e-9);
}

}  // namespace
}  // namespace Ostrivale::Game::Testing
