#pragma once
// Reads an island mock-up drawn in Tiled (JSON map format): six tile layers named
// "ground", "treasure zone", "decor", "others", "island part" and "gem zone", whose
// tiles come from an embedded tileset where each tile's class is a mock-up tile class
// and its field a tile property. The map property "mockupData" names the JSON file
// beside the map with the per-part data and the missions.
//
// Tiled counts rows downwards; the island grid's y runs up the screen, so tile
// (column, row) is cell (column, -row) before positions are made relative to bounds.
#include "game/island/island_mockup.h"
#include "game/settings/asset_catalog.h"
#include "game/settings/problem.h"

#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Ostrivale::Game::Data {

inline constexpr std::array<std::string_view, 6> MockupLayerNames = {"ground", "treasure zone", "decor",
                                                                     "others", "island part",   "gem zone"};

// `mapFile` is relative to `dataDir`. Gives nothing when the map cannot be read; every
// problem found is added.
std::unique_ptr<IslandMockup> LoadTiledMockup(const std::filesystem::path& dataDir, const std::string& mapFile,
                                              const AssetCatalog& catalog, ProblemList& problems);

// The same for a map already parsed; `mapFile` names it in problems and locates the part file.
std::unique_ptr<IslandMockup> LoadTiledMockupFromJson(const nlohmann::json& map, const std::filesystem::path& dataDir,
                                                      const std::string& mapFile, const AssetCatalog& catalog,
                                                      ProblemList& problems);

// The Tiled tile (column, row) of an island cell read from `map` (position relative to
// the map's bounds).
platform::Vector2Int TiledTileOf(const TileMap& map, Cell position);

}  // namespace Ostrivale::Game::Data
