/*
 * Fills the project container with the services that live for the whole run, and with the designer
 * records. GameProjectInstaller goes first: it installs the signal bus, the random source and the
 * saved progress, then binds the managers, some of them components of template instances in the
 * persistent scene. GameSettingsInstaller follows and adds the records whose types are still free.
 * The container is built only after both have run.
 */
#include "game/island/island_manager.h"
#include "game/progress/currency_progress.h"
#include "game/progress/progress_read_ahead.h"
#include "game/progress/save_load_data_manager.h"
#include "game/services/ads_manager.h"
#include "game/services/dev_tools.h"
#include "game/services/game_scene_bus.h"
#include "game/services/haptic_manager.h"
#include "game/signals/signal_declarations.h"
#include "game/startup/game_state_manager.h"
#include "game/startup/installers.h"
#include "game/startup/loading_screen.h"
#include "game/startup/scene_components.h"
#include "game/ui/popup_manager.h"
#include "game/ui/window_manager.h"
#include "platform/console/console.h"
#include "platform/di/signal_bus_installer.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/random.h"
#include "platform/storage/save_store.h"
#include "wexmoorly/sdkpack/app_events.h"

namespace Ostrivale::Game {
namespace {

using platform::di::Container;

// A component of a new instance of a template, made in the scene that survives scene loads
// (so injected from the project container).
template <typename T>
std::function<T*(Container&)> fromNewTemplateInstance(std::string templateName) {
    // The name is captured by value, so the function can run long after the installer's field was
    // read. Nothing is instantiated until the container calls it.
    return [templateName](Container& c) -> T* {
        platform::Engine& engine = c.Resolve<platform::Engine>();
        platform::SceneObject* instance = engine.Instantiate(templateName, engine.PersistentScene());
        // A template that could not be instantiated and one that lacks the component both end as
        // null here, and share the error line below.
        T* component = instance ? instance->GetComponent<T>() : nullptr;
        if (!component) {
            platform::Log::Error("ERROR#ProjectInstaller: template \"{}\" gives no {}", templateName,
                                 platform::TypeNameOf<T>());
            return nullptr;
        }
        return component;
    };
}

}  // namespace

void GameProjectInstaller::InstallBindings(Container& container) {
    declareSignals(container);
    // The engine can be resolved before the container is built because it was bound as an existing
    // instance.
    container.Resolve<platform::Engine>().SetTargetFrameRate(60);
    bindRandomSource(container);
    BindStoredData(container);

    using namespace Wexmoorly::SDKPack;
    container.BindAs<SDKPack, FirstTesting::FirstTestSdkPack>().FromNew();
    container.Bind<StartLoad::LoadingScreenManager>().FromNew();
    container.Bind<LoadDevTools>().FromNew();
    container.Bind<GameState::GameStateManager>().FromNew();
    // The component sits on the installer's own object in the persistent scene, so quit and pause
    // are still turned into signals after a scene change.
    container.Bind<ApplicationEventTranslateToSignals>().FromExisting(
        [this](Container&) { return &Object().AddComponent<ApplicationEventTranslateToSignals>(); });
    // Users ask for IWindowManager and get the component found on the template's instance. The ads
    // and pop-up managers below are bound in the same way.
    container.BindAs<UI::IWindowManager, UI::WindowManager>().FromExisting(fromNewTemplateInstance<UI::WindowManager>(_windowManager));
    container.Bind<Other::GameSceneBus>().FromNew();
    container.Bind<Other::DevConsoleCommandCont>().FromNew();
    container.BindAs<IAdsManager, TestAdsManager>().FromExisting(fromNewTemplateInstance<TestAdsManager>(_testAdsManager));
    container.Bind<UI::PopupManager::PopupObserver>().FromNew();
    container.BindAs<UI::PopupManager::IPopupManager, UI::PopupManager::PopupManager>().FromExisting(
        fromNewTemplateInstance<UI::PopupManager::PopupManager>(_popupManager));
    container.Bind<IslandManager>().FromNew();
    container.Bind<Other::HapticManager>().FromNew();
}

void GameProjectInstaller::declareSignals(Container& container) {
    DeclareProjectSignals(platform::di::InstallSignalBus(container));
}

// With _randomSeed at 42 the log offers --seed 42. A seed of 0 is honoured as well, since only an
// empty optional falls back to the clock.
void GameProjectInstaller::bindRandomSource(Container& container) {
    // The one source of every random draw of the run; its seed is logged so that the run
    // can be repeated with --seed.
    const std::uint64_t seed = _randomSeed.value_or(platform::RandomSource::SeedFromClock());
    platform::Log::Info("Random seed: {} (repeat the run with --seed {})", seed, seed);
    container.Bind<platform::RandomSource>().FromOwnedInstance(std::make_unique<platform::RandomSource>(seed));
}

// The save store is required, while the read-ahead is looked up with TryResolve and so is
// optional. The manager must be bound before the last line, which resolves it to bind the progress
// into this same container.
void GameProjectInstaller::BindStoredData(Container& container) {
    // The saved progress is loaded and bound here, before any singleton exists.
    container.Bind<SaveLoadDataManager>().FromOwnedInstance(
        std::make_unique<SaveLoadDataManager>(container.Resolve<platform::SaveStore>(), container.TryResolve<ProgressReadAhead>()));
    container.Resolve<SaveLoadDataManager>().BindProgress(container);
}

}  // namespace Ostrivale::Game

void GameSettingsInstaller::InstallBindings(platform::di::Container& container) {
    // A record whose type is already bound, by a start-up hook for instance, is skipped and the
    // earlier binding stays.
    _settings.ForEachRecord([&](const char*, auto& record) { container.BindInstanceIfNotBound(record); });
}
