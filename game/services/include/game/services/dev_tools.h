#pragma once
// Developer tools that the project container makes at start-up: the developer-tools marker
// and the developer console's commands.
#include "platform/di/hooks.h"

namespace platform {
class Console;
class Engine;
}  // namespace platform

namespace Ostrivale::Game {

// Marks the run as carrying developer tools: one empty "DevTools" object in the first scene.
class LoadDevTools {
public:
    explicit LoadDevTools(platform::Engine& engine);
};

}  // namespace Ostrivale::Game

namespace Ostrivale::Game::Other {

// Owns the console's seven commands for the whole run. Each command resolves what it needs
// when it runs; the booster commands act only while a game scene is loaded.
class DevConsoleCommandCont final : public platform::di::IDisposable {
public:
    explicit DevConsoleCommandCont(platform::di::Container& diContainer);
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
    platform::Console* console() const;

    platform::di::Container& _diContainer;
};

}  // namespace Ostrivale::Game::Other
