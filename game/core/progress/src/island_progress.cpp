/*
 * Creates island parts on demand and forwards their unlock events to the island that owns them.
 * The current island is itself made on first use, with index 0, and replaced on reset.
 */
#include "game/progress/island_progress.h"

#include "game/progress/island_current_progress.h"

#include <memory>

namespace Ostrivale::Game::StorageData {

IslandPartProgress& IslandProgress::GetIslandPartProgress(int islandPartIndex) {
    if (IslandPartProgress* existing = _islandPartProgresses.TryGet(islandPartIndex)) return *existing;
    IslandPartProgress& part = _islandPartProgresses.Set(islandPartIndex, IslandPartProgress{});
    connectPart(part);
    return part;
}

void IslandProgress::connectPart(IslandPartProgress& part) {
    // The handler captures this, so the island must stay at the same address while the
    // subscription lives.
    _partConnections += part.OnUnlocked.Subscribe([this] { callAnyIslandPartUnlockedEvent(); });
}

void IslandProgress::onAfterRead() {
    // Dropping the old subscriptions first leaves one per part, however often this runs.
    _partConnections.Clear();
    for (auto& [index, part] : _islandPartProgresses) connectPart(part);
}

std::shared_ptr<IslandProgress> IslandCurrentProgress::SharedIslandProgress() {
    if (!_islandProgress) _islandProgress = std::make_shared<StorageData::IslandProgress>(0);
    return _islandProgress;
}

void IslandCurrentProgress::ResetCurrentIsland(int nextIslandIndex) {
    // Whoever still holds the earlier shared_ptr keeps the old island alive.
    _islandProgress = std::make_shared<StorageData::IslandProgress>(nextIslandIndex);
}

}  // namespace Ostrivale::Game::StorageData
