#include "game/balance/balance_economy.h"
#include "game/balance/balance_game_value.h"
#include "game/boosters/booster_button_spawner.h"
#include "game/boosters/booster_manager.h"
#include "game/boosters/gem_box_manager.h"
#include "game/bridges/island_bridge_manager.h"
#include "game/coins/coin_flow_manager.h"
#include "game/coins/coin_spawner.h"
#include "game/decor/decor_item.h"
#include "game/decor/decor_manager.h"
#include "game/finish/go_to_next_island_point_manager.h"
#include "game/ground/ground_manager.h"
#include "game/hero/hero_backpack_gem.h"
#include "game/hero/hero_control_panels.h"
#include "game/hero/hero_facade.h"
#include "game/hero/hero_manager.h"
#include "game/inventory/inventory_items.h"
#include "game/inventory/inventory_manager.h"
#include "game/island_bounds/island_bound_controller.h"
#include "game/island_bounds/water_manager.h"
#include "game/island/island_data.h"
#include "game/island/island_settings.h"
#include "game/missions/mission_manager.h"
#include "game/progress/currency_progress.h"
#include "game/progress/inventory_progress.h"
#include "game/progress/island_current_progress.h"
#include "game/progress/island_progress.h"
#include "game/progress/stored_booster_data.h"
#include "game/services/camera_controller.h"
#include "game/services/game_scene_bus.h"
#include "game/signals/scene_signals.h"
#include "game/signals/signal_declarations.h"
#include "game/stalls/stall.h"
#include "game/stalls/stall_manager.h"
#include "game/startup/game_scene_hud.h"
#include "game/startup/installers.h"
#include "game/treasures/artifact.h"
#include "game/treasures/artifact_manager.h"
#include "game/treasures/chest.h"
#include "game/treasures/chest_manager.h"
#include "game/treasures/gem.h"
#include "game/treasures/gem_manager.h"
#include "game/treasures/treasure_position_manager.h"
#include "game/ui/window_manager.h"
#include "game/ui/window_manager_signal_observer.h"
#include "platform/mesh/asset_registry.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/random.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/di/signal_bus_installer.h"
#include "platform/signals/signal_bus.h"

namespace {

using platform::di::Container;
using namespace Ostrivale::Game;
using StorageData::CurrencyProgressCont;
using StorageData::InventoryProgress;
using StorageData::IslandProgress;
using StorageData::StoredBoosterData;
using CurrentHero = Wexmoorly::Interfaces::ICurrent<HeroFacade>;

// The window manager outlives every game scene: its two handlers belong to this scene's
// container and end with it, so a window event reaches only the current scene's bus.
class WindowEventsBridge final : public platform::di::IInitializable {
public:
    WindowEventsBridge(UI::IWindowManager& windowManager, platform::SignalBus& sceneBus)
        : _windowManager(windowManager), _sceneBus(sceneBus) {}
    void Initialize() override {
        _connections += _windowManager.OnWindowShown().Subscribe([this] { _sceneBus.Fire(Signals::SignalUIWindowShown{}); });
        _connections += _windowManager.OnLastWindowClosed().Subscribe(
            [this] { _sceneBus.Fire(Signals::SignalUIAllWindowsHidden{}); });
    }

private:
    UI::IWindowManager& _windowManager;
    platform::SignalBus& _sceneBus;
    platform::Connections _connections;
};

// The factories that place scene objects, in their fixed order.
void bindFactories(Container& c) {
    c.Bind<HeroFacade::Factory>().FromNew();
    c.Bind<Ground::Factory>().FromNew();
    c.Bind<Chest::Factory>().FromNew();
    c.Bind<Inventory::Shovel::Factory>().FromNew();
    c.Bind<Inventory::Detector::Factory>().FromNew();
    c.Bind<Gem::Factory>().FromNew();
    c.Bind<Stall::Factory>().FromNew();
    c.Bind<DecorItem::Factory>().FromNew();
    c.Bind<HeroBackpackGem::Factory>().FromNew();
    c.Bind<Artifact::Factory>().FromNew();
}

// The scene singletons that build and run the island, in their fixed order. Each is made
// after those it takes: the hero factory above already pulls in the inventory, the
// balance, the treasure placement and the chest and artifact managers.
void bindSingletons(Container& c) {
    c.Bind<UI::UIWindowManagerSignalObserver>().FromNew();
    c.Bind<Boosters::BoosterButtonSpawner>().FromNew();
    c.Bind<Boosters::BoosterManager>().FromNew();
    c.Bind<Boosters::BoosterAccessManager>().FromNew();
    c.Bind<MissionManager>().FromNew();
    c.Bind<CoinFlowManager>().FromNew();
    c.Bind<CoinSpawner>().FromNew();
    c.Bind<HeroManager>().As<CurrentHero>().FromNew();
    c.Bind<Inventory::InventoryManager>().FromNew();
    c.BindAs<Other::ICurrentCameraGetter, Other::CameraController>().As<Other::ICurrentCameraSetter>();
    c.Bind<BalanceGameValue>().FromNew();
    c.Bind<BalanceEconomy>().FromNew();
    c.Bind<IslandBoundController>().FromNew();
    c.Bind<GroundManager>().As<ICellContainer>().FromNew();
    c.Bind<Boosters::GemBoxManager>().As<Boosters::IGemBoxContainer>().FromNew();
    c.Bind<TreasurePositionManager>().FromNew();
    c.Bind<ChestManager>().As<ICellContainer>().FromNew();
    c.Bind<ArtifactManager>().As<ICellContainer>().FromNew();
    c.Bind<WaterManager>().FromNew();
    c.Bind<IslandBridgeManager>().FromNew();
    c.Bind<GoToNextIslandPointManager>().FromNew();
    c.Bind<GemManager>().FromNew();
    c.Bind<StallManager>().FromNew();
    c.Bind<DecorManager>().FromNew();
}

void declareSignals(Container& c) {
    DeclareSceneSignals(platform::di::InstallSignalBus(c));
    c.Bind<WindowEventsBridge>().FromNew();
    c.Bind<Other::GameSceneBusScope>().FromNew();
}

void installBindingsForCurrentIsland(Container& c) {
    auto& current = c.Resolve<StorageData::IslandCurrentProgress>();
    const auto& islands = c.Resolve<IslandSettingsCollection>();
    std::shared_ptr<IslandProgress> progress = current.SharedIslandProgress();
    if (islands.Amount() > 0 && (progress->IslandIndex() < 0 || progress->IslandIndex() >= islands.Amount())) {
        // A save from a longer chain of islands, or a damaged one: go on at the nearest island.
        const int clamped = progress->IslandIndex() < 0 ? 0 : islands.Amount() - 1;
        platform::Log::Error("ERROR#gsi7island: saved island index {} is outside 0..{}; island {} is built",
                             progress->IslandIndex(), islands.Amount() - 1, clamped);
        current.ResetCurrentIsland(clamped);
        progress = current.SharedIslandProgress();
    }
    const IslandSettings& settings = islands.GetIslandSettings(progress->IslandIndex());
    c.Bind<IslandData>().FromOwnedInstance(std::make_unique<IslandData>(settings.GetIslandMockup().GetIslandData()));
    c.Bind<IslandSettings>().FromInstance(const_cast<IslandSettings&>(settings));
    c.Bind<IslandProgress>().FromShared(progress);
    c.Bind<ArtifactCollectionForIsland>().FromInstance(const_cast<ArtifactCollectionForIsland&>(settings.ArtifactCollection()));
}

// The mode panel and the joystick are parts of the scene's head-up display rather than
// composition; the hero factory takes them from the container. The HUD is bound before
// everything else, so it is the first to go into the scene when the services initialise.
void bindHud(Container& c, platform::Scene& scene) {
    c.Bind<GameSceneHud>().FromFactory([&scene](Container&) { return std::make_unique<GameSceneHud>(scene); });
    c.Bind<UI::JoystickInput>().FromExisting([](Container& c) { return c.Resolve<GameSceneHud>().Joystick(); });
    c.Bind<HeroModeInput>().FromExisting([](Container& c) { return c.Resolve<GameSceneHud>().ModeInput(); });
}

}  // namespace

void GameSceneInstaller::InstallBindings(Container& container) {
    bindHud(container, GetScene());
    bindFactories(container);
    bindSingletons(container);
    declareSignals(container);
    installBindingsForCurrentIsland(container);
}
