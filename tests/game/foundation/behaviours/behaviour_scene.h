/*
 * Gives behaviour tests a running but empty scene to fill with objects. SetUp binds the fixture's
 * modules and random source into a project container, hands that container to the engine and only
 * then starts the scene, so components added by a test can have them injected. Tests then move
 * time on by stepping the engine themselves.
 */
#pragma once
// A bare engine with the modules the behaviours use and a seeded random source in the
// project container.
#include "ov_test/module_container.h"
#include "platform/camera/render_texture.h"
#include "platform/di/container.h"
#include "platform/motion/tweens.h"
#include "platform/physics/physics_world.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/random.h"
#include "platform/ui/ui_module.h"

#include <gtest/gtest.h>

namespace Wexmoorly::Utils::Testing {

struct BehaviourScene : ::testing::Test {
    static constexpr float Frame = 0.02f;

    platform::RandomSource random{1234};
    platform::Engine engine;
    // The module references are initialised by calls on the engine, so they must stay declared
    // after it.
    platform::PhysicsWorld& physics = engine.AddModule<platform::PhysicsWorld>();
    platform::Tweens& tweens = engine.AddModule<platform::Tweens>(engine.GetTime());
    platform::ui::UiModule& ui = engine.AddModule<platform::ui::UiModule>(engine);
    platform::ShaderGlobals& globals = engine.AddModule<platform::ShaderGlobals>();

    void SetUp() override {
        auto project = std::make_unique<platform::di::Container>(nullptr, "Project");
        ov_test::BindModules<platform::PhysicsWorld, platform::Tweens, platform::ui::UiModule, platform::ShaderGlobals>(
            *project, engine);
        // Binds the fixture's own object, so reseeding `random` in a test changes what injected
        // components draw.
        project->Bind<platform::RandomSource>().FromInstance(random);
        project->Build();
        engine.SetProjectContainer(std::move(project));
        engine.RegisterScene("Game", [](platform::Scene&) {});
        engine.StartWithScene("Game");
    }

    platform::Scene& scene() { return *engine.ActiveScene(); }
    platform::SceneObject& object(const char* name) { return scene().CreateObject(name); }
};

}  // namespace Wexmoorly::Utils::Testing
