/*
 * Test base that loads the shipped settings once per suite and, on start(), builds a project
 * container, registers a Game scene and runs it with a chosen island. The scene's container
 * inherits from the project's and adds the island, its progress, the bounds controller and the
 * water manager. Tests call start() first, because the accessors resolve from the active scene's
 * container, and then look at the objects under named containers. The engine, the physics world,
 * the island and the progress belong to one test, while the settings are shared.
 */
#pragma once
// A game scene holding only the island's edge: the bounds and the water, bound in the
// scene container the way the game scene's installer binds them, over the shipped data.
#include "ov_test/module_container.h"
#include "game/data/game_data_loader.h"
#include "game/island_bounds/island_bound_controller.h"
#include "game/island_bounds/island_bounds_templates.h"
#include "game/island_bounds/water_manager.h"
#include "game/settings/asset_names.h"
#include "game/signals/signal_declarations.h"
#include "platform/physics/physics_world.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"
#include "wexmoorly/utils/scene_container_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Ostrivale::Game::Testing {

class IslandEdgeScene : public ::testing::Test {
protected:
    // Runs for each suite derived from this class, and the matching teardown frees the settings
    // again, so suites do not share a loaded copy.
    static void SetUpTestSuite() {
        auto loaded = Data::LoadGameData(OV_DATA_DIR, AssetNames::MakeDefaultAssetCatalog());
        ASSERT_TRUE(loaded.Ok());
        _settings = std::move(loaded.Settings);
    }
    static void TearDownTestSuite() { _settings.reset(); }

    static Data::GameSettings& settings() { return *_settings; }

    // Makes island data with one ground mark per cell, in the given order; the rest of the island
    // stays at its defaults.
    static IslandData groundAt(const std::vector<Cell>& cells) {
        IslandData data;
        for (const Cell& c : cells) {
            IslandData::GroundMark mark;
            mark.Position = c;
            data.GroundMarks.push_back(mark);
        }
        return data;
    }

    // The order matters. The island and its progress go into members first, since the scene's
    // setup reads them from there when the engine starts. The project container must be built and
    // handed over before that, because the scene container takes it as its parent. Passing false
    // for registerTemplates leaves out the bounds and water templates, for tests of that failure.
    void start(IslandData island, int islandIndex = 0, bool registerTemplates = true) {
        _island = std::move(island);
        _progress = std::make_unique<StorageData::IslandProgress>(islandIndex);
        auto project = std::make_unique<platform::di::Container>(nullptr, "Project");
        ov_test::BindModules<platform::PhysicsWorld>(*project, engine);
        project->Bind<platform::SignalBus>();
        project->Bind<IslandSettingsCollection>().FromInstance(settings().islandSettingsCollection);
        project->Bind<CommonSettings>().FromInstance(settings().CommonSettings);
        project->Build();
        engine.SetProjectContainer(std::move(project));
        if (registerTemplates) RegisterIslandBoundsTemplates(engine.GetTemplates());
        engine.RegisterScene("Game", [this](platform::Scene& scene) {
            auto& c = scene.CreateContainer(engine.ProjectContainer());
            // The scene gets a bus of its own with the project's bus as its parent. The raw
            // pointer is good for as long as the engine keeps the project container.
            auto* projectBus = &engine.ProjectContainer()->Resolve<platform::SignalBus>();
            c.Bind<platform::SignalBus>().FromFactory(
                [projectBus](platform::di::Container&) { return std::make_unique<platform::SignalBus>(projectBus); });
            // The signals are declared before the container is built, so they are already known
            // when the bounds controller and the water manager come into use.
            DeclareSceneSignals(c.Resolve<platform::SignalBus>());
            c.Bind<IslandData>().FromInstance(_island);
            c.Bind<StorageData::IslandProgress>().FromInstance(*_progress);
            c.Bind<IslandBoundController>().FromNew();
            c.Bind<WaterManager>().FromNew();
            c.Build();
        });
        engine.StartWithScene("Game");
    }

    platform::di::Container& scene() { return *engine.ActiveScene()->Container(); }
    IslandBoundController& bounds() { return scene().Resolve<IslandBoundController>(); }
    platform::SignalBus& bus() { return scene().Resolve<platform::SignalBus>(); }
    platform::SceneObject& container(const std::string& name) {
        return Wexmoorly::Utils::SceneContainerManager::Instance(engine).GetContainer(name).Object();
    }
    // The pointers are borrowed from the scene; the vector is a snapshot and does not follow later
    // changes.
    std::vector<platform::SceneObject*> children(const std::string& name) {
        std::vector<platform::SceneObject*> out;
        for (const auto& child : container(name).Children()) out.push_back(child.get());
        return out;
    }

private:
    // Static, so a change made through settings() would be seen by later tests in the suite.
    static inline std::unique_ptr<Data::GameSettings> _settings;
    IslandData _island;
    std::unique_ptr<StorageData::IslandProgress> _progress;

protected:
    // Declared last: the engine and its scene go before the records they refer to.
    platform::Engine engine;
    // Initialised after the engine it is added to, and present before start() binds the engine's
    // modules into the project container.
    platform::PhysicsWorld& physics = engine.AddModule<platform::PhysicsWorld>();
};

}  // namespace Ostrivale::Game::Testing
