/*
 * Runs the setter on a real engine and signal bus, with a subscriber in place of the ground
 * manager. A test builds a patch, steps one frame so that the setter starts and fires its request,
 * then looks at the recorded position and at the renderer's material. The `answer` flag decides
 * whether the subscriber replies.
 */
#include "game/ground/ground_material_setter.h"
#include "game/signals/scene_signals.h"
#include "game/signals/signal_declarations.h"
#include "platform/di/container.h"
#include "platform/mesh/mesh_renderer.h"
#include "platform/runtime/engine.h"

#include <gtest/gtest.h>

#include <optional>

using namespace platform;
using Ostrivale::Game::GroundMaterialSetter;
using Ostrivale::Game::Signals::SignalRequestToSetGroundMaterial;

namespace {

struct MaterialSetterTest : ::testing::Test {
    Engine engine;
    SignalBus bus;
    MaterialPtr authored = std::make_shared<Material>("PatchAuthored", "Ground");
    MaterialPtr cellCopy = std::make_shared<Material>("GroundSand01 (copy)", "Ground");
    // Stays empty until a request arrives.
    std::optional<Vector3> asked;
    bool answer = true;
    Connection handler;

    void SetUp() override {
        engine.RegisterScene("Game", [this](Scene& s) {
            di::Container& c = s.CreateContainer(nullptr);
            // The container hands out the test's own bus, so the subscription below hears what is
            // fired through it.
            c.Bind<SignalBus>().FromInstance(bus);
            c.Build();
        });
        engine.StartWithScene("Game");
        Ostrivale::Game::DeclareSceneSignals(bus);
        // Stands in for GroundManager: it answers synchronously when a cell is near.
        handler = bus.Subscribe<SignalRequestToSetGroundMaterial>([this](const SignalRequestToSetGroundMaterial& s) {
            // Recorded even when no reply follows, which tells a request without an answer from no
            // request at all.
            asked = s.WorldPosition;
            if (answer) s.SetMaterial(cellCopy);
        });
    }

    // A patch under a parent, so the world position differs from the local one.
    std::pair<MeshRenderer*, GroundMaterialSetter*> makePatch() {
        SceneObject& stall = engine.ActiveScene()->CreateObject("stall");
        // With the child's offset of 0.5 this puts the patch at x = 4.5, z = 7 in the world; a
        // request sent with the local position would show 0.5 and 0.
        stall.GetTransform().SetPosition({4.0f, 0.0f, 7.0f});
        SceneObject& patch = stall.CreateChild("patch");
        patch.GetTransform().SetLocalPosition({0.5f, 0.0f, 0.0f});
        auto& renderer = patch.AddComponent<MeshRenderer>(authored);
        auto& setter = patch.AddComponent<GroundMaterialSetter>(&renderer);
        return {&renderer, &setter};
    }
};

}  // namespace

TEST_F(MaterialSetterTest, OnStartItAsksWithItsWorldPositionAndTakesTheAnswer) {
    auto [renderer, setter] = makePatch();
    engine.StepFrame(0.016f);
    ASSERT_TRUE(asked);
    EXPECT_EQ(*asked, (Vector3{4.5f, 0.0f, 7.0f}));
    EXPECT_EQ(renderer->SharedMaterial(), cellCopy);
}

TEST_F(MaterialSetterTest, WithoutACellNearTheAuthoredMaterialStays) {
    answer = false;
    auto [renderer, setter] = makePatch();
    engine.StepFrame(0.016f);
    EXPECT_TRUE(asked);
    EXPECT_EQ(renderer->SharedMaterial(), authored);
}
