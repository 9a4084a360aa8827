// Picking coins up: the coin flies into the hero, pays its value once and goes back idle;
// what was asked for is always what was paid plus what still lies on the island.
#include "coin_scene.h"

namespace Ostrivale::Game::Testing {
namespace {

class CoinPickUpTest : public CoinScene {};

TEST_F(CoinPickUpTest, ACollectedCoinPaysItsValueOnceAndGoesIdle) {
    std::vector<int> order;
    platform::Connections c;
    c += bus->Subscribe<Signals::SignalHeroCollectedSomething>([&] { order.push_back(1); });
    c += bus->Subscribe<Signals::SignalCollectedCurrency>([&] { order.push_back(2); });
    c += bus->Subscribe<Other::SignalHapticLight>([&] { order.push_back(3); });
    hero->GetTransform().SetPosition(startPoint() + platform::Vector3{2.0f, 0.0f, 0.0f});

    spawner->SpawnCoins(startPoint(), {0.0f, 1.0f, 0.0f}, 1, 7.5, 1.0f);
    game.RunFrames(10);
    Coin* coin = running().at(0);
    const double before = coinBalance();
    touch(*coin);
    touch(*coin);   // the sensor reports it again while it flies in: no second payment
    EXPECT_TRUE(coin->IsCollecting());
    game.RunFrames(2);
    touch(*coin);
    game.RunFrames(20);

    EXPECT_FALSE(coin->IsRun());
    EXPECT_DOUBLE_EQ(coinBalance(), before + 7.5);
    EXPECT_EQ(collected, std::vector<double>{7.5});
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(spawner->IdleCount(), CoinSpawner::PoolSize);
}

TEST_F(CoinPickUpTest, OnlyTheTouchedCoinAnswers) {
    spawner->SpawnCoins(startPoint(), {1.0f, 0.0f, 0.0f}, 2, 10.0, 1.0f);
    game.RunFrames(10);
    auto coins = running();
    ASSERT_EQ(coins.size(), 2u);
    touch(*coins[1]);
    bus->Fire(Signals::SignalHeroCollectCoin(hero, &hero->GetTransform()));   // not a coin at all
    game.RunFrames(30);
    EXPECT_TRUE(coins[0]->IsRun());
    EXPECT_FALSE(coins[1]->IsRun());
    EXPECT_EQ(collected, std::vector<double>{5.0});
}

TEST_F(CoinPickUpTest, ValueAskedForIsValuePaidPlusValueOnTheIslandEveryFrame) {
    const double start = coinBalance();
    double asked = 0.0;
    for (int frame = 0; frame < 240; ++frame) {
        if (frame % 20 == 0) {
            bus->Fire(Signals::SignalRequestToSpawnCoinCircle(13.0, startPoint()));
            asked += 13.0;
        }
        if (frame % 7 == 0)
            for (Coin* c : running()) touch(*c);
        game.RunFrames(1);
        EXPECT_NEAR(asked, (coinBalance() - start) + spawner->ValueOnIsland(), 1e-9) << "frame " << frame;
    }
    EXPECT_GT(coinBalance() - start, 0.0);
}

}  // namespace
}  // namespace Ostrivale::Game::Testing
