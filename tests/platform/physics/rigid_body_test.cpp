/*
 * Drops, pushes and teleports ball bodies in a small physics world and checks the positions and
 * velocities that come out. Bodies and ground come from fixture helpers, steps(n) advances the
 * world by fixed steps, fifty to a second, and the results are read back from the body and its
 * Transform. Settings such as mass, constraints and layers are applied before the steps they are
 * meant to govern. Expected values are worked out by hand from the step time, with tolerances wide
 * enough for stepwise integration and contact softness.
 */
#include "physics_fixture.h"

using namespace physics_test;

namespace {
using RigidBodyTest = PhysicsFixture;
}

TEST_F(RigidBodyTest, FallsAndComesToRestOnAMeshCollider) {
    meshGround(GridMesh(20, 4.0f));
    RigidBody& body = ball("ball", Vector3(0.3f, 2.0f, -0.2f), 0.25f);
    // The 1.75 units down to contact take about 0.6 s, or 30 steps, so most of the 150 steps are
    // left for settling.
    steps(150);
    const Vector3 p = body.GetTransform().Position();
    EXPECT_NEAR(p.y, 0.25f, 0.03f);
    // Triangle edges nudge a landing sphere a little; it must not roll away.
    EXPECT_NEAR(p.x, 0.3f, 0.1f);
    EXPECT_NEAR(p.z, -0.2f, 0.1f);
    EXPECT_LT(glm::length(body.Velocity()), 0.05f);
}

TEST_F(RigidBodyTest, FallsUnderGravityAsTheStepsSay) {
    RigidBody& body = ball("ball", Vector3(0.0f, 10.0f, 0.0f));
    steps(50);   // one second
    EXPECT_NEAR(body.Velocity().y, -9.81f, 0.05f);
    // Updating velocity before position falls a little further than the exact formula: 9.81 * 0.02
    // * 0.02 * (1 + ... + 50) is about 5.00 against 4.905. The tolerance has to cover that 0.1.
    EXPECT_NEAR(body.GetTransform().Position().y, 10.0f - 0.5f * 9.81f, 0.15f);
}

TEST_F(RigidBodyTest, KinematicAndGravityFreeBodiesStayWhereTheyAre) {
    RigidBody& kinematic = ball("kinematic", Vector3(0.0f, 5.0f, 0.0f));
    kinematic.SetKinematic(true);
    RigidBody& floating = ball("floating", Vector3(3.0f, 5.0f, 0.0f));
    floating.SetUseGravity(false);
    steps(25);
    EXPECT_FLOAT_EQ(kinematic.GetTransform().Position().y, 5.0f);
    EXPECT_FLOAT_EQ(floating.GetTransform().Position().y, 5.0f);
}

TEST_F(RigidBodyTest, ImpulseAndVelocityChangeSetTheSpeed) {
    RigidBody& heavy = ball("heavy", Vector3(0.0f, 5.0f, 0.0f));
    heavy.SetUseGravity(false);
    heavy.SetMass(2.0f);
    // An impulse is divided by the mass, 4 / 2 = 2, and the speed is read before any step, so the
    // call must take effect at once.
    heavy.AddForce(Vector3(4.0f, 0.0f, 0.0f), ForceMode::Impulse);
    EXPECT_NEAR(heavy.Velocity().x, 2.0f, 1e-5f);
    // VelocityChange ignores the mass: 1 stays 1 although the body weighs 2.
    heavy.AddForce(Vector3(0.0f, 0.0f, 1.0f), ForceMode::VelocityChange);
    EXPECT_NEAR(heavy.Velocity().z, 1.0f, 1e-5f);
    steps(50);
    EXPECT_NEAR(heavy.GetTransform().Position().x, 2.0f, 0.01f);
    EXPECT_NEAR(heavy.GetTransform().Position().z, 1.0f, 0.01f);
}

TEST_F(RigidBodyTest, FrozenAxesDoNotMove) {
    RigidBody& body = ball("ball", Vector3(0.0f, 5.0f, 0.0f));
    // The frozen y must hold against gravity as well as the upward 3 given below, while x stays
    // free and covers 1 * 0.5 s = 0.5.
    body.SetConstraints(Freeze::PositionY | Freeze::Rotation);
    body.AddForce(Vector3(1.0f, 3.0f, 0.0f), ForceMode::VelocityChange);
    body.AddTorque(Vector3(0.0f, 5.0f, 0.0f), ForceMode::Impulse);
    steps(25);
    EXPECT_FLOAT_EQ(body.GetTransform().Position().y, 5.0f);
    EXPECT_NEAR(body.GetTransform().Position().x, 0.5f, 0.01f);
    EXPECT_NEAR(glm::length(body.AngularVelocity()), 0.0f, 1e-6f);
}

TEST_F(RigidBodyTest, MovingTheTransformTeleportsTheBody) {
    RigidBody& body = ball("ball", Vector3(0.0f, 5.0f, 0.0f));
    // The body is already falling when it is moved, so the new Transform position has to win over
    // the pose the simulation holds.
    steps(5);
    body.GetTransform().SetPosition(Vector3(10.0f, 20.0f, 0.0f));
    steps(1);
    EXPECT_NEAR(body.GetTransform().Position().x, 10.0f, 1e-4f);
    // One step at the speed gained so far, about 1.2, falls some 0.024, hence the wider tolerance
    // on y.
    EXPECT_NEAR(body.GetTransform().Position().y, 20.0f, 0.05f);
}

TEST_F(RigidBodyTest, ABouncyBallBouncesAndADullOneDoesNot) {
    box("floor", Vector3(0.0f, -0.5f, 0.0f), Vector3(20.0f, 1.0f, 20.0f));
    RigidBody& bouncy = ball("bouncy", Vector3(-3.0f, 2.0f, 0.0f));
    // Maximum takes the larger of the two colliders' values, so the floor's own material cannot
    // pull the 0.9 down.
    bouncy.GetComponent<SphereCollider>()->SetMaterial(PhysicsMaterial{0.6f, 0.9f, PhysicsCombine::Average, PhysicsCombine::Maximum});
    RigidBody& dull = ball("dull", Vector3(3.0f, 2.0f, 0.0f));
    float bouncyTop = 0.0f, dullTop = 0.0f;
    bool bouncyHit = false, dullHit = false;
    for (int i = 0; i < 150; ++i) {
        steps(1);
        const float by = bouncy.GetTransform().Position().y, dy = dull.GetTransform().Position().y;
        // Heights count only after the ball has come near the floor; otherwise the starting height
        // of 2 would pass for a bounce. At impact a ball covers about 0.12 a step, less than the
        // 0.15 between this limit and the resting height of 0.25, so the approach cannot be
        // missed.
        bouncyHit = bouncyHit || by < 0.4f;
        dullHit = dullHit || dy < 0.4f;
        if (bouncyHit) bouncyTop = std::max(bouncyTop, by);
        if (dullHit) dullTop = std::max(dullTop, dy);
    }
    EXPECT_GT(bouncyTop, 1.0f);
    EXPECT_LT(dullTop, 0.45f);
}

TEST_F(RigidBodyTest, ChildCollidersMoveWithTheirBody) {
    meshGround(GridMesh(4, 10.0f));
    SceneObject& root = object("coin", Vector3(0.0f, 3.0f, 0.0f));
    SceneObject& child = root.CreateChild("shape");
    child.GetTransform().SetLocalPosition(Vector3(0.0f, -0.5f, 0.0f));
    child.AddComponent<SphereCollider>().SetRadius(0.2f);
    RigidBody& body = root.AddComponent<RigidBody>();
    // Without this the root, held above its only collider, could tip over and end lower than the
    // height expected below.
    body.SetConstraints(Freeze::Rotation);
    steps(150);
    EXPECT_EQ(child.GetComponent<SphereCollider>()->AttachedBody(), &body);
    // The sphere rests with its centre at 0.2 and hangs 0.5 below the root, which gives 0.7.
    EXPECT_NEAR(root.GetTransform().Position().y, 0.7f, 0.03f);
}

TEST_F(RigidBodyTest, LayersThatDoNotCollidePassThrough) {
    physics.SetLayersCollide(3, 4, false);
    auto& floor = box("floor", Vector3(0.0f, -0.5f, 0.0f), Vector3(10.0f, 1.0f, 10.0f));
    floor.Object().SetLayer(3);
    RigidBody& ghost = ball("ghost", Vector3(0.0f, 1.0f, 0.0f));
    ghost.Object().SetLayer(4);
    // Left on its default layer, this ball shows that the floor still stops what the layer matrix
    // allows.
    RigidBody& solid = ball("solid", Vector3(2.0f, 1.0f, 0.0f));
    steps(100);
    EXPECT_LT(ghost.GetTransform().Position().y, -2.0f);
    EXPECT_NEAR(solid.GetTransform().Position().y, 0.25f, 0.03f);
}
