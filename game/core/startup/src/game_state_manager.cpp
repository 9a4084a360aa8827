/*
 * On construction, sends the engine to the loading scene unless that scene is already the active
 * one, so merely creating the manager can change scenes.
 */
#include "game/startup/game_state_manager.h"

#include "platform/runtime/engine.h"

namespace Ostrivale::Game::GameState {

GameStateManager::GameStateManager(const SceneSettings& sceneSettings, platform::Engine& engine)
    : _sceneSettings(sceneSettings), _engine(engine) {
    if (_engine.ActiveSceneName() != _sceneSettings.LoadingSceneName) loadStartLoadingScene();
}

void GameStateManager::loadStartLoadingScene() { _engine.LoadScene(_sceneSettings.LoadingSceneName); }

}  // namespace Ostrivale::Game::GameState
