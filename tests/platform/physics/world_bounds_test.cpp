// The bounds test a query can be left out by: it meets every collider the query could hit.
#include "physics_fixture.h"

#include <string>
#include <vector>

using namespace physics_test;

namespace {

constexpr int Ground = 3;
constexpr int Other = 5;

struct Bounds final : PhysicsFixture {
    void TestBody() override {}

    Bounds() {
        meshGround(GridMesh(4, 4.0f)).Object().SetLayer(Ground);                               // x, z in [-2, 2]
        box("stone", Vector3(5.0f, 0.5f, 0.0f), Vector3(1.0f)).Object().SetLayer(Ground);       // x in [4.5, 5.5]
        box("pebble", Vector3(-5.0f, 0.5f, 0.0f), Vector3(1.0f)).Object().SetLayer(Other);      // another layer
        box("mist", Vector3(0.0f, 0.5f, 5.0f), Vector3(1.0f), true).Object().SetLayer(Ground);  // a trigger
        RigidBody& rock = ball("rock", Vector3(0.0f, 3.0f, -5.0f), 0.5f);                      // a body's part
        rock.Object().SetLayer(Ground);
        rock.SetKinematic(true);
        physics.SyncTransforms();
    }

    bool meets(const Vector3& at) {
        // A thin upright line, as a coin's keeper looks along.
        return physics.AnyBoundsMeet(at - Vector3(0.001f, 0.5f, 0.001f), at + Vector3(0.001f, 0.5f, 0.001f), LayerBit(Ground));
    }
};

TEST(WorldBoundsTest, ALineMeetsTheBoundsOfWhatARayAlongItCouldHit) {
    struct Case {
        std::string what;
        Vector3 at;
        bool meets;
    };
    const std::vector<Case> cases = {
        {"through the ground", Vector3(1.0f, 0.0f, 1.0f), true},
        {"just over the ground", Vector3(1.0f, 0.6f, 1.0f), false},
        {"beside the ground", Vector3(2.5f, 0.0f, 0.0f), false},
        {"through the stone", Vector3(5.0f, 0.5f, 0.0f), true},
        {"through a collider on another layer", Vector3(-5.0f, 0.5f, 0.0f), false},
        {"through a trigger", Vector3(0.0f, 0.5f, 5.0f), false},
        {"through a body's part", Vector3(0.0f, 3.0f, -5.0f), true},
    };
    Bounds b;
    for (const Case& c : cases) {
        EXPECT_EQ(b.meets(c.at), c.meets) << c.what;
        if (!c.meets) {
            const Vector3 from = c.at + Vector3(0.0f, 0.5f, 0.0f);
            EXPECT_FALSE(b.physics.Raycast(from, Vector3(0.0f, -1.0f, 0.0f), 1.0f, LayerBit(Ground))) << c.what;
        }
    }
}

}  // namespace
