#pragma once
// The current island's progress: its parts, treasures, gems, missions, opened gem
// boxes and dug ground. Services and the scene hold references into it, so it never
// moves; it is shared with the scene that uses it (see IslandCurrentProgress).
#include "game/progress/dig_ground_stored_data.h"
#include "game/progress/gem_progress.h"
#include "game/progress/ground_mesh_stored_data.h"
#include "game/progress/island_part_progress.h"
#include "game/progress/mission_progress.h"
#include "game/progress/treasure_progress.h"
#include "platform/signals/connection.h"
#include "platform/signals/event.h"

namespace Ostrivale::Game::StorageData {

class IslandProgress {
public:
    explicit IslandProgress(int islandIndex) : _islandIndex(islandIndex) {}
    IslandProgress(const IslandProgress&) = delete;
    IslandProgress& operator=(const IslandProgress&) = delete;

    int IslandIndex() const { return _islandIndex; }
    StorageData::TreasureProgress& TreasureProgress() { return _treasureProgress; }
    StorageData::GemProgress& GemProgress() { return _gemProgress; }
    StorageData::MissionProgress& MissionProgress() { return _missionProgress; }
    StorageData::DigGroundStoredData& DigGroundStoredData() { return _digGroundStoredData; }
    StorageData::GroundMeshStoredData& GroundMeshStoredData() { return _groundMeshStoredData; }
    const StorageData::TreasureProgress& TreasureProgress() const { return _treasureProgress; }
    const StorageData::GemProgress& GemProgress() const { return _gemProgress; }
    const StorageData::GroundMeshStoredData& GroundMeshStoredData() const { return _groundMeshStoredData; }

    // Creates the part's record (locked, nothing spent) on its first request.
    IslandPartProgress& GetIslandPartProgress(int islandPartIndex);
    // Creates the part's record when missing, as GetIslandPartProgress does.
    bool IsIslandPartLocked(int islandPartIndex) { return GetIslandPartProgress(islandPartIndex).Locked(); }

    // Raised whenever any part of this island unlocks.
    platform::Event<> OnAnyIslandPartUnlocked;

private:
    friend struct SavedLayout;

    void callAnyIslandPartUnlockedEvent() { OnAnyIslandPartUnlocked.Invoke(); }
    void connectPart(IslandPartProgress& part);
    // Parts read from a save are connected like parts made in play.
    void onAfterRead();

    Wexmoorly::Collections::DictionarySerializable<int, IslandPartProgress> _islandPartProgresses;
    StorageData::TreasureProgress _treasureProgress;
    StorageData::GemProgress _gemProgress;
    StorageData::MissionProgress _missionProgress;
    StorageData::DigGroundStoredData _digGroundStoredData;
    int _islandIndex;
    StorageData::GroundMeshStoredData _groundMeshStoredData;

    platform::Connections _partConnections;
};

}  // namespace Ostrivale::Game::StorageData
