// The artifact stall: the stall is announced on entry, a sale counts up and then throws
// its value as coins at the pace its value sets.
#include "stall_scene.h"

#include "game/stalls/stall_sell_artifact.h"

namespace Ostrivale::Game::Testing {
namespace {

TEST(ArtifactPayout, CoinsAndPaceFollowTheValueOverTheGemReward) {
    struct Case {
        double value, avg;
        int coins;
        float speed;
    };
    // The ratio of value to average decides. Ratio 0 gives 3 coins at 6 a second, ratio 1 gives 16
    // at 8, and ratio 2 gives 30 at 15, which is also the ceiling for 99 over 5. An average of
    // zero counts as ratio 0.
    const Case cases[] = {{0.0, 5.0, 3, 6.0f}, {5.0, 5.0, 16, 8.0f}, {10.0, 5.0, 30, 15.0f},
                          {99.0, 5.0, 30, 15.0f}, {0.0, 0.0, 3, 6.0f}};
    for (const Case& c : cases) {
        const auto p = StallSellArtifact::PayoutFor(c.value, c.avg);
        EXPECT_EQ(p.coinAmount, c.coins) << c.value << " / " << c.avg;
        EXPECT_FLOAT_EQ(p.speed, c.speed) << c.value << " / " << c.avg;
    }
    EXPECT_FLOAT_EQ(StallSellArtifact::CountUpTime(5.0), 0.5f);
    // The time stops growing at two seconds: 40 and 400 take equally long.
    EXPECT_FLOAT_EQ(StallSellArtifact::CountUpTime(40.0), 2.0f);
    EXPECT_FLOAT_EQ(StallSellArtifact::CountUpTime(400.0), 2.0f);
}

class StallSellArtifactTest : public StallScene {
protected:
    void SetUp() override {
        StallScene::SetUp();
        // The unlock is written to the record and the game restarted, so that the stall is built
        // open from the save.
        record(100).Unlock();
        restart();
    }
};

TEST_F(StallSellArtifactTest, EnteringAnnouncesTheStallWhateverTheHeroCarries) {
    enter(stall(100));
    EXPECT_EQ(artifactStallEntries, std::vector<int>{100});
    game.RunFrames(180);
    EXPECT_TRUE(coinRequests.empty()) << "no sale followed";
}

TEST_F(StallSellArtifactTest, ASaleWorthOneGemThrowsSixteenCoinsAtEightASecondAfterItsCountUp) {
    const double value = balance->GetAvgRewardForGem();
    const double soldAt = game.Engine().GetTime().time;
    bus->Fire(Signals::SignalArtifactHasSold(value, 101));   // another stall's sale
    bus->Fire(Signals::SignalArtifactHasSold(value, 100));
    // Long enough for the slowest case: at most 2 s of count-up, then 15 waits of an eighth of a
    // second plus up to a frame each, about 4.1 s in all.
    game.RunFrames(5 * 60);
    ASSERT_EQ(coinRequests.size(), 16u);
    for (const CoinRequest& r : coinRequests) EXPECT_DOUBLE_EQ(r.value, value / 16.0);
    const double countUp = StallSellArtifact::CountUpTime(value);
    EXPECT_NEAR(coinRequests.front().time - soldAt, countUp, 2.0 / 60.0);
    // 8 a second: each wait is an eighth of a second, ended on the first frame after it.
    for (size_t i = 1; i < coinRequests.size(); ++i) {
        const double gap = coinRequests[i].time - coinRequests[i - 1].time;
        EXPECT_GE(gap, 1.0 / 8.0 - 1e-6);
        EXPECT_LT(gap, 1.0 / 8.0 + 1.0 / 60.0 + 1e-6);
    }
}

TEST_F(StallSellArtifactTest, SalesRunSideBySide) {
    bus->Fire(Signals::SignalArtifactHasSold(0.0, 100));
    game.RunFrames(10);
    // Three coins at 6 a second need two waits, 20 frames, so the first sale is still running when
    // this one starts after 10. The first is worth nothing, so the whole sum of 100 comes from the
    // second.
    bus->Fire(Signals::SignalArtifactHasSold(100.0, 100));
    game.RunFrames(6 * 60);
    EXPECT_EQ(coinRequests.size(), 3u + 30u);
    EXPECT_DOUBLE_EQ(requestedValue(), 100.0);
}

}  // namespace
}  // namespace Ostrivale::Game::Testing
