/*
 * Gives the decor tests a running engine with a small Game scene built around hand-written island
 * marks. The constructor reads three island settings from JSON and registers materials and decor
 * templates; a test then describes an island with islandWith() and passes it to start(), which
 * builds the project container, registers the scene and starts it. After that, bus() reaches the
 * scene's signals, while props() and propAt() read back what was placed. Those three need a
 * started scene. Settings can be changed only before start().
 */
#pragma once
// A game scene with only the decor bound, the way the game scene's installer binds it:
// the decor factory among the factories, the decor manager as the last singleton.
#include "ov_test/module_container.h"
#include "game/decor/decor_manager.h"
#include "game/decor/decor_templates.h"
#include "game/settings/asset_names.h"
#include "game/settings/record_file.h"
#include "game/signals/signal_declarations.h"
#include "platform/mesh/asset_registry.h"
#include "platform/motion/tweens.h"
#include "platform/physics/physics_world.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/random.h"
#include "platform/scene/scene_object.h"
#include "platform/shapes/stock_materials.h"
#include "wexmoorly/utils/scene_container_manager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

namespace Ostrivale::Game::Testing {

// Island 0: three ground levels and two trees to pick from; island 1: one tree;
// island 2: no decor at all.
inline const char* DecorIslandsJson = R"({"_worldDataList": [
  {"_islandName": "Two Trees", "_islandMockup": "islands/test.tmj", "_waterTemplate": "WaterTile",
   "_decorVariantsList": [{"DecorType": 1, "DecorTemplateVariants": ["TreeRound", "TreePine"]}],
   "_groundDataCollection": [{"Material01": "GroundSand01", "Material02": "GroundSand02"},
                             {"Material01": "GroundMeadow01", "Material02": "GroundMeadow02"},
                             {"Material01": "GroundClay01", "Material02": "GroundClay02"}],
   "_artifactCollectionForIsland": {"_treasureSlots": []}, "_kReliefMin": 0.0, "_kReliefMax": 0.01, "_sizeRelief": 2.0},
  {"_islandName": "One Tree", "_islandMockup": "islands/test.tmj", "_waterTemplate": "WaterTile",
   "_decorVariantsList": [{"DecorType": 1, "DecorTemplateVariants": ["TreePalm"]}],
   "_groundDataCollection": [{"Material01": "GroundRock01", "Material02": "GroundRock02"}],
   "_artifactCollectionForIsland": {"_treasureSlots": []}, "_kReliefMin": 0.0, "_kReliefMax": 0.01, "_sizeRelief": 2.0},
  {"_islandName": "Bare", "_islandMockup": "islands/test.tmj", "_waterTemplate": "WaterTile",
   "_decorVariantsList": [],
   "_groundDataCollection": [{"Material01": "GroundRock01", "Material02": "GroundRock02"}],
   "_artifactCollectionForIsland": {"_treasureSlots": []}, "_kReliefMin": 0.0, "_kReliefMax": 0.01, "_sizeRelief": 2.0}
]})";

// Owns the data that the containers are given, so it has to stay alive as long as the engine runs.
class DecorScene : public ::testing::Test {
protected:
    DecorScene() {
        Data::ProblemList problems;
        const bool ok = Data::ReadRecordFromJson(nlohmann::json::parse(DecorIslandsJson), "test islands",
                                                 AssetNames::MakeDefaultAssetCatalog(), problems, islands);
        // EXPECT and not ASSERT, because a fatal assertion returns from its function and cannot be
        // used in a constructor.
        EXPECT_TRUE(ok) << problems.Size() << " problems, first: " << (problems.Size() ? problems.Lines().front() : "");
        // Names for which no stock material is made are skipped, so no null entry gets registered.
        for (std::string_view name : AssetNames::Materials)
            if (auto m = platform::shapes::MakeStockMaterial(name)) assets.RegisterMaterial(std::string(name), m);
        RegisterDecorTemplates(engine.GetTemplates());
    }

    // The default tag lets a test write {{0, 0}} for a tree on that cell.
    struct Mark {
        Cell cell;
        DecorMarkTag tag = DecorMarkTag::TreeSimple;
    };
    struct Ground {
        Cell cell;
        int level;
    };
    // Marks are copied in the order given and duplicates are kept, which matters where two ground
    // marks share a cell and the first one decides.
    static IslandData islandWith(const std::vector<Mark>& decor, const std::vector<Ground>& ground) {
        IslandData data;
        for (const Mark& m : decor) {
            IslandData::DecorMark mark;
            mark.Position = m.cell;
            mark.Tag = m.tag;
            data.DecorMarks.push_back(mark);
        }
        for (const Ground& g : ground) {
            IslandData::GroundMark mark;
            mark.Position = g.cell;
            mark.Level = g.level;
            data.GroundMarks.push_back(mark);
        }
        return data;
    }

    // islandIndex picks the settings record and seed fixes the random choices, so a test gives the
    // same result on each run.
    void start(IslandData island, int islandIndex = 0, std::uint64_t seed = 7) {
        // These members are set first because the scene's builder below reads them through this
        // when the scene is made.
        _island = std::move(island);
        _random = std::make_unique<platform::RandomSource>(seed);
        _progress = std::make_unique<StorageData::IslandProgress>(islandIndex);
        auto project = std::make_unique<platform::di::Container>(nullptr, "Project");
        ov_test::BindModules<platform::Tweens, platform::PhysicsWorld>(*project, engine);
        project->Bind<platform::AssetRegistry>().FromInstance(assets);
        project->Bind<platform::SignalBus>();
        project->Bind<IslandSettingsCollection>().FromInstance(islands);
        project->Bind<platform::RandomSource>().FromInstance(*_random);
        project->Build();
        // Must precede the scene's start: the builder takes the project container as the parent of
        // its own and fetches the project's bus from it.
        engine.SetProjectContainer(std::move(project));
        engine.RegisterScene("Game", [this](platform::Scene& scene) {
            auto& c = scene.CreateContainer(engine.ProjectContainer());
            // Fetched from the project container, because asking the scene container would ask for
            // the very bus that the factory is making.
            auto* projectBus = &engine.ProjectContainer()->Resolve<platform::SignalBus>();
            c.Bind<platform::SignalBus>().FromFactory(
                [projectBus](platform::di::Container&) { return std::make_unique<platform::SignalBus>(projectBus); });
            // Declared before Build(), so the signals are known to the bus by the time the decor
            // objects are built.
            DeclareSceneSignals(c.Resolve<platform::SignalBus>());
            c.Bind<DecorItem::Factory>().FromNew();
            c.Bind<DecorManager>().FromNew();
            c.Bind<IslandData>().FromInstance(_island);
            c.Bind<StorageData::IslandProgress>().FromInstance(*_progress);
            c.Build();
        });
        engine.StartWithScene("Game");
    }

    // The scene's own bus, not the project's parent bus.
    platform::SignalBus& bus() { return engine.ActiveScene()->Container()->Resolve<platform::SignalBus>(); }
    // Takes one entry per child of the Decor container, so the size of the result also shows an
    // unexpected extra object.
    std::vector<DecorItem*> props() {
        std::vector<DecorItem*> out;
        auto& decor = Wexmoorly::Utils::SceneContainerManager::Instance(engine).GetContainer("Decor").Object();
        for (const auto& child : decor.Children()) out.push_back(child->GetComponent<DecorItem>());
        return out;
    }
    // A cell's y is the world z. Small whole numbers are exact in a float, so plain equality
    // works, and a prop shifted off its cell is not found. Returns null when no prop stands there.
    DecorItem* propAt(Cell cell) {
        for (DecorItem* p : props()) {
            const platform::Vector3 pos = p->GetTransform().Position();
            if (pos.x == static_cast<float>(cell.x) && pos.z == static_cast<float>(cell.y)) return p;
        }
        return nullptr;
    }

    // Everything the scene refers to outlives the engine, which goes first.
    platform::AssetRegistry assets;
    IslandSettingsCollection islands;

private:
    IslandData _island;
    std::unique_ptr<StorageData::IslandProgress> _progress;
    std::unique_ptr<platform::RandomSource> _random;

protected:
    // Declared after the data above because members are destroyed in reverse order. The two
    // references below call into the engine as they are initialised, so they have to follow it.
    platform::Engine engine;
    platform::PhysicsWorld& physics = engine.AddModule<platform::PhysicsWorld>();
    platform::Tweens& tweens = engine.AddModule<platform::Tweens>(engine.GetTime());
};

}  // namespace Ostrivale::Game::Testing
