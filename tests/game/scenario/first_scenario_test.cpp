// The shape of every gameplay scenario, on the 3 x 3 test island: the device services are
// fakes, input goes through the platform's input models, and the test reads state,
// signals and log lines back. The hero walks the island's ground by the joystick until the
// island's bounds hold it.
#include "game/ground/ground_manager.h"
#include "game/hero/hero_facade.h"
#include "game/progress/currency_progress.h"
#include "game/services/ads_manager.h"
#include "game/signals/project_signals.h"
#include "platform/console/console.h"
#include "platform/haptics/haptics.h"
#include "platform/input/keys.h"
#include "platform/physics/character_controller.h"

#include "wexmoorly/interfaces/current.h"

#include "game_harness.h"

#include <gtest/gtest.h>

using namespace Ostrivale::Game;
using platform::Vector3;

namespace {

// Advertising that never shows anything and says so.
class NoAds final : public IAdsManager {
public:
    platform::Event<>& OnAdShown() override { return _shown; }
    platform::Event<>& OnAdHidden() override { return _hidden; }
    bool IsAdShowing() const override { return false; }
    bool AllowedToShowInterstitial() const override { return false; }
    bool AllowedToShowRewardVideo() const override { return false; }
    void RequestToShowInterstitial() override { ++requests; }
    void RequestToShownRewardVideo(std::function<void()>) override { ++requests; }
    int requests = 0;

private:
    platform::Event<> _shown, _hidden;
};

}  // namespace

TEST(FirstScenario, OnTheSmallIslandTheConsoleTakesACommandAndTheJoystickWalksUntilTheBoundsHold) {
    ov_test::GameHarness game{ov_test::ThreeByThreeIsland};
    platform::RecordingHaptics haptics;
    NoAds ads;
    game.Override<platform::IHaptics>(haptics);
    game.Override<IAdsManager>(ads);
    game.Signals().Record<SignalSceneReady>();
    game.Boot();
    EXPECT_EQ(game.Signals().Count<SignalSceneReady>(), 1);
    EXPECT_EQ(&game.Get<IAdsManager>(), &ads);
    EXPECT_EQ(game.Get<GroundManager>().Grounds().size(), 9u);

    // The developer console's own button opens it; a typed command and Enter run it.
    const platform::Console& console = *game.Engine().Module<platform::Console>();
    EXPECT_FALSE(console.IsOpen());
    game.Tap("ActivateButton");
    EXPECT_TRUE(console.IsOpen());
    game.TypeText("add.coins 25");
    game.TapKey(platform::Key::Enter);
    EXPECT_EQ(game.Get<StorageData::CurrencyProgressCont>().General().Value(), 25.0);

    HeroFacade* hero = game.Get<Wexmoorly::Interfaces::ICurrent<HeroFacade>>().Current();
    ASSERT_NE(hero, nullptr);
    platform::CharacterController& walker = *hero->GetComponent<platform::CharacterController>();
    game.RunFrames(30);   // it settles on the ground
    const Vector3 start = walker.GetTransform().Position();
    EXPECT_TRUE(walker.IsGrounded());
    game.SetJoystick({1.0f, 0.0f});
    game.RunFrames(600);

    const Vector3 end = walker.GetTransform().Position();
    EXPECT_GT(end.x, 3.0f) << "it walked to the island's east edge";
    EXPECT_LT(end.x, 3.6f) << "the bound beyond the edge holds it on the ground";
    EXPECT_NEAR(end.z, start.z, 0.05f);
    EXPECT_TRUE(walker.IsGrounded());
    EXPECT_TRUE(haptics.Patterns().empty());
    EXPECT_EQ(ads.requests, 0);
    EXPECT_TRUE(game.Log().Contains("loaded"));
}
