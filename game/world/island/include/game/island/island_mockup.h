#pragma once
// An island mock-up: six painted maps laid over one another, the per-part data and the
// missions. `GetIslandData` reads them into a fresh `IslandData` each call.
#include "game/island/island_data.h"
#include "game/island/tile_map.h"

#include <memory>
#include <vector>

class IIslandMockup {
public:
    virtual ~IIslandMockup() = default;
    virtual IslandData GetIslandData() const = 0;
};

class IslandMockup final : public IIslandMockup {
public:
    struct TileWithPos {
        const TMBase* TileMark = nullptr;
        Ostrivale::Game::Cell Position{0, 0};
    };

    struct Maps {
        Ostrivale::Game::TileMap Ground, Treasure, Decor, Others, Aid, GemZone;
    };

    // `tiles` owns every tile the maps point at.
    IslandMockup(Maps maps, std::vector<std::unique_ptr<Ostrivale::Game::Tile>> tiles,
                 Ostrivale::Game::MockupAidDataCollection aidData,
                 std::shared_ptr<const Ostrivale::Game::MissionCollection> missions);

    IslandData GetIslandData() const override;

    const Maps& GetMaps() const { return _maps; }
    const Ostrivale::Game::MockupAidDataCollection& GetMockupAidDataCollection() const { return mockupAidDataCollection; }

private:
    // Tiles of one map with their positions inside the map's own bounds, column by column.
    static std::vector<TileWithPos> getTilesWithPostions(const Ostrivale::Game::TileMap& map);

    std::vector<std::unique_ptr<Ostrivale::Game::Tile>> _tiles;
    Maps _maps;
    Ostrivale::Game::MockupAidDataCollection mockupAidDataCollection;
    std::shared_ptr<const Ostrivale::Game::MissionCollection> _missionCollection;
};
