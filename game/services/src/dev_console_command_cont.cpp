/*
 * Gives the developer console its commands for resetting progress, adding coins, moving to the
 * next island and launching boosters. The constructor registers each command as a small lambda
 * that calls the matching public method, so code can run the same actions without the console.
 * Coins and the reset act on the progress objects directly, while the island and booster commands
 * only fire signals and leave the work to whoever listens. Dispose takes the commands off again.
 */
#include "game/progress/currency_progress.h"
#include "game/progress/save_load_data_manager.h"
#include "game/services/dev_tools.h"
#include "game/services/game_scene_bus.h"
#include "game/signals/project_signals.h"
#include "game/signals/scene_signals.h"
#include "platform/console/console.h"
#include "platform/runtime/engine.h"
#include "platform/signals/signal_bus.h"

#include <cmath>

namespace Ostrivale::Game::Other {

// Each command is registered with this object as its owner, which is the key Dispose removes them
// by. The lambdas capture the object too, so it must outlive its commands.
DevConsoleCommandCont::DevConsoleCommandCont(platform::Console& console, platform::Engine& engine,
                                             platform::SignalBus& bus, SaveLoadDataManager& saves,
                                             StorageData::CurrencyProgressCont& currencies, const GameSceneBus& gameScene)
    : _console(console), _engine(engine), _bus(bus), _saves(saves), _currencies(currencies), _gameScene(gameScene) {
    _console.AddCommand<>(this, "reset.progress", "app will be closed", std::function<void()>([this] { ResetStoredData(); }));
    _console.AddCommand<double>(this, "add.coins", "", std::function<void(double)>([this](double v) { AddCoins(v); }));
    _console.AddCommand<>(this, "load.next.island", "", std::function<void()>([this] { LoadNextIsland(); }));
    _console.AddCommand<>(this, "booster.backpack", "", std::function<void()>([this] { RunBoosterBackpack(); }));
    _console.AddCommand<>(this, "booster.shovel", "", std::function<void()>([this] { RunBoosterShovel(); }));
    _console.AddCommand<>(this, "booster.gemrush", "", std::function<void()>([this] { RunBoosterGemRush(); }));
    _console.AddCommand<>(this, "booster.magnet", "", std::function<void()>([this] { RunBoosterMagnet(); }));
}

void DevConsoleCommandCont::Dispose() { _console.RemoveCommands(this); }

void DevConsoleCommandCont::ResetStoredData() {
    _saves.ResetData();
    // The reset stopped saving, so the quit keeps the fresh save.
    _engine.GetApplication().RequestQuit();
}

void DevConsoleCommandCont::AddCoins(double value) {
    // The save cannot hold a non-finite amount: the next start would lose the progress.
    if (!std::isfinite(value)) {
        platform::Log::Error("ERROR#dcc2coins; value = {}", value);
        // Repeated in the console itself, so the person who typed the command sees the refusal.
        _console.Log(fmt::format("ERROR#dcc2coins; value = {}", value));
        return;
    }
    StorageData::CurrencyProgress& general = _currencies.General();
    // The amount is added to the current value, so a negative one subtracts: with 100 held, -30
    // sets 70.
    general.SetValue(general.Value() + value);
}

void DevConsoleCommandCont::LoadNextIsland() {
    // Goes out on the bus passed to the constructor, not the game scene's, so no scene check is
    // made here.
    _bus.TryFire<Signals::SignalRequestToLoadNextIsland>();
}

void DevConsoleCommandCont::RunBoosterBackpack() { runBooster(static_cast<int>(Boosters::BoosterTag::Backpack)); }
void DevConsoleCommandCont::RunBoosterShovel() { runBooster(static_cast<int>(Boosters::BoosterTag::SuperShovel)); }
void DevConsoleCommandCont::RunBoosterGemRush() { runBooster(static_cast<int>(Boosters::BoosterTag::GemRush)); }
void DevConsoleCommandCont::RunBoosterMagnet() { runBooster(static_cast<int>(Boosters::BoosterTag::Magnet)); }

void DevConsoleCommandCont::runBooster(int boosterTag) {
    // The scene's bus is looked up at every call because it changes with the scene, and a stored
    // pointer could outlive it. With no game scene up it is null and the command does nothing.
    if (platform::SignalBus* sceneBus = _gameScene.Get())
        sceneBus->Fire(Boosters::RequestToLaunchBoosterSignal(static_cast<Boosters::BoosterTag>(boosterTag)));
}

}  // namespace Ostrivale::Game::Other
