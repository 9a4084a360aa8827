#include "game/decor/decor_item.h"
#include "game/decor/decor_manager.h"
#include "game/ground/ground_manager.h"
#include "game/island_bounds/island_bound_controller.h"
#include "game/island_bounds/water_manager.h"
#include "game/island/island_data.h"
#include "game/island/island_settings.h"
#include "game/progress/island_current_progress.h"
#include "game/progress/island_progress.h"
#include "game/signals/scene_signals.h"
#include "game/signals/signal_declarations.h"
#include "game/startup/installers.h"
#include "game/ui/window_manager.h"
#include "platform/mesh/asset_registry.h"
#include "platform/runtime/engine.h"
#include "platform/signals/signal_bus.h"

namespace {

using platform::di::Container;
using namespace Ostrivale::Game;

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

// The factories that place scene objects, in their fixed order. Those of the hero, the
// treasures, the tools, gems, stalls and the backpack come with their own systems.
void bindFactories(Container& c) {
    c.Bind<Ground::Factory>().FromNew<GroundSettings, CommonSettings, StorageData::IslandProgress, IslandSettingsCollection,
                                      platform::Engine, platform::AssetRegistry>();
    c.Bind<DecorItem::Factory>().FromNew<IslandSettingsCollection, platform::SignalBus, StorageData::IslandProgress,
                                         platform::Engine, platform::AssetRegistry>();
}

// The scene singletons that build and run the island, in their fixed order.
void bindSingletons(Container& c) {
    c.Bind<IslandBoundController>().FromNew<IslandData, platform::SignalBus, platform::Engine>();
    c.Bind<GroundManager>().As<ICellContainer>().FromNew<platform::SignalBus, IslandSettingsCollection, Ground::Factory,
                                                         StorageData::IslandProgress, platform::Engine>();
    c.Bind<WaterManager>().FromNew<IslandSettingsCollection, StorageData::IslandProgress, IslandData, CommonSettings,
                                   platform::Engine>();
    c.Bind<DecorManager>().FromNew<IslandData, DecorItem::Factory, platform::Engine>();
}

void declareSignals(Container& c) {
    // The scene bus reaches the project bus's declarations; its own subscriptions end with it.
    auto* projectBus = c.Parent() ? c.Parent()->TryResolve<platform::SignalBus>() : nullptr;
    c.Bind<platform::SignalBus>().FromFactory([projectBus](Container&) { return std::make_unique<platform::SignalBus>(projectBus); });
    DeclareSceneSignals(c.Resolve<platform::SignalBus>());
    c.Bind<WindowEventsBridge>().FromNew<UI::IWindowManager, platform::SignalBus>();
}

void installBindingsForCurrentIsland(Container& c) {
    auto& current = c.Resolve<StorageData::IslandCurrentProgress>();
    const auto& islands = c.Resolve<IslandSettingsCollection>();
    std::shared_ptr<StorageData::IslandProgress> progress = current.SharedIslandProgress();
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
    c.Bind<StorageData::IslandProgress>().FromShared(progress);
    c.Bind<ArtifactCollectionForIsland>().FromInstance(const_cast<ArtifactCollectionForIsland&>(settings.ArtifactCollection()));
}

}  // namespace

void GameSceneInstaller::InstallBindings(Container& container) {
    bindFactories(container);
    bindSingletons(container);
    declareSignals(container);
    installBindingsForCurrentIsland(container);
}
