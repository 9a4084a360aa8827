#include "ov_test/module_container.h"
#include "game/ground/ground.h"
#include "game/ground/ground_deformable2.h"
#include "game/ground/tile_meshes.h"
#include "platform/di/container.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/runtime/engine.h"

#include <gtest/gtest.h>

using namespace Ostrivale::Game;

namespace {

// One cell's digging controller with a real collider; fixed steps of 0.02 s.
struct ThrottleFixture : ::testing::Test {
    platform::Engine engine;
    CommonSettings common;
    GroundDiggingController* controller = nullptr;
    platform::MeshCollider* collider = nullptr;

    void SetUp() override {
        engine.AddModule<platform::PhysicsWorld>();
        engine.RegisterScene("s", [this](platform::Scene& s) {
            platform::di::Container& c = s.CreateContainer(nullptr);
            ov_test::BindModules<platform::PhysicsWorld>(c, engine);
            c.Bind<CommonSettings>().FromInstance(common);
            c.Build();
        });
        engine.StartWithScene("s");
        auto& o = engine.ActiveScene()->CreateObject("cell");
        o.AddComponent<platform::MeshFilter>().SetSharedMesh(BuildGroundTileMesh(TileMeshType::Top, 1.0f));
        collider = &o.AddComponent<platform::MeshCollider>();
        o.AddComponent<GroundDeformable2>();
        controller = &o.AddComponent<GroundDiggingController>();
        controller->UpdateColliderImmediately();   // as the factory does
    }
    uint64_t builtVersion() const { return collider->BuiltVersion(); }
    void dig() { controller->Dig({0, 0, 0}, 0.3f, 0.2f, 1.0f); }
    void step() { engine.StepFrame(0.02f); }
};

}  // namespace

TEST_F(ThrottleFixture, ADigOnAFreshCellWaitsForThePhysicsStepPastTheInterval) {
    const uint64_t built = builtVersion();
    dig();
    EXPECT_TRUE(controller->WaitingUpdateCollider());
    EXPECT_EQ(builtVersion(), built);
    step();
    step();   // 0.04 s
    EXPECT_EQ(builtVersion(), built);
    step();   // 0.06 s: the owed rebuild happens
    EXPECT_GT(builtVersion(), built);
    EXPECT_FALSE(controller->WaitingUpdateCollider());
    EXPECT_FLOAT_EQ(controller->TimeSinceColliderUpdate(), 0.0f);
}

TEST_F(ThrottleFixture, ADigAfterAQuietIntervalRebuildsAtOnce) {
    for (int i = 0; i < 3; ++i) step();   // 0.06 s, nothing owed
    ASSERT_GE(controller->TimeSinceColliderUpdate(), GroundDiggingController::kColliderInterval);
    dig();
    EXPECT_FALSE(controller->WaitingUpdateCollider());
    EXPECT_EQ(builtVersion(), controller->Object().GetComponent<platform::MeshFilter>()->SharedMesh()->Version());
}

TEST_F(ThrottleFixture, SeveralDigsInOneIntervalCauseOneRebuild) {
    int rebuilds = 0;
    uint64_t last = builtVersion();
    for (int frame = 0; frame < 6; ++frame) {
        dig();
        dig();
        step();
        if (builtVersion() != last) {
            ++rebuilds;
            last = builtVersion();
        }
    }
    // 0.12 s of digging: rebuilt at 0.06 and 0.12 only.
    EXPECT_EQ(rebuilds, 2);
}

// A quiet cell stops counting its steps one by one, yet tells the same time since its
// rebuild as one that added every step, and none for the steps it was switched off.
TEST_F(ThrottleFixture, AQuietCellTellsTheTimeSinceItsRebuildAsIfItCountedEveryStep) {
    float counted = 0.0f;
    for (int i = 0; i < 50; ++i) {
        step();
        counted += 0.02f;
    }
    EXPECT_EQ(controller->TimeSinceColliderUpdate(), counted);
    controller->Object().SetActive(false);
    for (int i = 0; i < 10; ++i) step();
    controller->Object().SetActive(true);
    for (int i = 0; i < 5; ++i) {
        step();
        counted += 0.02f;
    }
    EXPECT_EQ(controller->TimeSinceColliderUpdate(), counted);
    const uint64_t built = builtVersion();
    dig();   // long past the interval: at once, and the count starts again
    EXPECT_GT(builtVersion(), built);
    EXPECT_EQ(controller->TimeSinceColliderUpdate(), 0.0f);
    step();
    EXPECT_EQ(controller->TimeSinceColliderUpdate(), 0.02f);
}
