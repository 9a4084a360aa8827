// The shape of every gameplay scenario, on the 3 x 3 test island: the device services are
// fakes, input goes through the platform's input models, and the test reads state,
// signals and log lines back. Until the hero walks the island, a stand-in walker on the
// hero's start cell takes the joystick; the island's ground and bounds are the game's.
#include "game/ground/ground_manager.h"
#include "game/services/ads_manager.h"
#include "game/signals/project_signals.h"
#include "platform/haptics/haptics.h"
#include "platform/input/virtual_joystick.h"
#include "platform/physics/character_controller.h"
#include "platform/ui/ui_builder.h"
#include "wexmoorly/ui/ov_custom_button.h"

#include "game_harness.h"

#include <gtest/gtest.h>

using namespace Ostrivale::Game;
using platform::Vector2;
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

// Walks its object by the joystick's amount once the start button was clicked.
class StandInWalker final : public platform::Component, public platform::CharacterInput {
public:
    void Set(platform::VirtualJoystick& stick) { _stick = platform::Weak<platform::VirtualJoystick>(&stick); }
    bool walking = false;
    float GetHorizontalMovementInput() override { return walking && _stick ? _stick->Amount().x : 0.0f; }
    float GetVerticalMovementInput() override { return walking && _stick ? _stick->Amount().y : 0.0f; }
    bool IsJumpKeyPressed() override { return false; }

private:
    platform::Weak<platform::VirtualJoystick> _stick;
};

struct StandIn {
    StandInWalker* walker = nullptr;
    platform::CharacterController* body = nullptr;
};

// A screen canvas with the start button and the joystick, and the walker on cell (2, 2).
StandIn placeStandIn(platform::Scene& scene) {
    namespace ui = platform::ui;
    platform::SceneObject& canvas = ui::CreateCanvas(scene, "TestStand");
    platform::SceneObject& button = ui::CreateElement(canvas, "StartWalkButton", ui::RectSpec::At({0.5f, 0.5f}, {}, {200, 80}));
    ui::AddImage(button, "button");
    auto& click = button.AddComponent<Wexmoorly::UI::OVCustomButton>();
    auto& stick = ui::CreateElement(canvas, "Joystick", ui::RectSpec::At({0.2f, 0.2f}, {}, {200, 200}))
                      .AddComponent<platform::VirtualJoystick>();

    platform::SceneObject& walkerObject = scene.CreateObject("StandInWalker");
    walkerObject.GetTransform().SetPosition(Vector3{2.0f, 0.5f, 2.0f});
    StandIn standIn;
    standIn.walker = &walkerObject.AddComponent<StandInWalker>();
    standIn.walker->Set(stick);
    standIn.body = &walkerObject.AddComponent<platform::CharacterController>();
    standIn.body->SetCapsule(0.3f, 1.2f);
    standIn.body->SetInput(standIn.walker);
    click.OnClick.SubscribeForever([w = platform::Weak<StandInWalker>(standIn.walker)] {
        if (w) w->walking = true;
    });
    return standIn;
}

}  // namespace

TEST(FirstScenario, OnTheSmallIslandAWalkerStartedByAButtonWalksEastUntilTheBoundsHoldIt) {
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

    const StandIn standIn = placeStandIn(*game.Engine().ActiveScene());
    game.RunFrames(30);   // it settles on the ground and stands still
    const Vector3 start = standIn.body->GetTransform().Position();
    EXPECT_TRUE(standIn.body->IsGrounded());

    game.SetJoystick({1.0f, 0.0f});
    game.RunFrames(60);
    EXPECT_NEAR(standIn.body->GetTransform().Position().x, start.x, 1e-4f) << "it walked before the button was tapped";
    game.Tap("StartWalkButton");
    game.RunFrames(600);

    const Vector3 end = standIn.body->GetTransform().Position();
    EXPECT_GT(end.x, 3.0f) << "it walked to the island's east edge";
    EXPECT_LT(end.x, 3.6f) << "the bound beyond the edge holds it on the ground";
    EXPECT_NEAR(end.z, start.z, 0.05f);
    EXPECT_TRUE(standIn.body->IsGrounded());
    EXPECT_TRUE(haptics.Patterns().empty());
    EXPECT_EQ(ads.requests, 0);
    EXPECT_TRUE(game.Log().Contains("loaded"));
}
