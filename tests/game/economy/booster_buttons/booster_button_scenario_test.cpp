// The real game, headless, on the first default island: after the first minute a booster
// button goes under the gem box the hero steps on, the hero's own shovel digs it out, its
// pop-up shows and a tap on it launches the booster.
#include "game/boosters/booster_button.h"
#include "game/boosters/booster_button_spawner.h"
#include "game/boosters/booster_manager.h"
#include "game/boosters/gem_box_manager.h"
#include "game/hero/hero_facade.h"
#include "game/treasures/treasure_position_manager.h"
#include "game_harness.h"
#include "platform/camera/camera.h"
#include "platform/scene/scene_object.h"
#include "wexmoorly/interfaces/current.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Ostrivale::Game {
namespace {

using Boosters::BoosterButton;
using State = BoosterButton::State;

// World-space interface turned as the main camera is, to within a small angle.
bool facesTheCamera(ov_test::GameHarness& game, const platform::Transform& t) {
    const platform::Camera* camera = platform::Camera::Main(game.Engine());
    if (!camera) return false;
    return std::fabs(glm::dot(t.Rotation(), camera->GetTransform().Rotation())) > 0.9999f;
}

TEST(BoosterButtonScenario, AButtonUnderAReachedGemBoxIsDugOutByTheHerosShovelAndATapOnItsPopupLaunchesIt) {
    ov_test::GameHarness game;
    game.Boot();
    auto& spawner = game.Get<Boosters::BoosterButtonSpawner>();
    auto& boxes = game.Get<Boosters::GemBoxManager>();
    HeroFacade* hero = game.Get<Wexmoorly::Interfaces::ICurrent<HeroFacade>>().Current();
    ASSERT_NE(hero, nullptr);

    // The shipped configs offer their kinds after a minute; nothing is buried before a gem
    // box is reached.
    game.RunSeconds(61.0f);
    ASSERT_FALSE(spawner.Queue().empty());
    EXPECT_TRUE(spawner.SpawnedButtons().empty());

    // The nearest gem box that is not a treasure's cell.
    const std::vector<Cell> treasures = game.Get<TreasurePositionManager>().TreasureCells();
    const platform::Vector3 start = hero->Position();
    Cell box{};
    float nearest = std::numeric_limits<float>::max();
    for (const Cell& c : boxes.GemBoxPositions()) {
        if (std::find(treasures.begin(), treasures.end(), c) != treasures.end()) continue;
        const float d = std::hypot(c.x - start.x, c.y - start.z);
        if (d < nearest) nearest = d, box = c;
    }
    ASSERT_LT(nearest, std::numeric_limits<float>::max());
    hero->GetTransform().SetPosition({static_cast<float>(box.x), start.y, static_cast<float>(box.y)});
    game.RunSeconds(0.2f);
    const auto buried = spawner.SpawnedButtons();
    ASSERT_EQ(buried.size(), 1u);
    EXPECT_EQ(buried.front().first, box);
    BoosterButton& button = *buried.front().second;
    const Boosters::BoosterTag tag = button.GetBoosterTag();
    EXPECT_EQ(button.CurrentState(), State::UnderGround);
    game.RunSeconds(1.0f);
    EXPECT_EQ(button.CurrentState(), State::UnderGround) << "standing on it digs nothing";

    // The hero digs where it stands until the button is out.
    game.Tap("Digging");
    int barFrames = 0;
    std::vector<State> states{button.CurrentState()};
    for (int frame = 0; frame < 60 * 60 && button.CurrentState() != State::DugOut; ++frame) {
        game.RunFrames(1);
        if (states.back() != button.CurrentState()) states.push_back(button.CurrentState());
        // Shown during a frame's updates, it turns from the next frame on.
        if (button._diggingProgressBar->IsVisible() && ++barFrames == 2) {
            EXPECT_TRUE(facesTheCamera(game, button._diggingProgressBar->GetTransform())) << "the bar reads straight on";
        }
    }
    ASSERT_EQ(states, (std::vector<State>{State::UnderGround, State::StartToDig, State::DugOut}));
    EXPECT_GE(barFrames, 2);
    EXPECT_FALSE(button._diggingProgressBar->IsVisible());
    EXPECT_TRUE(button.IsSpinning());

    // The pop-up shows at the routine's next look, 0.2 s on.
    EXPECT_FALSE(button._popup->IsShown());
    game.RunSeconds(0.25f);
    ASSERT_TRUE(button._popup->IsShown());
    EXPECT_TRUE(facesTheCamera(game, button._popup->GetTransform())) << "however the button has turned";
    game.Tap("Free");
    EXPECT_EQ(button.CurrentState(), State::InPool);
    EXPECT_FALSE(button.IsSpawned());
    EXPECT_TRUE(game.Get<Boosters::BoosterManager>().IsBoosterLaunched(tag));
}

}  // namespace
}  // namespace Ostrivale::Game
