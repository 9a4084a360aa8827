#pragma once
// Developer tools that the project container makes at start-up: the developer-tools marker
// and the developer console's commands.
#include "platform/di/hooks.h"

namespace platform {
class Console;
class Engine;
class SignalBus;
}  // namespace platform

namespace Ostrivale::Game {
class SaveLoadDataManager;
namespace StorageData {
class CurrencyProgressCont;
}
namespace Other {
class GameSceneBus;
}
}  // namespace Ostrivale::Game

namespace Ostrivale::Game {

// Marks the run as carrying developer tools: one empty "DevTools" object in the first scene.
class LoadDevTools {
public:
    explicit LoadDevTools(platform::Engine& engine);
};

}  // namespace Ostrivale::Game

namespace Ostrivale::Game::Other {

// Owns the console's seven commands for the whole run; the booster commands act only while
// a game scene is loaded (through the scene's bus, when there is one).
class DevConsoleCommandCont final : public platform::di::IDisposable {
public:
    DevConsoleCommandCont(platform::Console& console, platform::Engine& engine, platform::SignalBus& bus,
                          SaveLoadDataManager& saves, StorageData::CurrencyProgressCont& currencies,
                          const GameSceneBus& gameScene);
    void Dispose() override;

    void ResetStoredData();
    void AddCoins(double value);
    void LoadNextIsland();
    void RunBoosterBackpack();
    void RunBoosterShovel();
    void RunBoosterGemRush();
    void RunBoosterMagnet();

private:
    void runBooster(int boosterTag);

    platform::Console& _console;
    platform::Engine& _engine;
    platform::SignalBus& _bus;
    SaveLoadDataManager& _saves;
    StorageData::CurrencyProgressCont& _currencies;
    const GameSceneBus& _gameScene;
};

}  // namespace Ostrivale::Game::Other
