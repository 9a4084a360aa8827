/*
 * Brings the game up and takes it down: it makes the save store, the worker pool and the engine,
 * loads the data set, registers templates and scenes, and composes the dependency containers. The
 * calls have an order: the constructor, then Load, then Start only if Load returned true. The
 * engine calls back into the two scene builders, and whichever runs first also composes the
 * project container, the parent of each scene's own. The containers are bound to objects this
 * class owns, so those must outlive the engine.
 */
#include "game/startup/game_application.h"

#include "game/bridges/bridge_templates.h"
#include "game/coins/coin_templates.h"
#include "game/finish/go_to_next_island_point.h"
#include "game/stalls/stall_templates.h"
#include "game/data/game_data_loader.h"
#include "game/decor/decor_templates.h"
#include "game/ground/ground_assets.h"
#include "game/ground/ground_colors_templates.h"
#include "game/hero/hero_templates.h"
#include "game/inventory/inventory_items.h"
#include "game/island_bounds/island_bounds_templates.h"
#include "game/progress/progress_read_ahead.h"
#include "game/progress/save_load_data_manager.h"
#include "game/settings/asset_names.h"
#include "game/startup/game_templates.h"
#include "game/startup/installers.h"
#include "game/startup/scene_components.h"
#include "game/hero/hero_backpack_gem.h"
#include "game/treasures/gem_templates.h"
#include "platform/camera/render_texture.h"
#include "game/detector/treasure_pulse.h"
#include "game/treasures/artifact_templates.h"
#include "game/treasures/chest_templates.h"
#include "platform/input/input.h"
#include "platform/motion/timers.h"
#include "platform/motion/tweens.h"
#include "platform/di/signal_bus_installer.h"
#include "platform/physics/physics_world.h"
#include "platform/ui/ui_module.h"
#include "game/services/dev_console_controller.h"
#include "game/services/diagnostics.h"
#include "platform/console/console.h"
#include "platform/ui/button.h"
#include "platform/ui/immediate_gui.h"
#include "platform/ui/ui_builder.h"
#include "wexmoorly/utils/fast_screen_log.h"

namespace Ostrivale::Game {

// Members are initialised in the order the header declares them, so that order matters: the save
// store reads _config.saveDir because the parameter has been moved from by then, and the
// read-ahead needs both the store and the pool to exist.
GameApplication::GameApplication(GameConfig config)
    : _config(std::move(config)),
      _saveStore(std::make_unique<platform::SaveStore>(_config.saveDir)),
      _workers(std::make_unique<platform::WorkerPool>()),
      // The save is read from the first moment: its read and parse are the longest single
      // piece of the start, and nothing before the project container needs them.
      _readAhead(std::make_unique<ProgressReadAhead>(*_saveStore, SaveLoadDataManager::playerProgressFileName,
                                                     SaveLoadDataManager::playerProgressFileName, *_workers)),
      _engine(std::make_unique<platform::Engine>()) {
    // The engine modules game logic needs, drawn or not. Input comes before the interface,
    // so pointer reports queued while input is polled reach the interface that frame.
    _engine->AddModule<platform::Input>();
    _engine->AddModule<platform::PhysicsWorld>();
    _engine->AddModule<platform::Tweens>(_engine->GetTime());
    _engine->AddModule<platform::Timers>(_engine->GetTime());
    _engine->AddModule<platform::ui::UiModule>(*_engine);
    _engine->AddModule<platform::ShaderGlobals>();   // textures cameras leave for shaders
    // Developer tools: the console's registry, the immediate-mode readouts (listed before
    // any renderer, which draws them) and the on-screen log.
    _engine->AddModule<platform::Console>();
    _engine->AddModule<platform::ui::ImmediateGui>(*_engine);
    _engine->AddModule<Wexmoorly::Utils::FastScreenLog>(*_engine);
}

// The engine goes first, while the pool, the save store and the assets that its containers are
// bound to still exist. The destructor has to be defined in this file because the header only
// forward-declares ProgressReadAhead, and unique_ptr needs the complete type to delete it.
GameApplication::~GameApplication() { _engine.reset(); }

// Reads the data set with the help of the worker pool. On failure it returns before any template
// or scene is registered and _settings stays null, so neither Start nor Settings() may be used
// after a false result.
bool GameApplication::Load() {
    Data::GameDataLoadResult result = Data::LoadGameData(_config.dataDir, AssetNames::MakeDefaultAssetCatalog(), _workers.get());
    _problems = std::move(result.Problems);
    if (!result.Ok()) {
        for (const auto& line : _problems.Lines()) platform::Log::Error("ERROR#data: " + line);
        return false;
    }
    _settings = std::move(result.Settings);
    // The ground's depth comes from the data set, so these assets can only be registered once
    // _settings is filled; RegisterGroundTemplates below is handed the same registry.
    RegisterGroundAssets(_assets, _settings->CommonSettings.GroundDeep);
    RegisterProjectTemplates(_engine->GetTemplates());
    Other::RegisterDevConsoleTemplates(_engine->GetTemplates());
    RegisterGroundTemplates(_engine->GetTemplates(), _assets);
    RegisterGroundColorsTemplates(_engine->GetTemplates());
    RegisterCoinTemplates(_engine->GetTemplates());
    RegisterBridgeTemplates(_engine->GetTemplates());
    RegisterStallTemplates(_engine->GetTemplates());
    RegisterFinishPointTemplates(_engine->GetTemplates());
    RegisterIslandBoundsTemplates(_engine->GetTemplates());
    RegisterDecorTemplates(_engine->GetTemplates());
    // Unlike the other template registrations here, the hero's takes design records, so it too
    // depends on _settings being set.
    RegisterHeroTemplates(_engine->GetTemplates(), _settings->HeroPart, _settings->CommonSettings, _settings->ShovelDataCollection);
    Inventory::RegisterInventoryTemplates(_engine->GetTemplates());
    RegisterGemAssets(_assets);
    RegisterGemTemplates(_engine->GetTemplates());
    RegisterBackpackGemTemplates(_engine->GetTemplates());
    RegisterChestTemplates(_engine->GetTemplates());
    RegisterArtifactTemplates(_engine->GetTemplates());
    Inventory::RegisterTreasurePulseTemplate(_engine->GetTemplates());
    // Has to follow the move into _settings, since the loading scene's name is read from there.
    registerScenes();
    return true;
}

// An empty firstScene opens the scene named by LoadingSceneName, while "Game" goes straight to the
// island. Either way the scene's builder composes the project container first.
void GameApplication::Start() {
    const std::string first = _config.firstScene.empty() ? _settings->SceneSettings.LoadingSceneName : _config.firstScene;
    _engine->StartWithScene(first);
}

// Before the first scene has been built there is no project container and so no save manager to
// ask, which counts as no failure.
bool GameApplication::ProgressSaveFailed() {
    platform::di::Container* project = _engine->ProjectContainer();
    return project && project->Resolve<SaveLoadDataManager>().LastSaveFailed();
}

// Only stores the builders; a scene is built when the engine loads it. Both lambdas capture this,
// so the application must not go away while the engine can still load a scene.
void GameApplication::registerScenes() {
    _engine->RegisterScene(_settings->SceneSettings.LoadingSceneName, [this](platform::Scene& s) { buildLoadingScene(s); });
    _engine->RegisterScene("Game", [this](platform::Scene& s) { buildGameScene(s); });
}

// The project container is composed while the first scene starts, whichever scene it is.
void GameApplication::ensureProjectContainer() {
    // Each scene builder calls this, but only the first call composes anything. Later scenes find
    // the container in place and share its singletons.
    if (_engine->ProjectContainer()) return;
    auto container = std::make_unique<platform::di::Container>(nullptr, "Project");
    // The reference stays valid after the move into the engine below, because moving a unique_ptr
    // hands over ownership and leaves the container where it is.
    platform::di::Container& c = *container;
    c.Bind<platform::di::Container>().FromInstance(c);
    c.Bind<platform::Engine>().FromInstance(*_engine);
    platform::BindModule<platform::Input>(c);
    platform::BindModule<platform::PhysicsWorld>(c);
    platform::BindModule<platform::Tweens>(c);
    platform::BindModule<platform::Timers>(c);
    platform::BindModule<platform::ui::UiModule>(c);
    platform::BindModule<platform::ShaderGlobals>(c);
    platform::BindModule<platform::Console>(c);
    platform::BindModule<platform::ui::ImmediateGui>(c);
    platform::BindModule<Wexmoorly::Utils::FastScreenLog>(c);
    c.Bind<platform::SaveStore>().FromInstance(*_saveStore);
    c.Bind<platform::WorkerPool>().FromInstance(*_workers);
    c.Bind<ProgressReadAhead>().FromInstance(*_readAhead);
    c.Bind<platform::AssetRegistry>().FromInstance(_assets);
    c.Bind<Wexmoorly::SDKPack::IAppEventsSdk>().FromInstance(_appEventsSdk);
    c.Bind<platform::IHaptics>().FromInstance(*_haptics);
    // The engine gets the container before the installers run, because objects made in the
    // persistent scene, such as ProjectContext and the template-made managers, are injected from
    // the project container.
    _engine->SetProjectContainer(std::move(container));
    // The engine, its modules and the stores are already bound at this point, while the
    // installers' own bindings are still to come.
    if (_config.hooks.bind) _config.hooks.bind(c);

    platform::SceneObject& context = _engine->PersistentScene().CreateObject("ProjectContext");
    auto& installer = context.AddComponent<GameProjectInstaller>();
    // Must be set before InstallBindings, which reads it when it makes the random source.
    installer._randomSeed = _config.seed;
    installer.InstallBindings(c);
    // Comes before Build because services such as LoadingScreenManager and GameStateManager take
    // SceneSettings when they are made.
    GameSettingsInstaller(*_settings).InstallBindings(c);
    c.Build();
    if (_config.hooks.built) _config.hooks.built(c);
}

// The project container has to exist first, as it becomes the parent of the scene's container.
// StartSetup then gets its SDKPack from the project level.
void GameApplication::buildLoadingScene(platform::Scene& scene) {
    ensureProjectContainer();
    platform::di::Container& c = scene.CreateContainer(_engine->ProjectContainer());
    if (_config.hooks.bind) _config.hooks.bind(c);
    platform::di::InstallSignalBus(c);
    c.Build();
    if (_config.hooks.built) _config.hooks.built(c);
    scene.CreateObject("StartSetup").AddComponent<StartLoad::StartSetup>();
    scene.CreateObject("DevConsole").AddComponent<DevConsoleController>();
}

// The installer fills the container before Build. SceneLoadTrigger is added only afterwards, so
// the scene is reported ready once the island's services are built.
void GameApplication::buildGameScene(platform::Scene& scene) {
    ensureProjectContainer();
    platform::di::Container& c = scene.CreateContainer(_engine->ProjectContainer());
    if (_config.hooks.bind) _config.hooks.bind(c);
    platform::SceneObject& context = scene.CreateObject("SceneContext");
    context.AddComponent<GameSceneInstaller>().InstallBindings(c);
    c.Build();
    if (_config.hooks.built) _config.hooks.built(c);
    scene.CreateObject("SceneLoadTrigger").AddComponent<StartLoad::SceneLoadTrigger>();
    if (_config.devTools) placeDevReadouts(scene);
}

void GameApplication::placeDevReadouts(platform::Scene& scene) {
    namespace ui = platform::ui;
    scene.CreateObject("FPSDisplay").AddComponent<FPSDisplay>();
    scene.CreateObject("FPS_GUI").AddComponent<FPS_GUI>();
    platform::SceneObject& canvas = ui::CreateCanvas(scene, "DevReloadCanvas");
    canvas.GetComponent<ui::Canvas>()->SetSortingOrder(96);
    platform::SceneObject& button = ui::CreateElement(canvas, "ReloadSceneButton", ui::RectSpec::At({0.0f, 0.0f}, {100, 20}, {70, 70}));
    ui::AddImage(button, "DevReloadButton", platform::Color{0.15f, 0.15f, 0.15f, 0.7f});
    platform::SceneObject& label = ui::CreateElement(button, "Label", ui::RectSpec::Fill());
    // The label fills the whole button, so it is taken out of raycasts to let a press reach the
    // button beneath it.
    ui::AddText(label, "R", 28).SetRaycastTarget(false);
    button.AddComponent<ui::Button>();
    button.AddComponent<DU_ReloadSceneButton>();
}

}  // namespace Ostrivale::Game
