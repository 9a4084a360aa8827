// The real game, headless, with its hero on the first island: the gem box the hero comes
// near gets its gems, the one it steps on is taken and keeps them.
#include "game/boosters/gem_box_manager.h"
#include "game/hero/hero_facade.h"
#include "game/treasures/gem_manager.h"
#include "game_harness.h"
#include "platform/scene/transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Ostrivale::Game {
namespace {

// Moves the hero by setting its position, then steps the game, because the burial and the taking
// happen as frames run and not in the move itself. The stages build on each other: come near, step
// on, go back to the start.
TEST(GemScenario, ANearBoxGetsItsGemsAndAReachedOneKeepsThem) {
    ov_test::GameHarness game;
    game.Boot();
    game.RunSeconds(0.5f);
    auto& boxes = game.Get<Boosters::GemBoxManager>();
    auto& gems = game.Get<GemManager>();
    HeroFacade* hero = game.Get<Wexmoorly::Interfaces::ICurrent<HeroFacade>>().Current();
    ASSERT_NE(hero, nullptr);
    const platform::Vector3 start = hero->Position();
    Cell box{};
    float nearest = std::numeric_limits<float>::max();
    for (const Cell& c : boxes.GemBoxPositions()) {
        // A cell's y is the world's z, and height plays no part in the distance.
        const float d = std::hypot(c.x - start.x, c.y - start.z);
        if (d < nearest) nearest = d, box = c;
    }
    // With no box in the list the distance keeps its starting maximum, and the test ends here
    // before the default cell is used.
    ASSERT_LT(nearest, std::numeric_limits<float>::max());

    // At 1.5 units along x the hero is near enough for the burial, while the box itself is still
    // there afterwards.
    hero->GetTransform().SetPosition({box.x + 1.5f, start.y, static_cast<float>(box.y)});
    game.RunSeconds(0.2f);
    // A copy, so its size still tells the count before the box was taken.
    const auto buried = gems.SpawnedGemsAt(box);
    ASSERT_GE(buried.size(), 6u);
    ASSERT_LE(buried.size(), 8u);
    for (Gem* gem : buried) {
        const float y = gem->GetTransform().Position().y;
        EXPECT_TRUE(std::fabs(y + 0.85f) < 1e-3f || std::fabs(y + 0.59f) < 1e-3f) << y;
        EXPECT_EQ(gem->State(), Gem::GemState::UnderGround);
    }
    EXPECT_TRUE(boxes.IsGemInPos(box));

    hero->GetTransform().SetPosition({static_cast<float>(box.x), start.y, static_cast<float>(box.y)});
    game.RunSeconds(0.2f);
    EXPECT_FALSE(boxes.IsGemInPos(box)) << "stepped on: the box is taken";
    hero->GetTransform().SetPosition(start + platform::Vector3(0, 0, 0));
    game.RunSeconds(0.5f);
    EXPECT_EQ(gems.SpawnedGemsAt(box).size(), buried.size()) << "a reached box keeps its gems";
}

}  // namespace
}  // namespace Ostrivale::Game
