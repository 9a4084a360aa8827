// A coin that rolls to the bottom of a narrow pit dug as deep as the ground goes, too steep
// for the hero to walk down: the hero walks up to the pit and takes it from the rim.
#include "island_walk.h"

#include "game/coins/coin.h"
#include "game/coins/coin_spawner.h"
#include "game/ground/ground_manager.h"
#include "game/signals/scene_signals.h"
#include "platform/scene/scene_object.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

using namespace Ostrivale::Game;

namespace economy_scenario {
namespace {

struct CoinInPit : ::testing::Test, IslandWalk {
    // Digs the ground round `at` down to the ground's full depth, a little deeper each frame,
    // as the shovel would.
    void digPit(Vector2 at, float radius) {
        std::vector<platform::Weak<platform::SceneObject>> cells;
        for (const auto& g : game.Get<GroundManager>().Grounds())
            if (g && std::abs(g->CellPosition().x - at.x) <= 1.5f && std::abs(g->CellPosition().y - at.y) <= 1.5f)
                cells.emplace_back(&g->Object());
        auto& bus = game.Get<platform::SignalBus>();
        for (int i = 0; i < 80; ++i) {
            bus.Fire(Signals::SignalTryDigging(Vector3(at.x, -0.02f * static_cast<float>(i), at.y), radius, 1.0f, 1.0f, cells));
            game.RunFrames(1);
        }
        game.RunFrames(10);
    }
};

TEST_F(CoinInPit, ACoinAtTheBottomOfAFullDepthPitIsTakenFromItsRim) {
    BootFrom([](Ostrivale::Game::StorageData::PlayerProgress&) {});
    const Vector2 pit{3.5f, 6.5f};
    digPit(pit, 0.35f);
    game.Get<CoinSpawner>().SpawnCoins(Vector3(pit.x, 0.5f, pit.y), {0.0f, -1.0f, 0.0f}, 1, 5.0, 0.5f);
    game.RunSeconds(2.0f);
    const std::vector<Coin*> lying = LyingCoins();
    ASSERT_EQ(lying.size(), 1u);
    EXPECT_LT(lying[0]->GetTransform().Position().y, -0.6f) << "the coin lies deep in the pit";
    const double before = Coins();
    ASSERT_TRUE(WalkTo(ClearOfStalls, 4.0f));
    ASSERT_TRUE(CollectTheCoins(20.0f)) << "the coin in the pit was not reached";
    EXPECT_DOUBLE_EQ(Coins(), before + 5.0);
}

}  // namespace
}  // namespace economy_scenario
