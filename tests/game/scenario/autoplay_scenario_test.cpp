// The autoplay player on the 3 x 3 test island: it digs the gem box out, sells, enters the
// finish point and answers yes, through the stick and taps alone; and the primitives it
// shares with the scenario tests.
#include "autoplay/player.h"
#include "game/hero/hero_facade.h"
#include "game/progress/currency_progress.h"
#include "game/progress/island_progress.h"
#include "game/signals/project_signals.h"
#include "wexmoorly/interfaces/current.h"

#include "game_harness.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Ostrivale::Game;

namespace {

// Runs the player before every frame until it is done, at most `seconds` of game time.
void play(ov_test::GameHarness& game, autoplay::Player& player, float seconds) {
    game.RunUntil(
        [&] {
            player.BeforeFrame(ov_test::GameHarness::kFrame);
            return player.Done();
        },
        seconds);
}

}  // namespace

TEST(AutoplayScenario, PlaysTheSmallIslandToItsFinishAndSavesOnEveryPause) {
    ov_test::GameHarness game{ov_test::ThreeByThreeIsland};
    game.Signals().Record<Signals::SignalRequestToLoadNextIsland>();
    game.Boot();
    autoplay::PlayerOptions options;
    options.pauseEverySeconds = 5.0f;
    options.watchdogSeconds = 60.0f;
    autoplay::Player player(game.Engine(), options);
    play(game, player, 600.0f);

    ASSERT_TRUE(player.Done()) << "still playing after ten game-minutes: " << player.Intent();
    EXPECT_FALSE(player.Failed()) << player.Failure();
    EXPECT_EQ(game.Signals().Count<Signals::SignalRequestToLoadNextIsland>(), 1);
    ASSERT_EQ(player.Islands().size(), 1u);
    const autoplay::IslandSummary& island = player.Islands().front();
    EXPECT_EQ(island.island, 0);
    EXPECT_GT(island.coins, 0.0) << "it sold what it dug before it left";
    EXPECT_GE(player.Pauses(), 1);
    EXPECT_TRUE(std::filesystem::exists(game.SaveDir() / "player_progress_v1")) << "a pause saved";
    EXPECT_TRUE(game.Engine().GetApplication().QuitRequested()) << "it quit after the last island";
}

TEST(AutoplayScenario, WalkToTakesTheHeroThereByTheStick) {
    ov_test::GameHarness game;
    game.Boot();
    HeroFacade* hero = game.Get<Wexmoorly::Interfaces::ICurrent<HeroFacade>>().Current();
    ASSERT_NE(hero, nullptr);
    const platform::Vector3 start = hero->Position();
    // North, clear of the upgrade stall beside the start, whose window would take the stick.
    const platform::Vector3 there = start + platform::Vector3(0.5f, 0.0f, 4.0f);
    ASSERT_TRUE(game.WalkTo(there, 10.0f, 0.3f));
    EXPECT_LT(std::hypot(hero->Position().x - there.x, hero->Position().z - there.z), 0.3f);
    game.RunSeconds(0.5f);
    EXPECT_LT(std::hypot(hero->Position().x - there.x, hero->Position().z - there.z), 0.5f) << "the stick was let go";
}
