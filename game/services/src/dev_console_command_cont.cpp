#include "game/progress/currency_progress.h"
#include "game/progress/save_load_data_manager.h"
#include "game/services/dev_tools.h"
#include "game/signals/project_signals.h"
#include "game/signals/scene_signals.h"
#include "platform/console/console.h"
#include "platform/runtime/engine.h"
#include "platform/signals/signal_bus.h"

#include <cmath>

namespace Ostrivale::Game::Other {

namespace {
constexpr const char* GameSceneName = "Game";
}

DevConsoleCommandCont::DevConsoleCommandCont(platform::di::Container& diContainer) : _diContainer(diContainer) {
    platform::Console* registry = console();
    if (!registry) {
        platform::Log::Error("ERROR#dcc1noconsole; the engine has no console: its commands are not registered");
        return;
    }
    registry->AddCommand<>(this, "reset.progress", "app will be closed", std::function<void()>([this] { ResetStoredData(); }));
    registry->AddCommand<double>(this, "add.coins", "", std::function<void(double)>([this](double v) { AddCoins(v); }));
    registry->AddCommand<>(this, "load.next.island", "", std::function<void()>([this] { LoadNextIsland(); }));
    registry->AddCommand<>(this, "booster.backpack", "", std::function<void()>([this] { RunBoosterBackpack(); }));
    registry->AddCommand<>(this, "booster.shovel", "", std::function<void()>([this] { RunBoosterShovel(); }));
    registry->AddCommand<>(this, "booster.gemrush", "", std::function<void()>([this] { RunBoosterGemRush(); }));
    registry->AddCommand<>(this, "booster.magnet", "", std::function<void()>([this] { RunBoosterMagnet(); }));
}

void DevConsoleCommandCont::Dispose() {
    if (platform::Console* registry = console()) registry->RemoveCommands(this);
}

platform::Console* DevConsoleCommandCont::console() const {
    platform::Engine* engine = _diContainer.TryResolve<platform::Engine>();
    return engine ? engine->Module<platform::Console>() : nullptr;
}

void DevConsoleCommandCont::ResetStoredData() {
    _diContainer.Resolve<SaveLoadDataManager>().ResetData();
    // The reset stopped saving, so the quit keeps the fresh save.
    _diContainer.Resolve<platform::Engine>().GetApplication().RequestQuit();
}

void DevConsoleCommandCont::AddCoins(double value) {
    // The save cannot hold a non-finite amount: the next start would lose the progress.
    if (!std::isfinite(value)) {
        platform::Log::Error("ERROR#dcc2coins; value = {}", value);
        if (platform::Console* registry = console()) registry->Log(fmt::format("ERROR#dcc2coins; value = {}", value));
        return;
    }
    StorageData::CurrencyProgress& general = _diContainer.Resolve<StorageData::CurrencyProgressCont>().General();
    general.SetValue(general.Value() + value);
}

void DevConsoleCommandCont::LoadNextIsland() {
    _diContainer.Resolve<platform::SignalBus>().TryFire<Signals::SignalRequestToLoadNextIsland>();
}

void DevConsoleCommandCont::RunBoosterBackpack() { runBooster(static_cast<int>(Boosters::BoosterTag::Backpack)); }
void DevConsoleCommandCont::RunBoosterShovel() { runBooster(static_cast<int>(Boosters::BoosterTag::SuperShovel)); }
void DevConsoleCommandCont::RunBoosterGemRush() { runBooster(static_cast<int>(Boosters::BoosterTag::GemRush)); }
void DevConsoleCommandCont::RunBoosterMagnet() { runBooster(static_cast<int>(Boosters::BoosterTag::Magnet)); }

void DevConsoleCommandCont::runBooster(int boosterTag) {
    platform::Scene* scene = _diContainer.Resolve<platform::Engine>().ActiveScene();
    if (!scene || scene->Name() != GameSceneName || !scene->Container()) return;
    platform::SignalBus* sceneBus = scene->Container()->TryResolve<platform::SignalBus>();
    if (sceneBus) sceneBus->Fire(Boosters::RequestToLaunchBoosterSignal(static_cast<Boosters::BoosterTag>(boosterTag)));
}

}  // namespace Ostrivale::Game::Other
