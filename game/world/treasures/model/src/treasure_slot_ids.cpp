/*
 * Copies each slot's template into a new list in the same order, drops its old id and derives a
 * new one from the row index.
 */
#include "game/treasures/treasure_slot_ids.h"

namespace Ostrivale::Game {

std::vector<TreasureSlot> RenumberedTreasureSlots(const std::vector<TreasureSlot>& slots, int treasureTypeId) {
    std::vector<TreasureSlot> renumbered;
    renumbered.reserve(slots.size());
    for (size_t row = 0; row < slots.size(); ++row)
        renumbered.emplace_back(TreasureSlotId(treasureTypeId, static_cast<int>(row)), slots[row].TreasureTemplate());
    return renumbered;
}

}  // namespace Ostrivale::Game
