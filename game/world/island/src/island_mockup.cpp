/*
 * Turns an island's painted tile maps into the mark lists of IslandData. The constructor takes the
 * tiles together with the maps, whose cells hold plain pointers to them. GetIslandData walks one
 * map after another through getTilesWithPostions and sorts the tiles by their dynamic type, so a
 * mark of an unexpected class on a map is passed over. Part data and missions are handed on
 * without conversion.
 */
#include "game/island/island_mockup.h"

#include "platform/runtime/log.h"

using Ostrivale::Game::Cell;

// A null mission pointer becomes an empty collection, so GetIslandData has one to hand on.
IslandMockup::IslandMockup(Maps maps, std::vector<std::unique_ptr<Ostrivale::Game::Tile>> tiles,
                           Ostrivale::Game::MockupAidDataCollection aidData,
                           std::shared_ptr<const Ostrivale::Game::MissionCollection> missions)
    : _tiles(std::move(tiles)),
      _maps(std::move(maps)),
      mockupAidDataCollection(std::move(aidData)),
      _missionCollection(missions ? std::move(missions) : std::make_shared<Ostrivale::Game::MissionCollection>()) {}

// Positions are counted from the lower corner of this map's own bounds, not in map cells. Tiles at
// (3,-2) and (5,-1) give Min (3,-2) and Size (3,2), so the second sits in block[2 + 1 * 3] and
// comes out as (2,1).
std::vector<IslandMockup::TileWithPos> IslandMockup::getTilesWithPostions(const Ostrivale::Game::TileMap& map) {
    const Ostrivale::Game::CellBounds bounds = map.GetCellBounds();
    const std::vector<const Ostrivale::Game::Tile*> block = map.GetTilesBlock(bounds);
    std::vector<TileWithPos> result;
    for (int x = 0; x < bounds.Size.x; ++x) {
        for (int y = 0; y < bounds.Size.y; ++y) {
            const Ostrivale::Game::Tile* tile = block[static_cast<std::size_t>(x + y * bounds.Size.x)];
            if (tile == nullptr) continue;
            // A plain Tile, such as the loader makes for an unknown class, fails this cast and is
            // logged and left out.
            if (const auto* mark = dynamic_cast<const TMBase*>(tile)) {
                result.push_back({mark, Cell{x, y}});
            } else {
                platform::Log::Error("ERROR#ds90809sddd");
            }
        }
    }
    return result;
}

IslandData IslandMockup::GetIslandData() const {
    IslandData data;
    for (const TileWithPos& t : getTilesWithPostions(_maps.Aid))
        if (const auto* part = dynamic_cast<const TMIslandPart*>(t.TileMark))
            data.AidMarks.push_back({{t.Position}, part->IslandPartIndex()});
    for (const TileWithPos& t : getTilesWithPostions(_maps.Ground))
        if (const auto* ground = dynamic_cast<const TMGround*>(t.TileMark))
            data.GroundMarks.push_back({{t.Position}, ground->Level()});
    for (const TileWithPos& t : getTilesWithPostions(_maps.Treasure))
        if (dynamic_cast<const TMTreasureZone*>(t.TileMark)) data.TreasureZoneMarks.push_back({{t.Position}});
    for (const TileWithPos& t : getTilesWithPostions(_maps.GemZone))
        if (const auto* other = dynamic_cast<const TMOthers*>(t.TileMark); other && other->Tag() == MarkOtherTag::GemZone)
            data.GemZoneMarks.push_back({{t.Position}});
    for (const TileWithPos& t : getTilesWithPostions(_maps.Decor))
        if (const auto* decor = dynamic_cast<const TMDecor*>(t.TileMark)) data.DecorMarks.push_back({{t.Position}, decor->Tag()});
    for (const TileWithPos& t : getTilesWithPostions(_maps.Others))
        if (const auto* other = dynamic_cast<const TMOthers*>(t.TileMark)) data.OthersMarks.push_back({{t.Position}, other->Tag()});
    // Stalls are painted on the Others map too, so it is walked again for them.
    for (const TileWithPos& t : getTilesWithPostions(_maps.Others))
        if (const auto* stall = dynamic_cast<const Ostrivale::Game::TMStall*>(t.TileMark))
            data.StallMarks.push_back({{t.Position}, stall->StallIndex()});
    data.AidDataCollection = mockupAidDataCollection.IslandPartDataCollection();
    data.MissionCollection = _missionCollection;
    return data;
}
