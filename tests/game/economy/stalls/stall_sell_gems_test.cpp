// Selling the backpack at the gem stall: batches of one coin each, the value of every gem
// reaching the balance, leaving mid-sale, and the price list.
#include "stall_scene.h"

#include "game/stalls/stall_sell_gems.h"

#include <numeric>

namespace Ostrivale::Game::Testing {
namespace {

TEST(SalePace, BatchSizeAndStepTimeFollowTheGemCount) {
    struct Case {
        int gems, perCoin, batches;
        float step;
    };
    // The step times fit two seconds shared among the batches, held between 1/30 s and 0.1 s. 41
    // batches give 2 / 41 = 1 / 20.5, while 10 batches would give 0.2 and stop at 0.1, and 77
    // would give 1 / 38.5 and stop at 1 / 30.
    const Case cases[] = {{10, 1, 10, 0.1f}, {80, 1, 80, 1.0f / 30.0f}, {81, 2, 41, 1.0f / 20.5f},
                          {100, 2, 50, 1.0f / 25.0f}, {1000, 13, 77, 1.0f / 30.0f}};
    for (const Case& c : cases) {
        const auto pace = StallSellGems::PaceFor(c.gems);
        EXPECT_EQ(pace.gemsPerCoin, c.perCoin) << c.gems;
        EXPECT_EQ(pace.batches, c.batches) << c.gems;
        EXPECT_FLOAT_EQ(pace.iterationTime, c.step) << c.gems;
    }
}

class StallSellGemsTest : public StallScene {
protected:
    // Dereferences the lookup directly, so stall 0 of the scene must carry this component and must
    // not have been destroyed yet.
    StallSellGems& gemStall() { return *stall(0).GetComponent<StallSellGems>(); }

    // Sells the whole backpack and returns the coin requests' values.
    std::vector<double> sellAll() {
        enter(stall(0));
        // The limit of 1200 frames turns a sale that never ends into a failed expectation instead
        // of a hung test.
        for (int i = 0; i < 20 * 60 && gemStall().IsSelling(); ++i) game.RunFrames(1);
        EXPECT_FALSE(gemStall().IsSelling());
        std::vector<double> values;
        // Reads every request recorded so far, so a caller that sells twice must clear
        // coinRequests in between.
        for (const CoinRequest& r : coinRequests) values.push_back(r.value);
        return values;
    }
};

TEST_F(StallSellGemsTest, EightyGemsSellAsEightyCoinsAndEightyOneAsFortyOne) {
    const double r0 = balance->GetRewardForGem(0);
    backpack().AddGems(0, 80);
    auto values = sellAll();
    EXPECT_EQ(values.size(), 80u);
    for (double v : values) EXPECT_DOUBLE_EQ(v, r0);
    EXPECT_EQ(backpack().TotatGems(), 0);

    coinRequests.clear();
    backpack().AddGems(0, 81);
    values = sellAll();
    ASSERT_EQ(values.size(), 41u);
    // 40 coins of two gems cover 80 of the 81 gems, which leaves one gem for the coin checked
    // below.
    for (size_t i = 0; i < 40; ++i) EXPECT_DOUBLE_EQ(values[i], 2.0 * r0);
    EXPECT_DOUBLE_EQ(values.back(), r0);   // the last, partial batch
}

TEST_F(StallSellGemsTest, ASaleIsWorthEveryGemsRewardAndCollectingTheCoinsPaysItAll) {
    backpack().AddGems(0, 2);
    backpack().AddGems(2, 1);
    backpack().AddGems(1, 30);
    const double expected = 2 * balance->GetRewardForGem(0) + balance->GetRewardForGem(2) + 30 * balance->GetRewardForGem(1);
    const double before = coins();
    const double totalBefore = backpack().GemTotalValue();
    sellAll();
    EXPECT_DOUBLE_EQ(requestedValue(), expected);
    // GemTotalValue grows as gems are added and does not fall as they are sold, so its rise still
    // equals the worth of the sale afterwards.
    EXPECT_DOUBLE_EQ(backpack().GemTotalValue() - totalBefore, expected);

    // The hero's coin sensor touches every coin out on the island.
    platform::SceneObject& hero = game.Engine().ActiveScene()->CreateObject("TestHero");
    // Only coins whose IsRun is true are collected, so several rounds with frames between them
    // give the remaining coins time to reach that state.
    for (int round = 0; round < 3; ++round) {
        game.RunFrames(10);
        for (Coin* c : spawner->Coins())
            if (c->IsRun()) bus->Fire(Signals::SignalHeroCollectCoin(c->Object().FindChild("PickUp"), &hero.GetTransform()));
        game.RunFrames(30);
    }
    EXPECT_DOUBLE_EQ(spawner->ValueOnIsland(), 0.0);
    // The balance is the sum of many separate payments, so a small tolerance absorbs rounding.
    EXPECT_NEAR(coins() - before, expected, 1e-9);
}

TEST_F(StallSellGemsTest, LeavingMidSaleKeepsTheUnsoldGemsAndLosesNoValue) {
    const double r1 = balance->GetRewardForGem(1);
    backpack().AddGems(1, 200);   // 3 gems a coin
    enter(stall(0));
    game.RunFrames(20);
    // Must be read before leaving, because leaving brings the pending value down to zero.
    const double pendingBeforeLeaving = gemStall().PendingValue();
    leave(stall(0));
    const int left = backpack().TotatGems();
    EXPECT_GT(left, 0);
    EXPECT_LT(left, 200);
    EXPECT_FALSE(gemStall().IsSelling());
    EXPECT_DOUBLE_EQ(gemStall().PendingValue(), 0.0);
    // Every gem gone from the backpack was thrown as coins, the part of a batch included.
    EXPECT_DOUBLE_EQ(requestedValue(), (200 - left) * r1);
    if (pendingBeforeLeaving > 0.0) {
        // The gems taken for an unfinished batch go out as one last, smaller coin.
        EXPECT_DOUBLE_EQ(coinRequests.back().value, pendingBeforeLeaving);
    }
    EXPECT_FALSE(gemStall().PriceList()->IsShown());

    // Back in: a new sale of what is left, at its own pace.
    coinRequests.clear();
    sellAll();
    EXPECT_EQ(backpack().TotatGems(), 0);
    EXPECT_DOUBLE_EQ(requestedValue(), left * r1);
}

TEST_F(StallSellGemsTest, AnEmptyBackpackGetsThePopupAndTheListOfLevelsCollectedBefore) {
    enter(stall(0));
    // std::to_string writes six decimals, so the recorded entry ends in 1.500000.
    EXPECT_EQ(popups, std::vector<std::string>{"YOU HAVE NO GEMS/" + std::to_string(1.5f)});
    EXPECT_FALSE(gemStall().PriceList()->IsShown()) << "no gem collected on this island yet";
    EXPECT_FALSE(gemStall().IsSelling());
    leave(stall(0));

    // Levels 0 and 2 are sold and level 1 is skipped, so the list must show two rows on the next
    // visit, although the backpack is empty by then.
    backpack().AddGems(0, 3);
    backpack().AddGems(2, 1);
    sellAll();
    leave(stall(0));
    popups.clear();
    enter(stall(0));
    EXPECT_EQ(popups.size(), 1u);
    ASSERT_TRUE(gemStall().PriceList()->IsShown());
    const auto rows = gemStall().PriceList()->Rows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::pair<std::string, std::string>{"IconGemGreen", "5"}));
    EXPECT_EQ(rows[1].second, "20");
    leave(stall(0));
    EXPECT_FALSE(gemStall().PriceList()->IsShown());
    EXPECT_TRUE(gemStall().PriceList()->Rows().empty());
}

TEST_F(StallSellGemsTest, AStallDestroyedMidSalePaysWhatItTookStraightIn) {
    backpack().AddGems(0, 200);
    enter(stall(0));
    game.RunFrames(4);
    // All three figures are taken before the destruction. No thrown coin is collected here, so the
    // balance can rise only by the pending part.
    const double pending = gemStall().PendingValue();
    const double thrown = requestedValue();
    const double before = coins();
    game.Engine().Destroy(stall(0).Object());
    game.RunFrames(1);
    EXPECT_DOUBLE_EQ(coins() - before, pending);
    EXPECT_DOUBLE_EQ(thrown + pending, (200 - backpack().TotatGems()) * balance->GetRewardForGem(0));
}

}  // namespace
}  // namespace Ostrivale::Game::Testing
