/*
 * Checks one island's painted mock-up against its part data, its settings and the chest
 * collection, and adds a problem for each mismatch instead of stopping at the first.
 * ValidateIsland builds an IslandChecker for a single run: the constructor turns the ground and
 * part marks into lookups by cell, and the checks ask those lookups what a mark stands on. The
 * checks leave the island unchanged and pass nothing to one another, so one bad mark can be
 * reported by several of them. The mock-up must be loaded before the call, because the constructor
 * dereferences it.
 */
#include "game/island/island_data_validator.h"

#include "game/island/tiled_mockup_loader.h"

#include <fmt/format.h>

#include <map>
#include <set>

namespace Ostrivale::Game::Data {
namespace {

// The limit keeps the ids of neighbouring parts apart: index 99 in part 0 gives 99 and index 0 in
// part 1 gives 100, while index 100 in part 0 would give 100 as well.
constexpr int MaxStallIndex = 99;  // a stall's id is its index + 100 x its part

class IslandChecker {
public:
    // The initialisers build on each other in member order: the mock-up comes from the island,
    // then the maps and the data come from the mock-up. The island, chests and problem list are
    // held by reference and must outlive the checker.
    IslandChecker(const IslandSettings& island, const ChestCollection& chests, ProblemList& problems)
        : _island(island),
          _mockup(island.GetIslandMockup()),
          _maps(_mockup.GetMaps()),
          _data(_mockup.GetIslandData()),
          _chests(chests),
          _problems(problems),
          _file(island.IslandMockupFile()) {
        // If a cell is listed twice, the later mark wins. The same holds for the ground levels
        // below.
        for (const auto& m : _data.AidMarks) _partOf[m.Position] = m.AidIndex;
        for (const auto& m : _data.GroundMarks) _groundLevel[m.Position] = m.Level;
        // A missing list counts as zero parts, so the loops over parts below never dereference it.
        _partCount = _data.AidDataCollection ? static_cast<int>(_data.AidDataCollection->size()) : 0;
    }

    void Run() {
        // Comes first because the other checks match marks of different layers by cell. If the
        // layers' corners differ, many later problems are only consequences of the one reported
        // here.
        checkSharedCorner();
        checkTileClasses();
        checkParts();
        checkGround();
        checkSingleMarks();
        checkGemBoxes();
        checkStalls();
        checkBridges();
        checkDecor();
        checkTreasures();
        checkMissions();
    }

private:
    void fail(const std::string& key, const std::string& reason) { _problems.Add(_file, key, reason); }
    // Names the spot twice, as island cell and as Tiled tile, so the designer can find it in the
    // editor. Rows run the other way there: with the lower-left corner at tile (10, 20), cell (3,
    // 1) is tile (13, 19). The map must be the layer the cell was read from, since the cell is
    // relative to that map's bounds.
    void failAt(std::string_view layer, const TileMap& map, Cell cell, const std::string& reason) {
        const auto tile = TiledTileOf(map, cell);
        fail(fmt::format("{} cell ({}, {}) at tile ({}, {})", layer, cell.x, cell.y, tile.x, tile.y), reason);
    }
    bool isGround(Cell c) const { return _groundLevel.contains(c); }
    // Empty when no part is painted on the cell. Compared with a number, an empty result is
    // unequal to all of them, and several checks rely on that.
    std::optional<int> partOf(Cell c) const {
        const auto it = _partOf.find(c);
        return it == _partOf.end() ? std::nullopt : std::optional<int>(it->second);
    }
    std::string partDataKey(int part) const { return fmt::format("mockupData _islandPartDataCollection[{}]", part); }

    void checkSharedCorner() {
        const TileMap* maps[] = {&_maps.Ground, &_maps.Treasure, &_maps.Decor, &_maps.Others, &_maps.Aid, &_maps.GemZone};
        // Without ground there is no reference corner to compare with, so the remaining layers are
        // not looked at here.
        if (_maps.Ground.Empty()) {
            fail("layer ground", "no ground is painted");
            return;
        }
        const auto corner = TiledTileOf(_maps.Ground, {0, 0});
        // Starts at 1 because entry 0 is the ground, the reference itself. The array follows the
        // order of MockupLayerNames, which supplies the name for the message.
        for (std::size_t i = 1; i < std::size(maps); ++i) {
            // An empty layer has no bounds and so no corner that could disagree.
            if (maps[i]->Empty()) continue;
            const auto c = TiledTileOf(*maps[i], {0, 0});
            if (c != corner)
                fail(fmt::format("layer {}", MockupLayerNames[i]),
                     fmt::format("its painted bounds start at tile ({}, {}) but the ground's at ({}, {}); all six layers "
                                 "must share their lower-left corner or their cells do not line up",
                                 c.x, c.y, corner.x, corner.y));
        }
    }

    // Tiles the reading skips: not mock-up tiles at all, or mock-up tiles of a class the
    // layer does not read. Plain TMBase tiles (corner anchors) are fine anywhere.
    void checkTileClasses() {
        const TileMap* maps[] = {&_maps.Ground, &_maps.Treasure, &_maps.Decor, &_maps.Others, &_maps.Aid, &_maps.GemZone};
        for (std::size_t i = 0; i < std::size(maps); ++i) {
            const CellBounds bounds = maps[i]->GetCellBounds();
            const auto block = maps[i]->GetTilesBlock(bounds);
            for (int x = 0; x < bounds.Size.x; ++x)
                for (int y = 0; y < bounds.Size.y; ++y) {
                    // The block is stored row by row from the lower-left cell: with a width of 5,
                    // cell (2, 3) is entry 2 + 3 x 5 = 17.
                    const Tile* tile = block[static_cast<std::size_t>(x + y * bounds.Size.x)];
                    if (tile == nullptr) continue;
                    if (const auto reason = misplacedTile(i, *tile)) failAt(MockupLayerNames[i], *maps[i], {x, y}, *reason);
                }
        }
    }

    // Gives the reason a tile is skipped, or nothing when it is acceptable. The layer number is an
    // index into MockupLayerNames, so the cases below must change together with that array's
    // order.
    static std::optional<std::string> misplacedTile(std::size_t layer, const Tile& tile) {
        if (!dynamic_cast<const TMBase*>(&tile))
            return fmt::format("a tile of class '{}' is not a mock-up tile and is skipped", tile.ClassName());
        // Compares the name and not the type, because a dynamic_cast to TMBase also succeeds for
        // the derived mock-up tiles.
        if (tile.ClassName() == "TMBase") return std::nullopt;
        const auto* other = dynamic_cast<const TMOthers*>(&tile);
        // The others layer accepts a TMOthers tile with any tag, while the gem zone layer also
        // demands the GemZone tag. A GemZone tag painted on the others layer therefore passes here
        // and is caught in checkSingleMarks.
        const bool read = (layer == 0 && dynamic_cast<const TMGround*>(&tile)) ||
                          (layer == 1 && dynamic_cast<const TMTreasureZone*>(&tile)) ||
                          (layer == 2 && dynamic_cast<const TMDecor*>(&tile)) ||
                          (layer == 3 && (other || dynamic_cast<const TMStall*>(&tile))) ||
                          (layer == 4 && dynamic_cast<const TMIslandPart*>(&tile)) ||
                          (layer == 5 && other && other->Tag() == MarkOtherTag::GemZone);
        if (read) return std::nullopt;
        return fmt::format("a {} tile is not read on the {} layer", tile.ClassName(), MockupLayerNames[layer]);
    }

    void checkParts() {
        if (_partCount == 0) {
            fail("mockupData _islandPartDataCollection", "an island needs at least one island part");
            return;
        }
        const auto& parts = *_data.AidDataCollection;
        for (int k = 0; k < _partCount; ++k) {
            const auto& part = parts[static_cast<std::size_t>(k)];
            // Other checks use a painted part number directly as an index into this list, so an
            // entry in the wrong place would lend its rows to another part.
            if (part.AidIndex != k) fail(partDataKey(k) + ".AidIndex", fmt::format("must be {}, the entry's place", k));
            const auto& stalls = part.StallDataCollection();
            for (std::size_t j = 0; j < stalls.size(); ++j) {
                if (stalls[j].StallIndex != static_cast<int>(j))
                    fail(fmt::format("{}._stallDataCollection[{}].StallIndex", partDataKey(k), j),
                         fmt::format("must be {}, the row's place", j));
                if (stalls[j].StallType == StallType::Unknown)
                    fail(fmt::format("{}._stallDataCollection[{}].StallType", partDataKey(k), j), "a stall needs a kind");
            }
        }
        std::set<int> painted;
        for (const auto& m : _data.AidMarks) {
            if (m.AidIndex >= _partCount)
                failAt("island part", _maps.Aid, m.Position,
                       fmt::format("island part {} has no entry in the part data ({} parts)", m.AidIndex, _partCount));
            // Counts a part as present only where its paint lies on ground; a part painted solely
            // over empty cells is reported below as having no ground.
            if (isGround(m.Position)) painted.insert(m.AidIndex);
        }
        for (int k = 0; k < _partCount; ++k)
            if (!painted.contains(k)) fail(partDataKey(k), fmt::format("island part {} has no ground cell", k));
    }

    void checkGround() {
        for (const auto& m : _data.GroundMarks) {
            if (!partOf(m.Position)) failAt("ground", _maps.Ground, m.Position, "ground cell without an island part");
            // Levels count from 0, so with 3 configurations the levels 0 to 2 are covered and
            // level 3 is reported. At run time GetGroundConfigByLevel would log an error and wrap
            // round for it.
            if (m.Level >= _island.GroundConfigCount())
                failAt("ground", _maps.Ground, m.Position,
                       fmt::format("ground level {} has no ground configuration ({} configured)", m.Level,
                                   _island.GroundConfigCount()));
        }
    }

    void checkSingleMarks() {
        int heroStarts = 0, finishes = 0;
        for (const auto& m : _data.OthersMarks) {
            if (m.Tag == MarkOtherTag::HeroStartPosition) {
                // Only the first hero start has its place checked; the counter goes up for later
                // ones too. A cell without a part also fails, since an empty part is unequal to 0.
                if (heroStarts++ == 0 && (!isGround(m.Position) || partOf(m.Position) != 0))
                    failAt("others", _maps.Others, m.Position, "the hero must start on ground of island part 0");
            }
            if (m.Tag == MarkOtherTag::GoToNextIslandPoint) {
                if (finishes++ == 0 && !isGround(m.Position))
                    failAt("others", _maps.Others, m.Position, "the finish point must stand on ground");
            }
            if (m.Tag == MarkOtherTag::GemZone)
                failAt("others", _maps.Others, m.Position, "a gem zone mark belongs on the gem zone layer");
        }
        if (heroStarts == 0) fail("layer others", "no hero start mark (TMOthers HeroStartPosition)");
        if (finishes == 0) fail("layer others", "no finish mark (TMOthers GoToNextIslandPoint)");
    }

    void checkGemBoxes() {
        std::map<int, int> boxes;
        std::set<std::pair<int, int>> seen;
        for (const auto& m : _data.GemZoneMarks) {
            // A repeated cell is reported and left out of the count, so two marks on one cell
            // cannot pass for two gem boxes.
            if (!seen.insert({m.Position.x, m.Position.y}).second) {
                failAt("gem zone", _maps.GemZone, m.Position, "gem zone cell listed twice (it makes one gem box)");
                continue;
            }
            if (!isGround(m.Position)) {
                failAt("gem zone", _maps.GemZone, m.Position, "gem zone off the ground gets no gem box");
                continue;
            }
            if (const auto part = partOf(m.Position)) ++boxes[*part];
        }
        // A part without an entry reads as 0, because the map's operator[] adds a zero count for a
        // new key.
        for (int k = 0; k < _partCount; ++k)
            if (boxes[k] == 0) fail(partDataKey(k), fmt::format("island part {} has no gem box (gem zone on its ground)", k));
    }

    void checkStalls() {
        std::set<std::pair<int, int>> placed;
        for (const auto& m : _data.StallMarks) {
            // An index out of range does not end the checks for this mark: its ground, part and
            // row are still examined, so one run shows all its problems.
            if (m.StallIndex < 0 || m.StallIndex > MaxStallIndex)
                failAt("others", _maps.Others, m.Position, fmt::format("stall index {} is outside 0 .. {}", m.StallIndex, MaxStallIndex));
            if (!isGround(m.Position)) failAt("others", _maps.Others, m.Position, "a stall must stand on ground");
            const auto part = partOf(m.Position);
            if (!part) {
                failAt("others", _maps.Others, m.Position, "stall mark without an island part");
                continue;
            }
            // The key is part and index together: stall 0 may appear in part 0 and again in part
            // 1, but not twice in the same part.
            if (!placed.insert({*part, m.StallIndex}).second)
                failAt("others", _maps.Others, m.Position,
                       fmt::format("a second stall mark {} in island part {}", m.StallIndex, *part));
            // Must come before the row lookup below, which uses the part number as an index into
            // the part list.
            if (*part >= _partCount) {
                // The balance prices a stall from its part's value: there is none to price from.
                failAt("others", _maps.Others, m.Position,
                       fmt::format("stall mark {} stands in island part {}, which the island does not have; it would have no price",
                                   m.StallIndex, *part));
                continue;
            }
            const auto& rows = (*_data.AidDataCollection)[static_cast<std::size_t>(*part)].StallDataCollection();
            const bool hasRow = std::any_of(rows.begin(), rows.end(), [&](const MockupStallData& s) { return s.StallIndex == m.StallIndex; });
            if (!hasRow)
                failAt("others", _maps.Others, m.Position,
                       fmt::format("stall mark {} has no stall row in island part {}", m.StallIndex, *part));
        }
        // The reverse direction: the loop above looks for a row for each mark, this one for a mark
        // for each row. A mark already reported for its ground or index still counts as placed
        // here, so its row is not reported too.
        for (int k = 0; k < _partCount; ++k) {
            const auto& rows = (*_data.AidDataCollection)[static_cast<std::size_t>(k)].StallDataCollection();
            for (std::size_t j = 0; j < rows.size(); ++j)
                if (!placed.contains({k, rows[j].StallIndex}))
                    fail(fmt::format("{}._stallDataCollection[{}]", partDataKey(k), j),
                         fmt::format("stall {} of island part {} has no stall mark on the others layer", rows[j].StallIndex, k));
        }
    }

    void checkBridges() {
        std::set<int> reached;
        // The four side neighbours; a diagonal contact does not join a bridge to a part.
        const Cell steps[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
        for (const auto& m : _data.OthersMarks) {
            if (!IsBridgeTag(m.Tag)) continue;
            const auto target = partOf(m.Position);
            if (!target) {
                failAt("others", _maps.Others, m.Position, "bridge mark without an island part (paint the part it leads into)");
                continue;
            }
            // Part 0 holds the hero start and is not entered by a bridge. With 3 parts the valid
            // targets are 1 and 2; with a single part no bridge is valid.
            if (*target < 1 || *target >= _partCount) {
                failAt("others", _maps.Others, m.Position,
                       fmt::format("a bridge leads into island part {}, which is not 1 .. {}", *target, _partCount - 1));
                continue;
            }
            if (isGround(m.Position)) {
                failAt("others", _maps.Others, m.Position, "a bridge stands on the empty cell between two parts, not on ground");
                continue;
            }
            bool fromPart = false, intoPart = false;
            for (Cell s : steps) {
                const Cell n = m.Position + s;
                if (!isGround(n)) continue;
                // Bridges link parts in sequence: one painted as part 2 needs a neighbouring
                // ground cell of part 1 and another of part 2. The direction in the mark's tag
                // plays no role here.
                fromPart |= partOf(n) == *target - 1;
                intoPart |= partOf(n) == *target;
            }
            if (!fromPart || !intoPart)
                failAt("others", _maps.Others, m.Position,
                       fmt::format("the bridge into part {} must touch ground of part {} and of part {}", *target, *target - 1, *target));
            // Also recorded when the neighbours were wrong, so a badly placed bridge is not
            // reported a second time as missing.
            reached.insert(*target);
        }
        for (int k = 1; k < _partCount; ++k)
            if (!reached.contains(k)) fail(partDataKey(k), fmt::format("no bridge mark leads into island part {}", k));
    }

    void checkDecor() {
        // The accessor returns a copy of the whole list, so it is taken once, outside the loop.
        const auto variants = _island.DecorVariantsList();
        for (const auto& m : _data.DecorMarks) {
            if (m.Tag != DecorMarkTag::TreeSimple) {
                failAt("decor", _maps.Decor, m.Position, "decor mark without a decor kind is never placed");
                continue;
            }
            // A TreeSimple entry with an empty template list does not count, since there would be
            // nothing to pick from.
            const bool has = std::any_of(variants.begin(), variants.end(), [](const DecorVariants& v) {
                return v.DecorType == DecorType::TreeSimple && !v.DecorTemplateVariants.empty();
            });
            if (!has) failAt("decor", _maps.Decor, m.Position, "no decor templates for TreeSimple in _decorVariantsList");
        }
    }

    // Serves chests and artifacts alike: chests are looked up in the chest collection passed to
    // ValidateIsland, artifacts in the island's own collection.
    static bool hasTemplateOfLevel(const TreasureCollection& collection, int level) {
        const auto slots = collection.TreasureSlots();
        return std::any_of(slots.begin(), slots.end(), [&](const TreasureSlot& s) { return s.TreasureTemplate().Level == level; });
    }

    void checkTreasures() {
        std::map<int, int> zoneCells;
        for (const auto& m : _data.TreasureZoneMarks) {
            if (!isGround(m.Position)) failAt("treasure zone", _maps.Treasure, m.Position, "treasure zone off the ground");
            if (const auto part = partOf(m.Position)) ++zoneCells[*part];
        }
        for (int k = 0; k < _partCount; ++k) {
            const auto& part = (*_data.AidDataCollection)[static_cast<std::size_t>(k)];
            // Chests and artifacts draw on the same zone cells, one cell per treasure. Chest rows
            // of 3 and 2 with an artifact row of 4 need 9 cells, so a part with 8 is reported.
            int cellsNeeded = 0;
            for (std::size_t j = 0; j < part.MockupChestDataCollection().size(); ++j) {
                const auto& row = part.MockupChestDataCollection()[j];
                // A row with amount 0 buries nothing and may name a level that has no template.
                if (row.Amount > 0 && !hasTemplateOfLevel(_chests, row.Level))
                    fail(fmt::format("{}._mockupChestDataCollection[{}].Level", partDataKey(k), j),
                         fmt::format("no chest template of level {} in the chest collection", row.Level));
                cellsNeeded += row.Amount;
            }
            for (std::size_t j = 0; j < part.MockupArtifactDataCollection().size(); ++j) {
                const auto& row = part.MockupArtifactDataCollection()[j];
                if (row.Amount > 0 && !hasTemplateOfLevel(_island.ArtifactCollection(), row.Level))
                    fail(fmt::format("{}._mockupArtifactDataCollection[{}].Level", partDataKey(k), j),
                         fmt::format("no artifact template of level {} in the island's artifact collection", row.Level));
                cellsNeeded += row.Amount;
            }
            if (cellsNeeded > zoneCells[k])
                fail(partDataKey(k), fmt::format("island part {} buries {} treasures but has {} treasure zone cells", k,
                                                 cellsNeeded, zoneCells[k]));
        }
    }

    void checkMissions() {
        std::set<std::string> ids;
        const auto& missions = _data.MissionCollection->Missions();
        // The first use of an id is accepted and each later one is reported at its own index: for
        // the ids a, b, a the problem names entry 2.
        for (std::size_t i = 0; i < missions.size(); ++i)
            if (!ids.insert(missions[i]._missionId).second)
                fail(fmt::format("mockupData _missionCollection[{}]._missionId", i),
                     "'" + missions[i]._missionId + "' is used twice; mission ids key the saved progress");
    }

    const IslandSettings& _island;
    const IslandMockup& _mockup;
    const IslandMockup::Maps& _maps;
    // Held by value, unlike the mock-up and the maps, so the marks read in the constructor stay
    // the same through all the checks.
    const IslandData _data;
    const ChestCollection& _chests;
    ProblemList& _problems;
    std::string _file;
    std::map<Cell, int, CellLess> _partOf;
    std::map<Cell, int, CellLess> _groundLevel;
    int _partCount = 0;
};

}  // namespace

// Returns no verdict: the caller learns the outcome from what was added to the problem list, which
// may already hold entries from elsewhere.
void ValidateIsland(const IslandSettings& island, const ChestCollection& chests, ProblemList& problems) {
    IslandChecker(island, chests, problems).Run();
}

}  // namespace Ostrivale::Game::Data
