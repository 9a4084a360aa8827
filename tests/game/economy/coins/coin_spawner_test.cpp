// The coin spawner's requests: rings sized by their value, single coins thrown toward the
// hero, and no value lost when every coin is out.
#include "coin_scene.h"

#include "game/coins/coin_amount.h"

#include <algorithm>
#include <numeric>

namespace Ostrivale::Game::Testing {
namespace {

TEST(CoinAmount, FollowsTheValueAndCountsANaNRatioAsNothing) {
    struct Case {
        double value, avg;
        int coins;
    };
    const Case cases[] = {
        {0.0, 10.0, 3},  {10.0, 10.0, 16}, {20.0, 10.0, 30}, {500.0, 10.0, 30}, {-5.0, 10.0, 3},
        {5.0, 10.0, 9},  // lerp(3, 30, 0.25) = 9.75
        {0.0, 0.0, 3},   // 0 / 0: nothing, never an undefined conversion
        {7.0, 0.0, 30},  // a value over an average of 0 is worth the most coins
    };
    for (const Case& c : cases)
        EXPECT_EQ(Coins::CoinAmountForValue(c.value, c.avg), c.coins) << c.value << " / " << c.avg;
}

class CoinSpawnerTest : public CoinScene {
protected:
    // Launch yaws of the running coins, in pool order, one frame after the request.
    std::vector<float> yawsAfterOneFrame() {
        game.RunFrames(1);
        std::vector<float> yaws;
        for (Coin* c : running()) yaws.push_back(launchYaw(*c));
        return yaws;
    }
    static void expectEvenRing(const std::vector<float>& yaws, float step) {
        for (size_t i = 0; i < yaws.size(); ++i) {
            const float off = std::remainder(yaws[i] - step * static_cast<float>(i), 360.0f);
            EXPECT_NEAR(off, 0.0f, 0.5f) << "coin " << i;
        }
    }
};

TEST_F(CoinSpawnerTest, RingsAreSizedByTheirValueAndEvenlySpaced) {
    EXPECT_EQ(spawner->IdleCount(), CoinSpawner::PoolSize);
    const double avg = balance->GetAvgRewardForGem();
    ASSERT_GT(avg, 0.0);

    bus->Fire(Signals::SignalRequestToSpawnCoinCircle(2.0 * avg, startPoint()));
    auto yaws = yawsAfterOneFrame();
    ASSERT_EQ(yaws.size(), 30u);
    expectEvenRing(yaws, 12.0f);
    for (Coin* c : running()) EXPECT_DOUBLE_EQ(c->Value(), 2.0 * avg / 30.0);

    spawner->SpawnCoinsCircleWithAmount(startPoint(), 0, 0.0);   // no coins asked: nothing is thrown
    for (Coin* c : running()) c->Hide();
    bus->Fire(Signals::SignalRequestToSpawnCoinCircle(0.0, startPoint()));
    yaws = yawsAfterOneFrame();
    ASSERT_EQ(yaws.size(), 3u);
    expectEvenRing(yaws, 120.0f);
}

TEST_F(CoinSpawnerTest, ARingForMoreCoinsThanAreIdleIsCutAndSharesTheWholeValue) {
    spawner->SpawnCoins(startPoint(), {1.0f, 0.0f, 0.0f}, CoinSpawner::PoolSize - 5, 195.0, 2.0f);
    ASSERT_EQ(spawner->IdleCount(), 5);
    game.RunFrames(1);
    std::vector<Coin*> before = running();

    spawner->SpawnCoinsCircleWithAmount(startPoint(), 16, 50.0);
    game.RunFrames(1);
    std::vector<float> yaws;
    for (Coin* c : running())
        if (std::find(before.begin(), before.end(), c) == before.end()) {
            EXPECT_DOUBLE_EQ(c->Value(), 10.0);
            yaws.push_back(launchYaw(*c));
        }
    ASSERT_EQ(yaws.size(), 5u);
    expectEvenRing(yaws, 72.0f);
}

TEST_F(CoinSpawnerTest, ADirectionRequestThrowsOneCoinWithinThirtyDegreesOfTheDirection) {
    // The jitter is drawn from the run's one random source: many throws cover the range
    // and none leaves it.
    float lowest = 0.0f, highest = 0.0f;
    for (int i = 0; i < 60; ++i) {
        bus->Fire(Signals::SignalRequestToSpawnCoinsInDirection(4.0, startPoint(), {0.0f, 0.0f, 2.0f}));
        game.RunFrames(1);
        auto coins = running();
        ASSERT_EQ(coins.size(), 1u);
        EXPECT_DOUBLE_EQ(coins[0]->Value(), 4.0);
        const platform::Vector3 v = coins[0]->GetComponent<platform::RigidBody>()->Velocity();
        const float speed = std::hypot(v.x, v.z);
        EXPECT_GE(speed, 1.9f);   // force 3 +- 1 on a body of mass 1, less a frame's drag
        EXPECT_LE(speed, 4.01f);
        // Off +z by the yaw: toward +x for a positive one.
        const float yaw = std::atan2(v.x, v.z) * platform::math::Rad2Deg;
        EXPECT_LE(std::abs(yaw), 30.01f);
        lowest = std::min(lowest, yaw);
        highest = std::max(highest, yaw);
        coins[0]->Hide();
    }
    EXPECT_LT(lowest, -15.0f);
    EXPECT_GT(highest, 15.0f);
}

TEST_F(CoinSpawnerTest, WithEveryCoinOutARequestPaysItsValueStraightIn) {
    spawner->SpawnCoins(startPoint(), {1.0f, 0.0f, 0.0f}, CoinSpawner::PoolSize, 200.0, 2.0f);
    ASSERT_EQ(spawner->IdleCount(), 0);
    const double before = coinBalance();

    bus->Fire(Signals::SignalRequestToSpawnCoinsInDirection(12.5, startPoint(), {1.0f, 0.0f, 0.0f}));
    bus->Fire(Signals::SignalRequestToSpawnCoinCircle(7.0, startPoint()));
    EXPECT_DOUBLE_EQ(coinBalance(), before + 19.5);
    EXPECT_EQ(collected, (std::vector<double>{12.5, 7.0}));
    EXPECT_EQ(game.Log().Count("paid straight into the balance"), 2);

}

TEST_F(CoinSpawnerTest, ThrownCoinsComeToRestOnTheIsland) {
    const platform::Vector3 at = startPoint();
    spawner->SpawnCoinCircle(at, 2.0 * balance->GetAvgRewardForGem());
    game.RunFrames(5 * 60);
    auto coins = running();
    ASSERT_EQ(coins.size(), 30u);
    for (Coin* c : coins) {
        const platform::Vector3 p = c->GetTransform().Position();
        const platform::Vector3 v = c->GetComponent<platform::RigidBody>()->Velocity();
        EXPECT_LT(glm::length(v), 0.05f);
        EXPECT_GT(p.y, -0.5f) << "fell through the ground";
        EXPECT_LT(p.y, 0.5f);
        EXPECT_LT(std::hypot(p.x - at.x, p.z - at.z), 4.0f);
    }
}

// A coin that falls fast moves nearly its own size in one physics step; it must still end
// on top of the ground, where the hero can walk it up, and never sink through it.
TEST_F(CoinSpawnerTest, CoinsThrownHardAtTheGroundComeToRestOnIt) {
    struct Case {
        platform::Vector3 direction;
        float force;
    };
    const Case cases[] = {
        {{0.0f, -1.0f, 0.0f}, 2.0f},
        {{0.0f, -1.0f, 0.0f}, 4.0f},
        {{0.0f, -1.0f, 0.0f}, 8.0f},
        {{0.3f, -0.8f, 0.5f}, 4.0f},   // a stall's throw toward the hero, at its hardest
        {{0.0f, 0.5f, 0.9f}, 4.0f},    // up first, then down from higher
    };
    const platform::Vector3 at = startPoint() + platform::Vector3{0.0f, 1.0f, 0.0f};
    for (const Case& c : cases) {
        // One a frame, across the cell: they meet the ground at every phase of the step.
        for (int i = 0; i < 12; ++i) {
            const float offset = -0.3f + 0.05f * static_cast<float>(i);
            spawner->SpawnCoins(at + platform::Vector3{offset, 0.0f, -offset}, c.direction, 1, 1.0, c.force);
            game.RunFrames(1);
        }
        game.RunFrames(4 * 60);
        const auto coins = running();
        EXPECT_EQ(coins.size(), 12u);
        for (Coin* coin : coins) {
            const platform::Vector3 p = coin->GetTransform().Position();
            EXPECT_GT(p.y, 0.0f) << "sank into the ground; force " << c.force << ", direction y " << c.direction.y;
            EXPECT_LT(p.y, 0.5f);
            EXPECT_LT(glm::length(coin->GetComponent<platform::RigidBody>()->Velocity()), 0.05f);
            coin->Hide();
        }
    }
}

}  // namespace
}  // namespace Ostrivale::Game::Testing
