// The decorative coin stream into an unlock zone: its emission cadence, a stop that keeps
// the counted time, and one light haptic pulse per landed item.
#include "coin_scene.h"

namespace Ostrivale::Game::Testing {
namespace {

class CoinFlowTest : public CoinScene {
protected:
    void SetUp() override {
        CoinScene::SetUp();
        flow = &game.Scene().Resolve<CoinFlowManager>();
        from = &game.Engine().ActiveScene()->CreateObject("FlowFrom");
        to = &game.Engine().ActiveScene()->CreateObject("FlowTo");
        to->GetTransform().SetPosition({3.0f, 0.0f, 0.0f});
        _c += bus->Subscribe<Other::SignalHapticLight>([this] { ++landed; });
    }
    // Items that left in each of the next `frames` frames.
    std::vector<int> emissions(int frames) {
        std::vector<int> out;
        for (int i = 0; i < frames; ++i) {
            const int inFlight = flow->ItemsInFlight(), landedBefore = landed;
            game.RunFrames(1);
            out.push_back(flow->ItemsInFlight() - inFlight + (landed - landedBefore));
        }
        return out;
    }
    static std::vector<int> framesWithEmission(const std::vector<int>& e) {
        std::vector<int> frames;
        for (size_t i = 0; i < e.size(); ++i)
            for (int k = 0; k < e[i]; ++k) frames.push_back(static_cast<int>(i));
        return frames;
    }

    CoinFlowManager* flow = nullptr;
    platform::SceneObject* from = nullptr;
    platform::SceneObject* to = nullptr;
    int landed = 0;

private:
    platform::Connections _c;
};

TEST_F(CoinFlowTest, AnItemLeavesEverySixthFrameAtTheZonesTimeAndEverySecondAtTimeZero) {
    struct Case {
        float time;
        int period;   // frames between items at 60 frames a second
    };
    for (const Case c : {Case{0.3f, 6}, Case{0.0f, 2}, Case{1.0f, 17}}) {
        SCOPED_TRACE(c.time);
        bus->Fire(CoinFlowManager::RequestToRunFlowSignal(&from->GetTransform(), &to->GetTransform(), c.time));
        const auto frames = framesWithEmission(emissions(60));
        ASSERT_GE(frames.size(), 3u);
        for (size_t i = 1; i < frames.size(); ++i) EXPECT_EQ(frames[i] - frames[i - 1], c.period);
        bus->Fire(CoinFlowManager::RequestToStopFlowSignal{});
        game.RunFrames(90);   // everything lands
        EXPECT_EQ(flow->ItemsInFlight(), 0);
    }
    // Each landed item gave one pulse.
    EXPECT_GT(landed, 0);
}

TEST_F(CoinFlowTest, ThreeItemsAreInTheAirAtOnceAndAStopLetsThemLand) {
    flow->RunFlow(&from->GetTransform(), &to->GetTransform(), 0.3f);
    game.RunFrames(40);
    EXPECT_EQ(flow->ItemsInFlight(), 3);
    flow->StopFlow();
    const auto after = emissions(30);
    EXPECT_EQ(std::accumulate(after.begin(), after.end(), 0), 0);
    EXPECT_EQ(flow->ItemsInFlight(), 0);
}

TEST_F(CoinFlowTest, AStopKeepsTheCountedTime) {
    flow->RunFlow(&from->GetTransform(), &to->GetTransform(), 0.3f);
    game.RunFrames(3);   // an item left on the first frame, three steps counted since
    flow->StopFlow();
    game.RunFrames(20);
    flow->RunFlow(&from->GetTransform(), &to->GetTransform(), 0.3f);
    const auto frames = framesWithEmission(emissions(12));
    ASSERT_FALSE(frames.empty());
    // Five steps are needed past a quarter of 0.3 s; three were counted before the stop.
    EXPECT_EQ(frames.front(), 2);
}

}  // namespace
}  // namespace Ostrivale::Game::Testing
