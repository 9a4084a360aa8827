// The world looks again only at colliders whose transform or layer changed since its last step;
// these are the changes that must still reach it, however they come about.
#include "physics_fixture.h"

#include <functional>
#include <optional>

using namespace physics_test;

namespace {

using ColliderSyncTest = PhysicsFixture;
const Vector3 Down(0.0f, -1.0f, 0.0f);

// The x of the collider a ray straight down at x finds, scanning whole metres.
std::optional<float> foundAt(PhysicsWorld& physics, const Collider& wanted) {
    for (int x = -20; x <= 20; ++x)
        if (auto hit = physics.Raycast(Vector3(static_cast<float>(x), 10.0f, 0.0f), Down))
            if (hit->collider == &wanted) return static_cast<float>(x);
    return std::nullopt;
}

}  // namespace

TEST_F(ColliderSyncTest, EveryWayOfMovingAStillColliderPlacesItAnew) {
    struct Case {
        const char* name;
        std::function<void(SceneObject& island, SceneObject& part, BoxCollider& crate, SceneObject& elsewhere)> change;
        std::optional<float> expected;
    };
    const Case cases[] = {
        {"its parent moved, then (unread) the grandparent",
         [](SceneObject& island, SceneObject& part, BoxCollider&, SceneObject&) {
             part.GetTransform().SetLocalPosition(Vector3(2.0f, 0.0f, 0.0f));
             island.GetTransform().SetPosition(Vector3(5.0f, 0.0f, 0.0f));
         },
         7.0f},
        {"moved, read by other code, then an ancestor moved",
         [](SceneObject& island, SceneObject&, BoxCollider& crate, SceneObject&) {
             crate.GetTransform().SetLocalPosition(Vector3(1.0f, 0.0f, 0.0f));
             (void)crate.GetTransform().Position();
             island.GetTransform().SetPosition(Vector3(-4.0f, 0.0f, 0.0f));
         },
         -3.0f},
        {"an ancestor moved, the collider read, then the ancestor moved back and on",
         [](SceneObject& island, SceneObject&, BoxCollider& crate, SceneObject&) {
             island.GetTransform().SetPosition(Vector3(9.0f, 0.0f, 0.0f));
             (void)crate.GetTransform().LossyScale();
             island.GetTransform().SetPosition(Vector3(3.0f, 0.0f, 0.0f));
         },
         3.0f},
        {"reparented under a moved object, keeping its local place",
         [](SceneObject&, SceneObject&, BoxCollider& crate, SceneObject& elsewhere) {
             crate.Object().SetParent(&elsewhere, false);
         },
         -6.0f},
        {"reparented keeping its world place, then its new parent moved",
         [](SceneObject&, SceneObject&, BoxCollider& crate, SceneObject& elsewhere) {
             crate.Object().SetParent(&elsewhere, true);
             elsewhere.GetTransform().SetPosition(Vector3(-10.0f, 0.0f, 0.0f));
         },
         -4.0f},
        {"moved while switched off, then switched on",
         [](SceneObject&, SceneObject&, BoxCollider& crate, SceneObject&) {
             crate.SetEnabled(false);
             crate.GetTransform().SetPosition(Vector3(12.0f, 0.0f, 0.0f));
             crate.SetEnabled(true);
         },
         12.0f},
        {"moved, then its object switched off and on in the same frame",
         [](SceneObject&, SceneObject&, BoxCollider& crate, SceneObject&) {
             crate.GetTransform().SetPosition(Vector3(-12.0f, 0.0f, 0.0f));
             crate.Object().SetActive(false);
             crate.Object().SetActive(true);
         },
         -12.0f},
        {"moved, then switched off",
         [](SceneObject&, SceneObject&, BoxCollider& crate, SceneObject&) {
             crate.GetTransform().SetPosition(Vector3(8.0f, 0.0f, 0.0f));
             crate.SetEnabled(false);
         },
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject& island = object(std::string("island ") + c.name);
        SceneObject& part = island.CreateChild("part");
        auto& crate = part.CreateChild("crate").AddComponent<BoxCollider>();
        SceneObject& elsewhere = object("elsewhere", Vector3(-6.0f, 0.0f, 0.0f));
        steps(2);
        ASSERT_EQ(foundAt(physics, crate), 0.0f);

        c.change(island, part, crate, elsewhere);
        steps(1);
        EXPECT_EQ(foundAt(physics, crate), c.expected);
        // Still right a step later, when nothing changed any more.
        steps(1);
        EXPECT_EQ(foundAt(physics, crate), c.expected);

        engine.DestroyImmediate(island);
        engine.DestroyImmediate(elsewhere);
    }
}

// A floor's layer changed to one the ball's does not collide with lets the ball fall, however
// long the floor stood still; changed back, the floor holds again.
TEST_F(ColliderSyncTest, ALayerChangeOfAStillFloorReachesWhatRestsOnIt) {
    physics.SetLayersCollide(3, 0, false);
    auto& floor = box("floor", Vector3(0.0f, -0.5f, 0.0f), Vector3(10.0f, 1.0f, 10.0f));
    RigidBody& ball1 = ball("ball", Vector3(0.0f, 1.0f, 0.0f));
    steps(120);
    ASSERT_NEAR(ball1.GetTransform().Position().y, 0.25f, 0.03f);

    floor.Object().SetLayer(3);
    steps(60);
    EXPECT_LT(ball1.GetTransform().Position().y, -2.0f);

    floor.Object().SetLayer(0);
    RigidBody& ball2 = ball("second", Vector3(2.0f, 1.0f, 0.0f));
    steps(120);
    EXPECT_NEAR(ball2.GetTransform().Position().y, 0.25f, 0.03f);
}

// What a trigger's handlers do inside the step (move a still collider, make a new one and
// move it, destroy one they just moved) is seen by the next step and the queries after it.
TEST_F(ColliderSyncTest, CollidersMovedOrMadeInsideATriggerHandlerAreSeenNext) {
    auto& zone = box("zone", Vector3(0.0f), Vector3(2.0f), true);
    auto& gate = box("gate", Vector3(-15.0f, 0.0f, 5.0f), Vector3(1.0f));
    auto& doomed = box("doomed", Vector3(15.0f, 0.0f, 5.0f), Vector3(1.0f));
    auto& shelf = box("shelf", Vector3(10.0f, 0.5f, 0.0f), Vector3(2.0f, 1.0f, 2.0f));
    RigidBody& resting = ball("resting", Vector3(10.0f, 1.5f, 0.0f));
    RigidBody& mover = ball("mover", Vector3(5.0f, 0.0f, 0.0f));
    mover.SetKinematic(true);
    BoxCollider* made = nullptr;
    int entered = 0;
    Connections connections;
    connections += zone.TriggerEntered.Subscribe([&](Collider&) {
        ++entered;
        gate.GetTransform().SetPosition(Vector3(4.0f, 0.0f, 0.0f));
        shelf.GetTransform().SetPosition(Vector3(10.0f, -20.0f, 0.0f));   // what rests on it must fall
        made = &object("made").AddComponent<BoxCollider>();
        made->GetTransform().SetPosition(Vector3(-9.0f, 0.0f, 0.0f));
        doomed.GetTransform().SetPosition(Vector3(-1.0f, 0.0f, 0.0f));
        engine.Destroy(doomed.Object());
    });
    steps(60);
    ASSERT_NEAR(resting.GetTransform().Position().y, 1.25f, 0.03f);
    mover.GetTransform().SetPosition(Vector3(0.5f, 0.0f, 0.0f));
    steps(2);
    ASSERT_EQ(entered, 1);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(foundAt(physics, gate), 4.0f);
    EXPECT_EQ(foundAt(physics, *made), -9.0f);
    EXPECT_FALSE(physics.Raycast(Vector3(-1.0f, 10.0f, 0.0f), Down, 20.0f)) << "the destroyed one";
    steps(60);
    EXPECT_LT(resting.GetTransform().Position().y, -2.0f);
}

// The step numbers islands among only what may move. Bodies placed among many resting colliders,
// some made and some removed between them (which reorders the world's list), must still settle
// as Bullet settles them: a stack as one island, asleep together and woken together, a lone ball
// as an island of its own.
TEST_F(ColliderSyncTest, BodiesAmongManyRestingCollidersSleepAndWakeByIsland) {
    std::vector<SceneObject*> early;
    for (int i = 0; i < 20; ++i) early.push_back(&box("early", Vector3(100.0f + 3.0f * i, 0.0f, 0.0f), Vector3(1.0f)).Object());
    box("floor", Vector3(0.0f, -0.5f, 0.0f), Vector3(20.0f, 1.0f, 20.0f));
    SceneObject& lower = object("lower", Vector3(0.0f, 0.5f, 0.0f));
    lower.AddComponent<BoxCollider>();
    RigidBody& lowerBody = lower.AddComponent<RigidBody>();
    for (int i = 0; i < 10; ++i) box("between", Vector3(-100.0f - 3.0f * i, 0.0f, 0.0f), Vector3(1.0f));
    RigidBody& lone = ball("lone", Vector3(5.0f, 0.25f, 0.0f));
    SceneObject& upper = object("upper", Vector3(0.0f, 1.5f, 0.0f));
    upper.AddComponent<BoxCollider>();
    RigidBody& upperBody = upper.AddComponent<RigidBody>();
    for (size_t i = 0; i < early.size(); i += 2) engine.DestroyImmediate(*early[i]);

    steps(300);
    EXPECT_NEAR(lower.GetTransform().Position().y, 0.5f, 0.03f);
    EXPECT_NEAR(upper.GetTransform().Position().y, 1.5f, 0.05f) << "the upper box rests on the lower";
    EXPECT_NEAR(lone.GetTransform().Position().y, 0.25f, 0.03f);
    ASSERT_TRUE(lowerBody.IsSleeping());
    ASSERT_TRUE(upperBody.IsSleeping());
    ASSERT_TRUE(lone.IsSleeping());

    lowerBody.WakeUp();   // its island wakes with it; the ball's does not
    steps(1);
    EXPECT_FALSE(upperBody.IsSleeping());
    EXPECT_TRUE(lone.IsSleeping());

    lone.SetVelocity(Vector3(2.0f, 0.0f, 0.0f));
    steps(10);
    EXPECT_GT(lone.GetTransform().Position().x, 5.2f);
    EXPECT_NEAR(upper.GetTransform().Position().x, 0.0f, 0.01f);
}

// A resting collider moved by code wakes the bodies asleep near where it was and near where it
// now is, and no others: with few bodies, compared one by one, and with many, found in the tree.
TEST_F(ColliderSyncTest, AStillColliderMovedByCodeWakesTheBodiesNearItsOldAndNewPlace) {
    for (const int count : {10, 40}) {
        // Each ball on a tile of its own (a ball on one long box of floor would roll off its flat).
        std::vector<RigidBody*> balls;
        std::vector<SceneObject*> tiles;
        for (int i = 0; i < count; ++i) {
            const float x = 3.0f * static_cast<float>(i) - 60.0f;
            tiles.push_back(&box("tile", Vector3(x, -0.5f, 0.0f), Vector3(2.0f, 1.0f, 2.0f)).Object());
            balls.push_back(&ball("ball", Vector3(x, 0.25f, 0.0f)));
        }
        // A zone beside the first ball, into its bounds: a trigger, so it never pushes the ball.
        BoxCollider& lid = box("lid", Vector3(-59.4f, 0.5f, 0.0f), Vector3(1.0f), true);
        steps(300);
        for (int i = 0; i < count; ++i) ASSERT_TRUE(balls[static_cast<size_t>(i)]->IsSleeping()) << count << " ball " << i;
        lid.GetTransform().SetPosition(Vector3(-44.4f, 0.5f, 0.0f));   // beside the sixth
        steps(1);
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(balls[static_cast<size_t>(i)]->IsSleeping(), i != 0 && i != 5) << count << " ball " << i;
        for (RigidBody* b : balls) engine.DestroyImmediate(b->Object());
        for (SceneObject* t : tiles) engine.DestroyImmediate(*t);
        engine.DestroyImmediate(lid.Object());
        steps(1);
    }
}
