/*
 * Keeps the list of placed treasures, with the start cell as the identity of an entry: it is
 * filled once, marked as treasures are dug out, and counted from the stored flags.
 */
#include "game/progress/treasure_progress.h"

#include "platform/runtime/log.h"

#include <algorithm>

namespace Ostrivale::Game::StorageData {

// Does nothing once positions are set, so a loaded layout is not replaced. Listeners are told once
// for the whole list.
void TreasureProgress::SetPositionDataList(const std::vector<TreasurePositionData>& list) {
    if (ArePositionsSet()) return;
    for (const TreasurePositionData& data : list) addPositionData(data);
    OnProgressChanged.Invoke();
}

void TreasureProgress::addPositionData(const TreasurePositionData& data) {
    const bool taken = std::any_of(_treasurePositionData.begin(), _treasurePositionData.end(),
                                   [&](const TreasureStoredData& e) { return e.StartPos == data.pos; });
    // The first entry on a cell stays: two entries at (2, 3) store one, and the second is logged
    // and dropped.
    if (taken) {
        platform::Log::Error("ERROR#fd978978sdfkjl");
        return;
    }
    _treasurePositionData.push_back(TreasureStoredData{data.pos, data.TreasureId, data.AidIndex, data.TreasureType, false});
}

// The pointers lead to the stored entries themselves; a write through one changes the progress
// without raising OnProgressChanged.
std::vector<TreasureProgress::TreasureStoredData*> TreasureProgress::GetPositionDataList() {
    std::vector<TreasureStoredData*> entries;
    entries.reserve(_treasurePositionData.size());
    for (TreasureStoredData& e : _treasurePositionData) entries.push_back(&e);
    return entries;
}

void TreasureProgress::MarkAsDugOut(IntCell pos) {
    const auto it = std::find_if(_treasurePositionData.begin(), _treasurePositionData.end(),
                                 [&](const TreasureStoredData& e) { return e.StartPos == pos; });
    if (it != _treasurePositionData.end()) {
        it->DugOut = true;
    } else {
        platform::Log::Error("ERROR#D8dkd88dD8");
    }
    // Raised whether or not a treasure was found at pos.
    OnProgressChanged.Invoke();
}

int TreasureProgress::GetAmountOfDugOutArtifacts() const {
    constexpr int artifact = 1;
    return static_cast<int>(std::count_if(_treasurePositionData.begin(), _treasurePositionData.end(),
                                          [](const TreasureStoredData& e) { return e.TreasureType == artifact && e.DugOut; }));
}

}  // namespace Ostrivale::Game::StorageData
