// The keeper of a coin lying still looks again when the ground round it changes, though the
// coin has not moved.
#include "coin_scene.h"

#include "game/world/layers.h"
#include "platform/physics/collider.h"

namespace Ostrivale::Game::Testing {
namespace {

class CoinGroundKeeperTest : public CoinScene {};

TEST_F(CoinGroundKeeperTest, GroundThatAppearsOverARestingCoinIsSeenByItsKeeper) {
    spawner->SpawnCoins(startPoint(), {0.0f, -1.0f, 0.0f}, 1, 1.0, 1.0f);
    game.RunFrames(120);   // down and lying still to the bit, not yet asleep
    const auto coins = running();
    ASSERT_EQ(coins.size(), 1u);
    Coin& coin = *coins.front();
    auto* body = coin.GetComponent<platform::RigidBody>();
    ASSERT_FALSE(body->IsSleeping());
    const platform::Vector3 rest = coin.GetTransform().Position();
    game.RunFrames(3);
    ASSERT_EQ(coin.GetTransform().Position(), rest);

    // A slab of ground appears over the coin without touching it. The coin lies as it lay,
    // but its keeper, looking down from above it, now finds the slab's top above its middle.
    platform::SceneObject& slab = game.Engine().ActiveScene()->CreateObject("RaisedGround");
    slab.SetLayer(Layers::Ground);
    slab.GetTransform().SetPosition(rest + platform::Vector3{0.0f, 0.4f, 0.0f});
    slab.AddComponent<platform::BoxCollider>().SetSize({0.5f, 0.2f, 0.5f});
    const float top = rest.y + 0.5f;
    game.RunFrames(30);

    const platform::Vector3 p = coin.GetTransform().Position();
    EXPECT_GT(p.y, top) << "the keeper did not look again";
    EXPECT_LT(p.y, top + 0.3f);
}

}  // namespace
}  // namespace Ostrivale::Game::Testing
