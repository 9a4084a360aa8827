// The run's one random source, through the real game: a seed repeats a run.
#include "game/decor/decor_item.h"
#include "platform/runtime/random.h"
#include "platform/scene/scene_object.h"
#include "wexmoorly/utils/scene_container_manager.h"

#include "game_harness.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace Ostrivale::Game;

namespace {

struct BootedRun {
    std::uint64_t seed = 0;
    std::vector<std::string> decor;   // template of each prop, in placing order
};

// Boots the shipped game into its game scene and reads what it placed.
BootedRun boot(std::optional<std::uint64_t> seed) {
    ov_test::GameHarness game;
    game.Seed(seed);
    game.Boot();
    BootedRun run;
    run.seed = game.Engine().ProjectContainer()->Resolve<platform::RandomSource>().Seed();
    auto& decor = Wexmoorly::Utils::SceneContainerManager::Instance(game.Engine()).GetContainer("Decor").Object();
    for (const auto& child : decor.Children())
        if (child->GetComponent<DecorItem>()) run.decor.push_back(child->Name());
    return run;
}

TEST(SeededRun, TheSameSeedGivesTheSameDecorTwice) {
    const BootedRun first = boot(20261229);
    const BootedRun second = boot(20261229);
    EXPECT_EQ(first.seed, 20261229u);
    ASSERT_GT(first.decor.size(), 5u);
    EXPECT_EQ(first.decor, second.decor);
}

TEST(SeededRun, DifferentSeedsPickDifferentDecor) {
    // The first island offers several trees per mark: two seeds agreeing on every pick
    // would mean the picks do not come from the seed.
    EXPECT_NE(boot(1).decor, boot(2).decor);
}

TEST(SeededRun, WithoutASeedTheClockGivesOneAndTheLogNamesIt) {
    platform::LogCapture log;
    const BootedRun run = boot(std::nullopt);
    EXPECT_TRUE(log.Contains("Random seed: " + std::to_string(run.seed) + " ")) << run.seed;
}

}  // namespace
