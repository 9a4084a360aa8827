/*
 * Builds a small world around the real gem code: real settings types, balance, booster manager and
 * gem manager, with fakes for the hero's backpack, the current hero and the remaining boxes.
 * Constructing the world registers the gem assets and templates; start() then creates the island
 * and its balance, fills the project and scene containers and launches the scene. Only after that
 * can a test spawn the hero, lay ground, make loose gems or fire boosters, and run() moves time
 * on. The fakes are plain members, so a test steers the gems by editing them between runs.
 */
#pragma once
// A game scene with the gems bound as the game scene binds them, a stand-in hero with a
// position, a state and a backpack, and flat slabs of ground to bury gems under.
#include "../../balance/balance_fixtures.h"
#include "game/balance/balance_economy.h"
#include "game/boosters/booster_manager.h"
#include "game/hero/hero_facade.h"
#include "game/progress/inventory_progress.h"
#include "game/signals/project_signals.h"
#include "game/signals/scene_signals.h"
#include "game/signals/signal_declarations.h"
#include "game/treasures/gem.h"
#include "game/treasures/gem_manager.h"
#include "game/treasures/gem_templates.h"
#include "game/world/layers.h"
#include "platform/mesh/asset_registry.h"
#include "platform/motion/timers.h"
#include "platform/motion/tweens.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/random.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "wexmoorly/utils/scene_container_manager.h"

#ifndef OV_GEM_WORLD_ONLY
#include <gtest/gtest.h>
#endif

#include <algorithm>
#include <memory>
#include <vector>

namespace Ostrivale::Game {

// Puts a HeroFacade into a chosen situation without the rest of the hero: the backpack and part
// index are written straight into its fields, while the state goes through its HeroModeInput. A
// repeated call finds the panel made by the first one and just changes the values.
struct HeroFacadeTestAccess {
    static void Set(HeroFacade& hero, IHeroGemBackpack* backpack, HeroState state, int aidIndex) {
        hero._backpack = backpack;
        hero._currentAidIndex = aidIndex;
        // The mode panel on an object that never starts, so its start does not reset the state.
        HeroModeInput* input = hero._heroModeInput.Get();
        if (!input) {
            platform::SceneObject& panel = hero.Object().CreateChild("TestModes");
            // Switched off before the component is added, so the component is never on an active
            // object.
            panel.SetActive(false);
            input = &panel.AddComponent<HeroModeInput>();
            hero._heroModeInput = input;
        }
        input->ForceChangeState(state);
    }
};

namespace Testing {

using Boosters::BoosterConfig;
using Boosters::BoosterConfigCollection;
using Boosters::BoosterTag;

// Capacity and reservations the way the gems use them; the next gem's place is a fixed
// offset from the backpack's object.
class FakeBackpack final : public platform::Component, public IHeroGemBackpack {
public:
    bool AllowedToReserveGem() const override { return allowed; }
    // A reserved gem takes room as a carried one does: with capacity 3, two carried and one
    // reserved, it is full.
    bool IsFull() const override { return carried + static_cast<int>(reserved.size()) >= capacity; }
    // A refusal is silent: when full or not allowed, the list stays as it was.
    void TryToReserveGem(Gem& gem) override {
        if (!IsFull() && allowed) reserved.push_back(&gem);
    }
    // Drops the reservation without raising `carried`, which stays at what the test sets. A gem
    // that was never reserved is ignored.
    void ReleaseFromReserve(Gem& gem) override {
        auto it = std::find(reserved.begin(), reserved.end(), &gem);
        if (it != reserved.end()) reserved.erase(it);
    }
    // Read from the transform at each call, so the place follows the hero as it moves.
    platform::Vector3 GetNextGemWorldPos() const override { return GetTransform().Position() + platform::Vector3(0, 1, 0); }

    bool allowed = true;
    int capacity = 100;
    int carried = 0;
    std::vector<Gem*> reserved;
};

// Bound before there is a hero: spawnHero() fills it in later, and code that asks again through
// Current() then gets the new hero.
class FakeCurrentHero final : public Wexmoorly::Interfaces::ICurrent<HeroFacade> {
public:
    HeroFacade* Current() const override { return hero.Get(); }
    platform::Weak<HeroFacade> hero;
};

// The remaining boxes, as a list the test edits.
class FakeGemBoxes final : public Boosters::IGemBoxContainer {
public:
    // The three queries read the same list, so erasing a cell takes its box out of the count, the
    // positions and the lookup at once.
    int GemBoxAmount() const override { return static_cast<int>(cells.size()); }
    std::vector<platform::Vector2Int> GemBoxPositions() const override { return cells; }
    bool IsGemInPos(platform::Vector2Int cell) const override { return std::find(cells.begin(), cells.end(), cell) != cells.end(); }
    std::vector<Cell> cells;
};

// Levels 0 to 2, each with four material names built from its colour: level 1 gets
// GemBlueBackpack, GemBlueUnderGround, GemBlueShine and GemBlueNormal. The template name is the
// one looseGem() instantiates.
inline Settings::GemSettings ThreeGemLevels() {
    Settings::GemSettings s;
    const char* looks[] = {"Green", "Blue", "Red"};
    for (int level = 0; level < 3; ++level) {
        Settings::GemSettings::GemData row;
        row.Level = level;
        const std::string look = looks[level];
        row.GemMatBackpack.Name = "Gem" + look + "Backpack";
        row.GemMatUnderGround.Name = "Gem" + look + "UnderGround";
        row.GemMatDugOutStateShine.Name = "Gem" + look + "Shine";
        row.GemMatDugOutStateNormal.Name = "Gem" + look + "Normal";
        s.GemDataList.push_back(row);
    }
    s.GemTemplate.Name = "Gem";
    return s;
}

// Island: parts of four ground cells in a row along x, part k from x = 4k.
inline IslandData GemIsland(int parts) {
    // All cells lie on row 0. With two parts, part 0 has x 0 to 3 with zones at 0 and 2, and part
    // 1 has x 4 to 7 with zones at 4 and 6.
    IslandData data;
    for (int k = 0; k < parts; ++k)
        for (int x = 4 * k; x < 4 * k + 4; ++x) {
            data.GroundMarks.push_back({{Cell{x, 0}}, 1});
            data.AidMarks.push_back({{Cell{x, 0}}, k});
        }
    // Two gem zones a part: ten planned gems, 7, 2 and 1 of the levels on part 0.
    for (int k = 0; k < parts; ++k)
        for (int x : {4 * k, 4 * k + 2}) data.GemZoneMarks.push_back({{Cell{x, 0}}});
    // Each part gets an entry with its index but no chests, artifacts or stalls, so gems are the
    // only treasure laid out here.
    MockupAidDataCollection::AidDataList aids;
    for (int k = 0; k < parts; ++k)
        aids.emplace_back(std::vector<MockupChestData>{}, std::vector<MockupArtifactData>{}, std::vector<MockupStallData>{}, k);
    data.AidDataCollection = std::make_shared<MockupAidDataCollection::AidDataList>(std::move(aids));
    // Empty, but present, so the pointer is not null.
    data.MissionCollection = std::make_shared<MissionCollection>();
    return data;
}

// The scene without a test framework, so benches build it too.
class GemWorld {
public:
    static constexpr float Frame = 1.0f / 60.0f;

    GemWorld() {
        RegisterGemAssets(assets);
        RegisterGemTemplates(engine.GetTemplates());
        // The same layer groundSlab() puts its slabs on; a slab on another layer would fall
        // outside this mask.
        physicsSettings.GroundMask.Value = platform::LayerBit(Layers::Ground);
        boosterConfigs = BoosterConfigCollection{
            10.0f, {config(BoosterTag::Magnet), config(BoosterTag::GemRush), config(BoosterTag::Backpack)}};
    }

    // Every booster runs for 100 seconds, which is 6000 steps of the default frame, so a test has
    // to run that long to see one end.
    static BoosterConfig config(BoosterTag tag) {
        BoosterConfig c;
        c.Tag = tag;
        c.TimeInSeconds = 100;
        return c;
    }

    // Builds the scene; `withManager` false leaves the gems to the test.
    void start(bool withManager = true, int parts = 3, std::uint64_t seed = 11) {
        // The order follows the dependencies: the curves read the progress, and the economy takes
        // the island, the progress and the curves.
        island = GemIsland(parts);
        islands = Testing::IslandsWithParts({parts});
        progress = std::make_unique<StorageData::IslandProgress>(0);
        curves = std::make_unique<BalanceGameValue>(curveSettings, islands, *progress);
        economy = std::make_unique<BalanceEconomy>(economySettings, island, *progress, chests, artifacts, *curves, islands);
        // A fixed seed makes the draws repeat from run to run; pass another to start() for a
        // different layout.
        random = std::make_unique<platform::RandomSource>(seed);
        auto project = std::make_unique<platform::di::Container>(nullptr, "Project");
        project->Bind<platform::Engine>().FromInstance(engine);
        // The modules already exist by now, since the member initialisers at the end of the class
        // add them to the engine.
        platform::BindModule<platform::Tweens>(*project);
        platform::BindModule<platform::Timers>(*project);
        platform::BindModule<platform::PhysicsWorld>(*project);
        project->Bind<platform::AssetRegistry>().FromInstance(assets);
        project->Bind<platform::SignalBus>();
        project->Bind<platform::RandomSource>().FromInstance(*random);
        project->Build();
        DeclareProjectSignals(project->Resolve<platform::SignalBus>());
        // The local pointer is empty after this move, so the scene setup below reaches the
        // container through the engine.
        engine.SetProjectContainer(std::move(project));
        // Runs when the scene is started, not here. It captures `this`, so the world must stay at
        // its address while the engine can still load the scene.
        engine.RegisterScene("Game", [this, withManager](platform::Scene& scene) {
            auto& c = scene.CreateContainer(engine.ProjectContainer());
            auto* projectBus = &engine.ProjectContainer()->Resolve<platform::SignalBus>();
            c.Bind<platform::SignalBus>().FromFactory(
                [projectBus](platform::di::Container&) { return std::make_unique<platform::SignalBus>(projectBus); });
            // The signals are declared before the remaining bindings are added, so they are known
            // by the time Build() runs.
            DeclareSceneSignals(c.Resolve<platform::SignalBus>());
            c.Bind<Settings::GemSettings>().FromInstance(gemSettings);
            c.Bind<PhysicsSettings>().FromInstance(physicsSettings);
            c.Bind<CommonSettings>().FromInstance(commonSettings);
            c.Bind<BoosterConfigCollection>().FromInstance(boosterConfigs);
            c.Bind<StorageData::StoredBoosterData>().FromInstance(storedBoosters);
            c.Bind<IslandData>().FromInstance(island);
            c.Bind<StorageData::IslandProgress>().FromInstance(*progress);
            c.Bind<StorageData::InventoryProgress>().FromInstance(inventory);
            c.Bind<BalanceEconomy>().FromInstance(*economy);
            c.Bind<Wexmoorly::Interfaces::ICurrent<HeroFacade>>().FromInstance(currentHero);
            c.Bind<Boosters::IGemBoxContainer>().FromInstance(boxes);
            c.Bind<Boosters::BoosterManager>().FromNew();
            c.Bind<Gem::Factory>().FromNew();
            // Without it manager() has nothing to resolve, and a test works with looseGem()
            // instead.
            if (withManager) c.Bind<GemManager>().FromNew();
            c.Build();
        });
        // Last, because the scene setup needs the project container and all the instances made
        // above.
        engine.StartWithScene("Game");
    }

    // Needs start() first, as do the helpers below that go through the active scene.
    platform::di::Container& scene() { return *engine.ActiveScene()->Container(); }
    platform::SignalBus& bus() { return scene().Resolve<platform::SignalBus>(); }
    GemManager& manager() { return scene().Resolve<GemManager>(); }
    Gem::Factory& factory() { return scene().Resolve<Gem::Factory>(); }

    // Gives the hero its fake backpack and makes it the current one. A second call moves
    // `backpack` and `currentHero` to the new hero and leaves the earlier object in the scene.
    HeroFacade& spawnHero(platform::Vector3 at, HeroState state = HeroState::Digging, int aidIndex = 0) {
        platform::SceneObject& root = engine.ActiveScene()->CreateObject("Hero");
        root.GetTransform().SetPosition(at);
        auto& hero = root.AddComponent<HeroFacade>();
        backpack = &root.AddComponent<FakeBackpack>();
        HeroFacadeTestAccess::Set(hero, backpack, state, aidIndex);
        currentHero.hero = &hero;
        return hero;
    }
    // Also sets the part index to 0, whatever spawnHero() was given.
    void setHeroState(HeroState state) { HeroFacadeTestAccess::Set(*currentHero.hero, backpack, state, 0); }
    void moveHero(platform::Vector3 to) { currentHero.hero->GetTransform().SetPosition(to); }

    // A slab of ground whose top face is at `top`; the ground over a buried gem, or the
    // floor of a dug hole when below it.
    platform::SceneObject& groundSlab(platform::Vector3 centre, float top, float width = 1.0f) {
        platform::SceneObject& slab = engine.ActiveScene()->CreateObject("Ground");
        slab.SetLayer(Layers::Ground);
        // Thick enough that a falling gem cannot sink through it within one physics step.
        slab.GetTransform().SetPosition({centre.x, top - 0.2f, centre.z});
        // The box is 0.4 high and its object sits 0.2 below `top`: for a top of 0 it spans -0.4 to
        // 0. The y of `centre` is not used, and `width` applies to both x and z.
        slab.AddComponent<platform::BoxCollider>().SetSize({width, 0.4f, width});
        return slab;
    }

    // A gem made by the factory outside any pool.
    Gem& looseGem(int level = 0) {
        platform::SceneObject* object = engine.Instantiate("Gem");
        Gem* gem = object->GetComponent<Gem>();
        // The material is the green one whatever the level, so a test must not tell the level of a
        // loose gem by its look.
        factory().Create(*gem, level, GemManager::GemSize, assets.GetMaterial("GemGreenNormal"));
        return *gem;
    }

    void launch(BoosterTag tag) { bus().Fire(Boosters::RequestToLaunchBoosterSignal(tag)); }
    void run(float seconds, float dt = Frame) {
        // Steps whole frames and rounds up: 0.02 s at the default frame takes two steps. The small
        // margin keeps rounding in the sum from adding a frame, so 0.05 s takes three, and zero
        // seconds takes none.
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt) engine.StepFrame(dt);
    }

    platform::AssetRegistry assets;
    // Settings are ready at construction; change them before start(), which binds them and builds
    // on them.
    Settings::GemSettings gemSettings = ThreeGemLevels();
    PhysicsSettings physicsSettings;
    CommonSettings commonSettings;
    BoosterConfigCollection boosterConfigs;
    StorageData::StoredBoosterData storedBoosters;
    StorageData::InventoryProgress inventory;
    BalanceEconomySettings economySettings;
    BalanceGameValuesSettings curveSettings;
    ChestCollection chests;
    ArtifactCollectionForIsland artifacts;
    IslandData island;
    IslandSettingsCollection islands;
    // Declared in the order they depend on each other, so the economy is destroyed before the
    // curves and the curves before the progress.
    std::unique_ptr<StorageData::IslandProgress> progress;
    std::unique_ptr<BalanceGameValue> curves;
    std::unique_ptr<BalanceEconomy> economy;
    std::unique_ptr<platform::RandomSource> random;
    FakeCurrentHero currentHero;
    FakeGemBoxes boxes;
    // Null until spawnHero(); the hero's object owns the component.
    FakeBackpack* backpack = nullptr;

    // Declared after everything bound into its containers, so it is destroyed first, while those
    // instances still exist. The module references below are initialised from it and must stay
    // after it.
    platform::Engine engine;
    platform::PhysicsWorld& physics = engine.AddModule<platform::PhysicsWorld>();
    platform::Tweens& tweens = engine.AddModule<platform::Tweens>(engine.GetTime());
    platform::Timers& timers = engine.AddModule<platform::Timers>(engine.GetTime());
};

#ifndef OV_GEM_WORLD_ONLY
// Each test gets a fresh world but no scene yet: it calls start() itself, with the arguments it
// needs.
class GemScene : public ::testing::Test, public GemWorld {};
#endif

}  // namespace Testing
}  // namespace Ostrivale::Game
