/*
 * Sorts the cells of several containers into lists keyed by island part, then switches whole lists
 * on or off. Initialize builds the lists and keeps the progress record; updateCells reads the lock
 * state from that record on each call.
 */
#include "game/island_layout/island_part_manager.h"

#include "game/island/cell.h"
#include "platform/runtime/log.h"

#include <unordered_map>

namespace Ostrivale::Game {

void IslandPartManager::Initialize(std::vector<ICellContainer*> cellContainers,
                                   const std::vector<IslandData::AidMark>& islandPartMarks,
                                   StorageData::IslandProgress& islandProgress) {
    // Kept by address, so the record must outlive this manager or be replaced by another
    // Initialize. The cell pointers stored below carry the same condition.
    _islandProgress = &islandProgress;
    _cellContainers = std::move(cellContainers);
    _dicCells.clear();
    std::unordered_map<Cell, int, CellHash> partOf;
    // When two marks share a position, the later one decides the part.
    for (const auto& mark : islandPartMarks) partOf[mark.Position] = mark.AidIndex;
    for (ICellContainer* container : _cellContainers) {
        if (!container) continue;
        for (ICell* cell : container->GetCells()) {
            if (!cell) continue;
            const Cell position = cell->CellPosition();
            auto it = partOf.find(position);
            if (it == partOf.end()) {
                platform::Log::Error("ERROR#ipm20nopart; cell = ({}, {})", position.x, position.y);
                continue;
            }
            _dicCells[it->second].push_back(cell);
        }
    }
}

void IslandPartManager::updateCells() {
    // Before Initialize there is no record to ask, so the call does nothing.
    if (!_islandProgress) return;
    for (auto& [part, cells] : _dicCells) {
        const bool locked = _islandProgress->GetIslandPartProgress(part).Locked();
        for (ICell* cell : cells) cell->SetActive(!locked);
    }
}

}  // namespace Ostrivale::Game
