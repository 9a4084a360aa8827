// The real hero on the first island digs a hole to the ground's depth where it stands,
// then puts the shovel away and walks out of it onto the island.
#include "game/hero/hero_facade.h"
#include "platform/physics/character_controller.h"
#include "wexmoorly/interfaces/current.h"

#include "game_harness.h"

#include <gtest/gtest.h>

using namespace Ostrivale::Game;

TEST(ClimbOut, TheHeroWalksOutOfTheHoleItDug) {
    ov_test::GameHarness game;
    game.Boot();
    game.RunSeconds(0.5f);
    HeroFacade* hero = game.Get<Wexmoorly::Interfaces::ICurrent<HeroFacade>>().Current();
    ASSERT_NE(hero, nullptr);
    const float ground = hero->Position().y;
    // Round the start on small steps with the shovel out, so the hole has a wall all round.
    game.Tap("Digging");
    const platform::Vector2 round[] = {{0.3f, 0.0f}, {0.0f, 0.3f}, {-0.3f, 0.0f}, {0.0f, -0.3f}};
    for (int i = 0; i < 40; ++i) {
        game.SetJoystick(round[i % 4]);
        game.RunSeconds(0.5f);
    }
    ASSERT_LT(hero->Position().y, ground - 0.9f) << "the hole goes down to the ground's depth";

    game.Tap("Detector");
    game.SetJoystick({-1.0f, 0.0f});
    game.RunSeconds(2.0f);
    EXPECT_GT(hero->Position().y, ground - 0.1f) << "out on the island again";
    EXPECT_TRUE(hero->GetComponent<platform::CharacterController>()->IsGrounded());
}
