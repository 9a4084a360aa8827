// The island's small keyed stores: mission texts, opened gem-box cells, ground
// meshes and booster launch counters.
#include "game/progress/dig_ground_stored_data.h"
#include "game/progress/ground_mesh_stored_data.h"
#include "game/progress/mission_progress.h"
#include "game/progress/stored_booster_data.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Ostrivale::Game::StorageData {

// An unknown id is stored with an empty text, so merely asking adds a key.
const std::string& MissionProgress::GetSerializedMissionData(const std::string& missionId) {
    if (const std::string* text = _missionData.TryGet(missionId)) return *text;
    return _missionData.Set(missionId, std::string{});
}

void MissionProgress::SetMissionData(const std::string& missionId, std::string serializedData) {
    _missionData.Set(missionId, std::move(serializedData));
}

bool DigGroundStoredData::IsPosDugOut(IntCell pos) const {
    return std::find(_dugOutPositions.begin(), _dugOutPositions.end(), pos) != _dugOutPositions.end();
}

void DigGroundStoredData::AddDugOutPos(IntCell pos) {
    // The check keeps each cell in the list once; it is a linear search, so its cost grows with
    // the number of dug cells.
    if (!IsPosDugOut(pos)) _dugOutPositions.push_back(pos);
}

bool GroundMeshStoredData::AreAllPositionsStored(const std::vector<IntCell>& positions) const {
    // An empty list of positions gives true.
    return std::all_of(positions.begin(), positions.end(),
                       [this](const IntCell& pos) { return _dicPosToGroundMesh.ContainsKey(pos); });
}

void GroundMeshStoredData::StorageMesh(IntCell pos, std::vector<uint8_t> meshImage) {
    SerializedMesh* entry = _dicPosToGroundMesh.TryGet(pos);
    // A cell seen for the first time gets an empty entry, so both cases end in the same SetData
    // call; a known cell has its entry refilled in place.
    if (!entry) entry = &_dicPosToGroundMesh.Set(pos, SerializedMesh{});
    entry->SetData(std::move(meshImage));
}

void StoredBoosterData::IncreaseBoosterLaunchCounter(int boosterTag) {
    if (int* count = _dicBoosterTagToLaunchCounter.TryGet(boosterTag)) {
        // The count stops at the largest int, because incrementing past it would be undefined
        // behaviour.
        if (*count < std::numeric_limits<int>::max()) ++*count;
        return;
    }
    // The launch being counted is the first, so the entry starts at 1.
    _dicBoosterTagToLaunchCounter.Add(boosterTag, 1);
}

int StoredBoosterData::GetBoosterLaunchCounter(int boosterTag) {
    if (const int* count = _dicBoosterTagToLaunchCounter.TryGet(boosterTag)) return *count;
    // A miss stores a 0, which is why this getter is not const. The next increase then finds the
    // entry and takes it from 0 to 1 in place, without reaching its own Add.
    _dicBoosterTagToLaunchCounter.Add(boosterTag, 0);
    return 0;
}

}  // namespace Ostrivale::Game::StorageData
