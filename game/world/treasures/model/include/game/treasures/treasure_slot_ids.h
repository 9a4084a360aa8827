#pragma once
// The ids of treasure collection rows, as the authoring tool numbers them when it
// validates a collection: row i gets i + 1000 x the collection's TreasureTypeId, so chest
// rows carry 2000, 2001 ... and every island's artifact rows 1000, 1001 ... Saved progress
// stores these ids to find a row again; loading refuses a collection that breaks the rule.
#include "game/settings/treasure_collection.h"

#include <vector>

namespace Ostrivale::Game {

constexpr int TreasureSlotId(int treasureTypeId, int row) { return row + 1000 * treasureTypeId; }

// The same rows, renumbered by the rule for a collection of `treasureTypeId`.
std::vector<TreasureSlot> RenumberedTreasureSlots(const std::vector<TreasureSlot>& slots, int treasureTypeId);

// A copy of the collection with its rows renumbered (the authoring tool's validation).
template <typename TCollection>
TCollection WithRenumberedSlots(const TCollection& collection) {
    return TCollection(RenumberedTreasureSlots(collection.TreasureSlots(), collection.TreasureTypeId()));
}

}  // namespace Ostrivale::Game
