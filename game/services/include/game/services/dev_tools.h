#pragma once
// Developer tools that the project container makes at start-up.
#include "platform/di/container.h"

namespace platform {
class Engine;
}

namespace Ostrivale::Game {

// Marks the run as carrying developer tools: one empty "DevTools" object in the first scene.
class LoadDevTools {
public:
    explicit LoadDevTools(platform::Engine& engine);
};

}  // namespace Ostrivale::Game

namespace Ostrivale::Game::Other {

// Owns the developer console's commands ("reset.progress", "add.coins", "load.next.island",
// the booster commands); their registration is completed with the console work.
class DevConsoleCommandCont final : public platform::di::IDisposable {
public:
    explicit DevConsoleCommandCont(platform::di::Container& diContainer) : _diContainer(diContainer) {}
    void Dispose() override {}

private:
    platform::di::Container& _diContainer;
};

}  // namespace Ostrivale::Game::Other
