#pragma once
// Each mission's own saved state, as the mission writes it, by mission id.
#include "game/progress/int_cell.h"

#include <string>

namespace Ostrivale::Game::StorageData {

class MissionProgress {
public:
    // The stored text; an unseen id first stores "" for itself.
    const std::string& GetSerializedMissionData(const std::string& missionId);
    void SetMissionData(const std::string& missionId, std::string serializedData);

private:
    friend struct SavedLayout;

    Wexmoorly::Collections::DictionarySerializable<std::string, std::string> _missionData;
};

}  // namespace Ostrivale::Game::StorageData
