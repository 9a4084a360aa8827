#pragma once
// Checks one island's mock-up against what the island's builders require, and reports
// every problem with the island's map file, the layer and the cell (island cell and the
// Tiled tile it was painted on).
#include "game/island/island_settings.h"
#include "game/settings/problem.h"
#include "game/settings/treasure_collection.h"

namespace Ostrivale::Game::Data {

void ValidateIsland(const IslandSettings& island, const ChestCollection& chests, ProblemList& problems);

}  // namespace Ostrivale::Game::Data
