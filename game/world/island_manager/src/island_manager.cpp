#include "game/island/island_manager.h"

#include "game/signals/project_signals.h"

#include <algorithm>

namespace Ostrivale::Game {

IslandManager::IslandManager(const IslandSettingsCollection& islandSettingsCollection, platform::SignalBus& signalBus,
                             StorageData::IslandCurrentProgress& islandCurrentProgress, platform::Engine& engine)
    : _islandSettingsCollection(islandSettingsCollection),
      _signalBus(signalBus),
      _islandCurrentProgress(islandCurrentProgress),
      _engine(engine) {}

void IslandManager::Initialize() {
    _nextIslandRequest = _signalBus.Subscribe<Signals::SignalRequestToLoadNextIsland>([this] { moveNextIsland(); });
}

void IslandManager::moveNextIsland() { loadNextGame(); }

void IslandManager::loadNextGame() {
    setNextIsland();
    // Nothing is saved here: the fresh record reaches the device at the next save point.
    _engine.LoadScene(GameSceneName);
}

void IslandManager::setNextIsland() {
    const int current = _islandCurrentProgress.IslandProgress().IslandIndex();
    // On the last island the next island is that island again, started afresh.
    const int next = std::max(std::min(current + 1, _islandSettingsCollection.Amount() - 1), 0);
    _islandCurrentProgress.ResetCurrentIsland(next);
}

}  // namespace Ostrivale::Game
