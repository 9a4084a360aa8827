/*
 * Picks a cell for each wished treasure or restores the cells from saved progress, and keeps the
 * result in one list of rows. A fresh placement turns the amounts per level into slot lists, cuts
 * the zone down to each part's own cells, and makes several random tries per part, keeping the
 * fullest. One try works on its own table of free cells, from which each placed treasure takes its
 * cells before the next is placed. A restored placement skips all of that and looks the saved ids
 * up in the joined chest and artifact slots.
 */
#include "game/treasures/treasure_position_manager.h"

#include "platform/runtime/log.h"
#include "wexmoorly/utils/extensions/collections_ext.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>

namespace Ostrivale::Game {
namespace {

constexpr int TriesPerIslandPart = 10;

using SlotsByLevel = std::map<int, std::vector<TreasureSlot>>;

// A level gets a key only together with its first slot, so no list in the map is empty; appendRows
// relies on that for its modulo. Slots keep their collection order within a level.
SlotsByLevel groupByLevel(const std::vector<TreasureSlot>& slots) {
    SlotsByLevel byLevel;
    for (const TreasureSlot& slot : slots) byLevel[slot.TreasureTemplate().Level].push_back(slot);
    return byLevel;
}

// The templates of one level are used in turn, repeating when a row asks for more.
template <typename Row>
void appendRows(const std::vector<Row>& rows, const SlotsByLevel& byLevel, std::string_view missingLevelError,
                std::vector<TreasureSlot>& out) {
    for (const Row& row : rows) {
        const auto it = byLevel.find(row.Level);
        if (it == byLevel.end()) {
            platform::Log::Error(missingLevelError);
            continue;
        }
        if (row.Amount < 1) continue;
        const std::vector<TreasureSlot>& list = it->second;
        // With two templates A and B and an Amount of 5 this adds A, B, A, B, A.
        for (int i = 0; i < row.Amount; ++i) out.push_back(list[static_cast<std::size_t>(i) % list.size()]);
    }
}

}  // namespace

void TreasurePositionManager::PositionMap::Set(Cell cell, std::optional<TreasureSlot> slot) {
    for (Entry& entry : _entries) {
        if (entry.Position == cell) {
            entry.Slot = std::move(slot);
            return;
        }
    }
    _entries.push_back(Entry{cell, std::move(slot)});
}

const TreasurePositionManager::PositionMap::Entry* TreasurePositionManager::PositionMap::Find(Cell cell) const {
    for (const Entry& entry : _entries)
        if (entry.Position == cell) return &entry;
    return nullptr;
}

void TreasurePositionManager::ForEachSlotOf(TreasureType type,
                                            const std::function<void(Cell, const TreasureSlot&)>& visit) const {
    for (const TreasureSpawnData& row : _result)
        for (const PositionMap::Entry& entry : row.DicPosToTreasureSlot)
            if (entry.Slot && entry.Slot->TreasureTemplate().Type == type) visit(entry.Position, *entry.Slot);
}

const std::array<Cell, 9>& TreasurePositionManager::NineSizeDeltaPosList() {
    static constexpr std::array<Cell, 9> offsets{{
        {0, 0}, {0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1},
    }};
    return offsets;
}

// The zone's cells in zone order with their free flags.
struct TreasurePositionManager::FreeCells {
    // The hash map has no dependable order, so Order fixes the one in which candidates are listed;
    // without it the same random sequence could give different placements. A cell marked twice in
    // the zone enters once.
    std::vector<Cell> Order;
    std::unordered_map<Cell, bool, CellHash> Free;

    explicit FreeCells(const std::vector<Cell>& zone) {
        for (const Cell& cell : zone)
            if (Free.emplace(cell, true).second) Order.push_back(cell);
    }
    void Take(Cell cell) {
        if (const auto it = Free.find(cell); it != Free.end()) it->second = false;
    }
};

TreasurePositionManager::TreasurePositionManager(const IslandData& islandData, const ChestCollection& chestCollection,
                                                 const ArtifactCollectionForIsland& artifactCollection,
                                                 StorageData::IslandProgress& islandProgress,
                                                 platform::RandomSource& random)
    : _islandData(islandData),
      _chestCollection(chestCollection),
      _artifactCollection(artifactCollection),
      _islandProgress(islandProgress),
      _random(random) {
    StorageData::TreasureProgress& saved = islandProgress.TreasureProgress();
    if (saved.ArePositionsSet()) {
        // The lookup takes the first slot with a matching id, so chests and artifacts can share
        // one list only while their ids differ.
        std::vector<TreasureSlot> slots = _chestCollection.TreasureSlots();
        const std::vector<TreasureSlot> artifacts = _artifactCollection.TreasureSlots();
        slots.insert(slots.end(), artifacts.begin(), artifacts.end());
        _result = loadTreasureSpawnData(slots, islandProgress);
        return;
    }

    _result = calcTreasureSpawnData();
    std::vector<StorageData::TreasureProgress::TreasurePositionData> entries;
    for (const TreasureSpawnData& row : _result) {
        for (const PositionMap::Entry& entry : row.DicPosToTreasureSlot) {
            // Slot is set for each entry here, since a fresh placement stores real slots only;
            // loaded entries, which may lack one, have returned above.
            entries.push_back({static_cast<int>(entry.Slot->TreasureTemplate().Type), entry.Slot->TreasureId(),
                               row.AidIndex, entry.Position});
        }
    }
    // Nothing placed, nothing saved: the next visit places anew.
    if (!entries.empty()) saved.SetPositionDataList(entries);
}

std::vector<TreasurePositionManager::TreasureSpawnData> TreasurePositionManager::loadTreasureSpawnData(
    const std::vector<TreasureSlot>& slots, StorageData::IslandProgress& islandProgress) const {
    std::vector<TreasureSpawnData> rows;
    if (!_islandData.AidDataCollection) return rows;
    const auto savedEntries = islandProgress.TreasureProgress().GetPositionDataList();
    for (const MockupAidDataCollection::AidData& aid : *_islandData.AidDataCollection) {
        TreasureSpawnData row{aid.AidIndex, {}};
        // Each part scans the full saved list and takes its own entries in saved order. Unlike in
        // a fresh placement, a part with nothing left still gets a row.
        for (const StorageData::TreasureProgress::TreasureStoredData* entry : savedEntries) {
            if (entry->DugOut || entry->AidIndex != aid.AidIndex) continue;
            const auto slot = std::find_if(slots.begin(), slots.end(),
                                           [&](const TreasureSlot& s) { return s.TreasureId() == entry->TreasureId; });
            row.DicPosToTreasureSlot.Set(entry->StartPos,
                                         slot == slots.end() ? std::nullopt : std::optional<TreasureSlot>(*slot));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<TreasurePositionManager::TreasureSpawnData> TreasurePositionManager::calcTreasureSpawnData() {
    std::vector<TreasureSpawnData> rows;
    if (!_islandData.AidDataCollection) return rows;

    const SlotsByLevel chestsByLevel = groupByLevel(_chestCollection.TreasureSlots());
    const SlotsByLevel artifactsByLevel = groupByLevel(_artifactCollection.TreasureSlots());

    // Parts in the order first seen, each with its wished treasures: artifacts, then chests.
    std::vector<std::pair<int, std::vector<TreasureSlot>>> wishes;
    // Repeated AidIndex values are merged into one wish list, because free cells are tracked per
    // placement try; placing the same part in two separate calls could put treasures on the same
    // cells.
    for (const MockupAidDataCollection::AidData& aid : *_islandData.AidDataCollection) {
        auto part = std::find_if(wishes.begin(), wishes.end(), [&](const auto& w) { return w.first == aid.AidIndex; });
        if (part == wishes.end()) part = wishes.insert(wishes.end(), {aid.AidIndex, {}});
        appendRows(aid.MockupArtifactDataCollection(), artifactsByLevel, "ERROR#d9899djk", part->second);
        appendRows(aid.MockupChestDataCollection(), chestsByLevel, "ERROR#d9899djk_2", part->second);
    }

    std::unordered_map<int, std::unordered_set<Cell, CellHash>> partCells;
    for (const IslandData::AidMark& mark : _islandData.AidMarks) partCells[mark.AidIndex].insert(mark.Position);

    for (const auto& [aidIndex, slots] : wishes) {
        std::vector<Cell> zone;
        if (const auto cells = partCells.find(aidIndex); cells != partCells.end()) {
            // A part's zone is the overlap of its marked cells and the treasure zone marks, in the
            // order of the latter.
            for (const IslandData::TreasureZoneMark& mark : _islandData.TreasureZoneMarks)
                if (cells->second.contains(mark.Position)) zone.push_back(mark.Position);
        }
        if (zone.empty() || slots.empty()) continue;
        rows.push_back(TreasureSpawnData{aidIndex, calcBestTreasurePositionsForIslandPart(zone, slots)});
    }
    return rows;
}

TreasurePositionManager::PositionMap TreasurePositionManager::calcBestTreasurePositionsForIslandPart(
    const std::vector<Cell>& zone, const std::vector<TreasureSlot>& slots) {
    PositionMap best;
    // If 6 slots are wished and the tries place 4, 5, 5 and then 6, the fourth is returned at
    // once; if none reaches 6, all ten run and the last of the fullest wins.
    for (int attempt = 0; attempt < TriesPerIslandPart; ++attempt) {
        PositionMap placed = calcRandomTreasurePositionsForIslandPart(zone, slots);
        if (placed.Size() == slots.size()) return placed;
        // Ties go to the later try.
        if (placed.Size() >= best.Size()) best = std::move(placed);
    }
    return best;
}

TreasurePositionManager::PositionMap TreasurePositionManager::calcRandomTreasurePositionsForIslandPart(
    const std::vector<Cell>& zone, const std::vector<TreasureSlot>& slots) {
    FreeCells free(zone);
    // Small treasures first, so a big one cannot crowd them all out; stable, so which of
    // one size drop out when the zone runs short does not hang on the sort.
    std::vector<TreasureSlot> ordered = slots;
    // Relies on the enum values of TreasureSize growing with the size.
    std::stable_sort(ordered.begin(), ordered.end(), [](const TreasureSlot& a, const TreasureSlot& b) {
        return static_cast<int>(a.TreasureTemplate().Size) < static_cast<int>(b.TreasureTemplate().Size);
    });

    PositionMap result;
    for (const TreasureSlot& slot : ordered) {
        const TreasureSize size = slot.TreasureTemplate().Size;
        const std::optional<Cell> cell = calcTreasurePos(size, free);
        // A treasure that finds no cell is left out while the rest go on, which is how a try ends
        // up with fewer entries than slots.
        if (!cell) continue;
        if (size == TreasureSize::NineCells) {
            for (const Cell& offset : NineSizeDeltaPosList()) free.Take({cell->x + offset.x, cell->y + offset.y});
        } else {
            free.Take(*cell);
        }
        // The cell was free until this step and is taken now, so Set adds a new entry and Size
        // counts treasures, as the caller's comparison needs.
        result.Set(*cell, slot);
    }
    return result;
}

// Returns a random free cell, or for NineCells a random centre whose whole 3 x 3 block is free. It
// only reads the table; the caller must take the cells.
std::optional<Cell> TreasurePositionManager::calcTreasurePos(TreasureSize size, const FreeCells& free) {
    std::vector<Cell> candidates;
    for (const Cell& cell : free.Order)
        if (free.Free.at(cell)) candidates.push_back(cell);
    // Logged only when no free cell remains; a big treasure that merely fails to fit returns empty
    // at the end without this message.
    if (candidates.empty()) {
        platform::Log::Error("ERROR#fds9887jsdf");
        return std::nullopt;
    }
    Wexmoorly::Utils::Extensions::CollectionsExt::Shuffle(candidates, _random);
    if (size != TreasureSize::NineCells) return candidates.front();

    // Cells outside the zone are not in the set, so a block cannot reach over the zone's edge: an
    // entirely free 4 x 3 zone has two possible centres, a 3 x 3 one has one.
    const std::unordered_set<Cell, CellHash> freeSet(candidates.begin(), candidates.end());
    for (const Cell& centre : candidates) {
        const bool fits = std::all_of(NineSizeDeltaPosList().begin(), NineSizeDeltaPosList().end(), [&](const Cell& o) {
            return freeSet.contains(Cell{centre.x + o.x, centre.y + o.y});
        });
        if (fits) return centre;
    }
    return std::nullopt;
}

}  // namespace Ostrivale::Game
