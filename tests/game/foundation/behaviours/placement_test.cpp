/*
 * Tests behaviours that place or turn an object: snapping to the ground, holding world axes,
 * copying the main camera's orientation, and helpers that act once. Each test builds its objects
 * in the live scene, steps the engine and reads the transforms. Where a behaviour works
 * repeatedly, the test moves the object or the camera between frames to see whether it is
 * corrected again.
 */
#include "behaviour_scene.h"
#include "platform/camera/camera.h"
#include "platform/physics/collider.h"
#include "platform/runtime/log.h"
#include "platform/scene/scene_object.h"
#include "wexmoorly/utils/behaviours/markers.h"
#include "wexmoorly/utils/behaviours/placement.h"

using namespace platform;
using MAIN::Scripts::Utils::FixCoordYOnCollider;
using Wexmoorly::Utils::FixPosition;
using Wexmoorly::Utils::InactivateOnStart;
using Wexmoorly::Utils::LookAtCamera;
using Wexmoorly::Utils::Testing::BehaviourScene;

namespace {

// Supplies a ground slab on its own layer and an object above it, so that the layer mask alone
// decides whether the object can land.
struct Placement : BehaviourScene {
    static constexpr int GroundLayer = 8;

    // A flat ground slab whose top is at `top`.
    void ground(float top) {
        SceneObject& slab = object("slab");
        slab.SetLayer(GroundLayer);
        // The slab is one unit thick and centred half a unit below its top. For a top of 1 the
        // centre is at 0.5 and the slab spans 0 to 1.
        slab.GetTransform().SetPosition({0.0f, top - 0.5f, 0.0f});
        slab.AddComponent<BoxCollider>().SetSize({20.0f, 1.0f, 20.0f});
    }
    FixCoordYOnCollider& dropper(LayerMask mask) {
        SceneObject& o = object("dropper");
        o.GetTransform().SetPosition({1.0f, 5.0f, 2.0f});
        auto& fix = o.AddComponent<FixCoordYOnCollider>();
        fix._targetColliderLayerMask = mask;
        return fix;
    }
};

}  // namespace

TEST_F(Placement, SnapsOntoTheGroundAboutEveryTenthOfASecondNotEveryFrame) {
    ground(1.0f);
    auto& fix = dropper(LayerBit(GroundLayer));
    Transform& t = fix.GetTransform();
    // The wait comes first: the counter climbs past 0.1 s before the first cast.
    int snaps = 0;
    for (int frame = 0; frame < 60; ++frame) {   // one second
        engine.StepFrame(Frame);
        // The exact comparison works because the height is set to exactly 5 and only a snap
        // changes it.
        if (t.Position().y != 5.0f) {
            ++snaps;
            t.SetPosition({1.0f, 5.0f, 2.0f});   // lifted again for the next snap
        }
    }
    // Six frames are the first to pass the wait, 6 × 0.02 = 0.12 s, so 60 frames hold ten snaps at
    // most. The lower bound leaves room for a frame or two more per snap.
    EXPECT_GE(snaps, 7);
    EXPECT_LE(snaps, 10);
    // Nothing lifts the object now, so one more snap within these seven frames leaves it on the
    // slab.
    engine.RunFrames(7, Frame);
    EXPECT_NEAR(t.Position().y, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(t.Position().x, 1.0f);
    EXPECT_FLOAT_EQ(t.Position().z, 2.0f);
}

TEST_F(Placement, AnEmptyMaskOrAnotherLayerNeverMovesIt) {
    ground(1.0f);
    // One object has no layer to hit and the other looks for layer 9 while the slab is on layer 8.
    auto& none = dropper(NoLayers);
    auto& other = dropper(LayerBit(GroundLayer + 1));
    engine.RunFrames(60, Frame);
    EXPECT_FLOAT_EQ(none.GetTransform().Position().y, 5.0f);
    EXPECT_FLOAT_EQ(other.GetTransform().Position().y, 5.0f);
}

TEST_F(Placement, FixPositionHoldsOnlyTheFlaggedWorldAxes) {
    SceneObject& parent = object("parent");
    parent.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    SceneObject& held = parent.CreateChild("held");
    held.GetTransform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    held.AddComponent<FixPosition>()._y = true;
    SceneObject& free = object("free");
    free.AddComponent<FixPosition>();
    // This frame lets the component take the world position to hold, (11, 2, 3), before the parent
    // moves.
    engine.StepFrame(Frame);
    parent.GetTransform().SetPosition({20.0f, 5.0f, 1.0f});
    free.GetTransform().SetPosition({4.0f, 5.0f, 6.0f});
    engine.StepFrame(Frame);
    // Without the hold the child would be at (21, 7, 4). Only y returns to 2, while x and z follow
    // the parent.
    EXPECT_EQ(held.GetTransform().Position(), (Vector3{21.0f, 2.0f, 4.0f}));
    EXPECT_EQ(free.GetTransform().Position(), (Vector3{4.0f, 5.0f, 6.0f}));
}

TEST_F(Placement, LookAtCameraTakesTheMainCamerasOrientation) {
    SceneObject& bar = object("bar");
    bar.AddComponent<LookAtCamera>();
    SceneObject& other = object("other camera");
    other.AddComponent<Camera>();   // not the main one
    // Turned away from the identity so that following the wrong camera would show.
    other.GetTransform().SetRotation(math::FromEuler({0.0f, 90.0f, 0.0f}));
    engine.StepFrame(Frame);
    EXPECT_EQ(bar.GetTransform().Rotation(), (Quaternion{1, 0, 0, 0}));

    SceneObject& eye = object("main camera");
    eye.AddComponent<Camera>().SetMain(true);
    const Quaternion view = math::FromEuler({35.0f, -60.0f, 0.0f});
    eye.GetTransform().SetRotation(view);
    engine.StepFrame(Frame);
    // Forward and up are compared together because forward alone would miss a roll about the view
    // axis.
    EXPECT_LT(glm::length(bar.GetTransform().Forward() - eye.GetTransform().Forward()), 1e-5f);
    EXPECT_LT(glm::length(bar.GetTransform().Up() - eye.GetTransform().Up()), 1e-5f);
}

TEST_F(Placement, WakeTimeHelpersActOnceAndGo) {
    SceneObject& hidden = object("hidden");
    hidden.AddComponent<InactivateOnStart>();
    EXPECT_FALSE(hidden.ActiveSelf());

    SceneObject& frozen = object("frozen");
    frozen.AddComponent<FreezeObject>();
    engine.StepFrame(Frame);
    // The component removes itself, while its object stays in the scene.
    EXPECT_EQ(frozen.GetComponent<FreezeObject>(), nullptr);

    EXPECT_TRUE(physics.CollisionMatrix().Collide(2, 2));
    object("matrix").AddComponent<SetPhysicsLayersMatrix>();
    EXPECT_FALSE(physics.CollisionMatrix().Collide(2, 2));
    // Only the pair of layer 2 with itself is checked as switched off; layer 2 must still meet
    // layer 3.
    EXPECT_TRUE(physics.CollisionMatrix().Collide(2, 3));
}

TEST_F(Placement, LookAtCameraMovesOnWhenTheMainCameraGoes) {
    SceneObject& bar = object("bar");
    bar.AddComponent<LookAtCamera>();
    SceneObject& first = object("first");
    first.AddComponent<Camera>().SetMain(true);
    first.GetTransform().SetRotation(math::FromEuler({0.0f, 90.0f, 0.0f}));
    SceneObject& second = object("second");
    second.AddComponent<Camera>().SetMain(true);
    second.GetTransform().SetRotation(math::FromEuler({0.0f, -45.0f, 0.0f}));
    engine.StepFrame(Frame);
    EXPECT_LT(glm::length(bar.GetTransform().Forward() - first.GetTransform().Forward()), 1e-5f);
    // Destroyed at once, so the next frame must find the other main camera and not use a reference
    // to the old one.
    engine.DestroyImmediate(first);
    engine.StepFrame(Frame);
    EXPECT_LT(glm::length(bar.GetTransform().Forward() - second.GetTransform().Forward()), 1e-5f);
}
