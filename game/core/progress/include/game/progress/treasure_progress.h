#pragma once
// Where the island's chests and artifacts are buried and which were dug out.
#include "game/progress/int_cell.h"
#include "platform/signals/event.h"

#include <deque>
#include <vector>

namespace Ostrivale::Game::StorageData {

class TreasureProgress {
public:
    // One saved placement. Callers keep pointers to these: they never move.
    struct TreasureStoredData {
        IntCell StartPos{0, 0};
        int TreasureId = 0;
        int AidIndex = 0;
        int TreasureType = 0;  // 1 artifact, 2 chest
        bool DugOut = false;
    };

    // A placement as the treasure placement hands it over; never saved.
    struct TreasurePositionData {
        int TreasureType = 0;
        int TreasureId = 0;
        int AidIndex = 0;
        IntCell pos{0, 0};
    };

    bool ArePositionsSet() const { return !_treasurePositionData.empty(); }
    // Fills the entries once per island; later calls change nothing.
    void SetPositionDataList(const std::vector<TreasurePositionData>& list);
    // The entries themselves, in order.
    std::vector<TreasureStoredData*> GetPositionDataList();
    void MarkAsDugOut(IntCell pos);
    int GetAmountOfDugOutArtifacts() const;

    platform::Event<> OnProgressChanged;

private:
    friend struct SavedLayout;

    void addPositionData(const TreasurePositionData& data);

    std::deque<TreasureStoredData> _treasurePositionData;
};

}  // namespace Ostrivale::Game::StorageData
