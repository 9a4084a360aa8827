#pragma once
// Decides where the current island's chests and artifacts lie. On the first visit it
// places the mock-up's treasures in each island part's treasure zone and saves the
// placement; on later visits it rebuilds it from the saved entries, leaving out what
// was dug out. The constructor does all the work.
#include "game/island/cell.h"
#include "game/island/island_data.h"
#include "game/progress/island_progress.h"
#include "game/settings/game_enums.h"
#include "game/settings/treasure_collection.h"
#include "platform/runtime/random.h"

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace Ostrivale::Game {

class TreasurePositionManager final {
public:
    // Cell -> slot, kept in insertion order: every consumer walks it in that order, so
    // the treasures are made in the order they were placed or saved.
    class PositionMap {
    public:
        struct Entry {
            Cell Position;
            // None for a saved entry whose id no longer names a slot; the managers skip it.
            std::optional<TreasureSlot> Slot;
        };

        // A second value for a cell replaces the first in its place.
        void Set(Cell cell, std::optional<TreasureSlot> slot);
        const Entry* Find(Cell cell) const;
        const std::vector<Entry>& Entries() const { return _entries; }
        std::size_t Size() const { return _entries.size(); }
        bool Empty() const { return _entries.empty(); }
        auto begin() const { return _entries.begin(); }
        auto end() const { return _entries.end(); }

    private:
        std::vector<Entry> _entries;
    };

    struct TreasureSpawnData {
        int AidIndex = 0;
        PositionMap DicPosToTreasureSlot;
    };

    TreasurePositionManager(const IslandData& islandData, const ChestCollection& chestCollection,
                            const ArtifactCollectionForIsland& artifactCollection,
                            StorageData::IslandProgress& islandProgress, platform::RandomSource& random);

    // One row per island part; the placement itself, not a copy.
    const std::vector<TreasureSpawnData>& GetTreasurePositionsData() const { return _result; }

    // Every placed slot of that type with the cell it lies at, part by part in placement
    // order, so the treasures are made in the order they were placed or saved.
    void ForEachSlotOf(TreasureType type, const std::function<void(Cell, const TreasureSlot&)>& visit) const;

    // The cells of a NineCells treasure around its key cell, centre first.
    static const std::array<Cell, 9>& NineSizeDeltaPosList();

    // The cell each placed treasure lies at, as the island's placement records them.
    std::vector<platform::Vector2Int> TreasureCells() const {
        std::vector<platform::Vector2Int> cells;
        for (const auto* entry : _islandProgress.TreasureProgress().GetPositionDataList()) cells.push_back(entry->StartPos);
        return cells;
    }

private:
    std::vector<TreasureSpawnData> loadTreasureSpawnData(const std::vector<TreasureSlot>& slots,
                                                         StorageData::IslandProgress& islandProgress) const;
    std::vector<TreasureSpawnData> calcTreasureSpawnData();
    PositionMap calcBestTreasurePositionsForIslandPart(const std::vector<Cell>& zone,
                                                       const std::vector<TreasureSlot>& slots);
    PositionMap calcRandomTreasurePositionsForIslandPart(const std::vector<Cell>& zone,
                                                         const std::vector<TreasureSlot>& slots);
    struct FreeCells;
    std::optional<Cell> calcTreasurePos(TreasureSize size, const FreeCells& free);

    const IslandData& _islandData;
    const ChestCollection& _chestCollection;
    const ArtifactCollectionForIsland& _artifactCollection;
    StorageData::IslandProgress& _islandProgress;
    platform::RandomSource& _random;
    std::vector<TreasureSpawnData> _result;
};

}  // namespace Ostrivale::Game
