#pragma once
#include "game/settings/common_settings.h"

namespace platform {
class Engine;
}

namespace Ostrivale::Game::GameState {

// Brings the loading scene up when the run starts in any other scene.
class GameStateManager {
public:
    GameStateManager(const SceneSettings& sceneSettings, platform::Engine& engine);

private:
    void loadStartLoadingScene();

    const SceneSettings& _sceneSettings;
    platform::Engine& _engine;
};

}  // namespace Ostrivale::Game::GameState
