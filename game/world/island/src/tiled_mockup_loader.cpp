/*
 * Builds an IslandMockup from a Tiled JSON map and the data file that the map names.
 * LoadTiledMockupFromJson runs a TiledReader over it: the tilesets come first, since they fill the
 * lookup from tile ids to tiles, then the layers, which put pointers to those tiles into the maps.
 * Faults go to the problem list so that one run can report several, and one added during the load
 * is enough for a null result. On success the maps and their tiles move into the mock-up together.
 * TiledTileOf goes the other way, from a mark's position to a Tiled cell.
 */
#include "game/island/tiled_mockup_loader.h"

#include "game/settings/record_file.h"

#include <fmt/format.h>

#include <map>
#include <optional>

namespace Ostrivale::Game::Data {
namespace {

using nlohmann::json;

constexpr int MaxMockupSide = 1000;

// Tiled keeps flip and rotation flags in the top bits of a tile id.
constexpr std::uint32_t TileIdMask = 0x0FFFFFFFu;

// Members of a hand-edited file may have any type: read them without throwing.
std::string stringOf(const json& object, const char* key) {
    if (!object.is_object()) return {};
    const auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A missing member, a non-integer or a value beyond plus or minus 1000000 gives the fallback
// without a report. The range is checked on the long long before the cast, so 3000000000 yields
// the fallback and not a wrapped int.
int intOf(const json& object, const char* key, int fallback) {
    if (!object.is_object()) return fallback;
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return fallback;
    const auto v = it->get<long long>();
    return v < -1000000 || v > 1000000 ? fallback : static_cast<int>(v);
}

json memberOf(const json& object, const char* key) {
    if (!object.is_object()) return json();
    const auto it = object.find(key);
    return it == object.end() ? json() : *it;
}

// The JSON file beside the map.
struct MockupDataFile {
    MockupAidDataCollection Parts;
    std::vector<MissionComponentData> Missions;

    template <typename V>
    void VisitFields(V& v) {
        Parts.VisitFields(v);
        v("_missionCollection", Missions);
    }
};

// Call ReadTilesets before ReadLayer, or tile ids resolve to nothing and are reported. Call
// TakeTiles last: it hands over the tiles while _byGid and the filled maps still point to them.
class TiledReader {
public:
    TiledReader(std::string file, ProblemList& problems) : _file(std::move(file)), _problems(problems) {}

    bool ReadTilesets(const json& root);
    bool ReadLayer(const json& root, std::string_view name, TileMap& map);
    std::vector<std::unique_ptr<Tile>> TakeTiles() { return std::move(_tiles); }

private:
    void fail(const std::string& key, const std::string& reason) { _problems.Add(_file, key, reason); }

    std::unique_ptr<Tile> makeTile(const json& tile, const std::string& key);
    std::optional<int> intProperty(const json& properties, const std::string& key, std::string_view name, int fallback);
    template <typename E>
    std::optional<E> enumProperty(const json& properties, const std::string& key, std::string_view name, E fallback);
    bool placeTiles(const json& data, int width, Cell origin, const std::string& key, TileMap& map);
    const Tile* tileOf(std::uint32_t gid, const std::string& key);

    std::string _file;
    ProblemList& _problems;
    std::vector<std::unique_ptr<Tile>> _tiles;
    struct TilesetRange {
        std::uint32_t FirstGid, Count;
    };
    std::vector<TilesetRange> _ranges;
    // Points to the tiles owned by _tiles; that vector may grow freely, because the tiles
    // themselves stay on the heap at one address.
    std::map<std::uint32_t, const Tile*> _byGid;
};

// Absent and wrong are kept apart: no property of that name gives the fallback, a bad value is
// reported and gives nullopt. The first property with the name decides.
std::optional<int> TiledReader::intProperty(const json& properties, const std::string& key, std::string_view name,
                                            int fallback) {
    for (const json& p : properties) {
        if (stringOf(p, "name") != name) continue;
        const auto value = p.find("value");
        if (value == p.end() || !value->is_number_integer() || value->get<long long>() < -1000000 ||
            value->get<long long>() > 1000000) {
            fail(key + "." + std::string(name), "expected an int property");
            return std::nullopt;
        }
        return value->get<int>();
    }
    return fallback;
}

template <typename E>
std::optional<E> TiledReader::enumProperty(const json& properties, const std::string& key, std::string_view name,
                                           E fallback) {
    // The fallback travels through as an int and meets the same member check, so it too has to be
    // a member of E.
    const auto value = intProperty(properties, key, name, static_cast<int>(fallback));
    if (!value) return std::nullopt;
    if (!IsEnumMember<E>(*value)) {
        fail(key + "." + std::string(name),
             fmt::format("{} is not a {} ({})", *value, EnumName<E>(), EnumValueList<E>()));
        return std::nullopt;
    }
    return static_cast<E>(*value);
}

// Null means a property value was refused and already reported. A class outside the table below
// gives a plain Tile, which loads without a problem and is logged and skipped later by
// getTilesWithPostions.
std::unique_ptr<Tile> TiledReader::makeTile(const json& tile, const std::string& key) {
    // Tiled 1.9 wrote a tile's class as "class", other versions as "type".
    std::string className = stringOf(tile, "type");
    if (className.empty()) className = stringOf(tile, "class");
    const json properties = tile.contains("properties") && tile["properties"].is_array() ? tile["properties"] : json::array();

    // The property a class may carry. Without this check a misspelt name would pass unnoticed, as
    // intProperty would just return its fallback: "level" on a TMGround would mean level 1.
    const std::map<std::string, std::string_view> fieldOfClass = {
        {"TMGround", "_level"}, {"TMDecor", "_tag"},        {"TMOthers", "_tag"},
        {"TMIslandPart", "islandPartIndex"}, {"TMStall", "_stallIndex"}, {"TMTreasureZone", ""}, {"TMBase", ""}};
    const auto field = fieldOfClass.find(className);
    if (field == fieldOfClass.end()) return std::make_unique<Tile>(className);  // not a mock-up tile
    for (const json& p : properties) {
        const std::string name = stringOf(p, "name");
        if (name != field->second) fail(key + "." + name, "unknown property of a " + className + " tile");
    }

    if (className == "TMGround") {
        const auto level = intProperty(properties, key, "_level", 1);
        // A negative level is reported yet still builds a tile; the added problem is what makes
        // the load fail.
        if (level && *level < 0) fail(key + "._level", "a ground level is 0 or more");
        return level ? std::make_unique<TMGround>(*level) : nullptr;
    }
    if (className == "TMDecor") {
        const auto tag = enumProperty(properties, key, "_tag", DecorMarkTag::Unknown);
        return tag ? std::make_unique<TMDecor>(*tag) : nullptr;
    }
    if (className == "TMOthers") {
        const auto tag = enumProperty(properties, key, "_tag", MarkOtherTag::Unknow);
        return tag ? std::make_unique<TMOthers>(*tag) : nullptr;
    }
    if (className == "TMIslandPart") {
        const auto index = intProperty(properties, key, "islandPartIndex", 0);
        if (index && *index < 0) fail(key + ".islandPartIndex", "an island part index is 0 or more");
        return index ? std::make_unique<TMIslandPart>(*index) : nullptr;
    }
    if (className == "TMStall") {
        const auto index = intProperty(properties, key, "_stallIndex", 0);
        return index ? std::make_unique<TMStall>(*index) : nullptr;
    }
    if (className == "TMTreasureZone") return std::make_unique<TMTreasureZone>();
    return std::make_unique<TMBase>("TMBase");
}

bool TiledReader::ReadTilesets(const json& root) {
    const auto tilesets = root.find("tilesets");
    if (tilesets == root.end() || !tilesets->is_array()) {
        fail("tilesets", "missing");
        return false;
    }
    const std::size_t before = _problems.Size();
    for (std::size_t i = 0; i < tilesets->size(); ++i) {
        const json& ts = (*tilesets)[i];
        const std::string key = fmt::format("tilesets[{}]", i);
        if (!ts.is_object()) {
            fail(key, "expected an object");
            continue;
        }
        if (ts.contains("source")) {
            fail(key, "external tilesets are not read; embed the tileset in the map");
            continue;
        }
        if (!ts.contains("firstgid") || !ts["firstgid"].is_number_unsigned() || !ts.contains("tilecount") ||
            !ts["tilecount"].is_number_unsigned()) {
            fail(key, "needs firstgid and tilecount");
            continue;
        }
        const auto firstGid = ts["firstgid"].get<std::uint32_t>();
        // Recorded before the tiles are looked at: a tile that has no entry under "tiles" is known
        // by this range alone, through tileOf.
        _ranges.push_back({firstGid, ts["tilecount"].get<std::uint32_t>()});
        if (!ts.contains("tiles")) continue;
        for (const json& tile : ts["tiles"]) {
            if (!tile.is_object() || !tile.contains("id") || !tile["id"].is_number_unsigned()) {
                fail(key + ".tiles", "a tile needs an id");
                continue;
            }
            const auto id = tile["id"].get<std::uint32_t>();
            auto made = makeTile(tile, fmt::format("{}.tiles[id {}]", key, id));
            if (!made) continue;
            // Layers use global ids: with firstgid 5, local id 2 is painted as 7. The raw pointer
            // is taken before the move, which leaves made null.
            _byGid[firstGid + id] = made.get();
            _tiles.push_back(std::move(made));
        }
    }
    return _problems.Size() == before;
}

// Looks first for a tile already made, then for a tileset range that holds the id. In the second
// case one plain Tile is made and remembered, so a hundred cells with the same id share it.
const Tile* TiledReader::tileOf(std::uint32_t gid, const std::string& key) {
    if (const auto it = _byGid.find(gid); it != _byGid.end()) return it->second;
    for (const TilesetRange& r : _ranges) {
        if (gid >= r.FirstGid && gid < r.FirstGid + r.Count) {
            // A tile without a class: not a mock-up tile; the reading reports it.
            _tiles.push_back(std::make_unique<Tile>());
            _byGid[gid] = _tiles.back().get();
            return _tiles.back().get();
        }
    }
    fail(key, fmt::format("tile {} is in no tileset", gid));
    return nullptr;
}

// False means that the data as a whole can't be used. A single bad cell is reported and skipped
// and the result stays true, so full success shows in the problem list, not here.
bool TiledReader::placeTiles(const json& data, int width, Cell origin, const std::string& key, TileMap& map) {
    if (!data.is_array()) {
        fail(key, "expected the tiles as a list of numbers (layer format CSV)");
        return false;
    }
    if (width <= 0) {
        fail(key, "the layer has no width");
        return false;
    }
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (!data[i].is_number_unsigned()) {
            fail(fmt::format("{}[{}]", key, i), "expected a tile id");
            continue;
        }
        // A flipped tile keeps its id: 0x80000003 becomes 3. Zero after masking is an unpainted
        // cell.
        const std::uint32_t gid = data[i].get<std::uint32_t>() & TileIdMask;
        if (gid == 0) continue;
        const Tile* tile = tileOf(gid, fmt::format("{}[{}]", key, i));
        // The list runs row by row, and Tiled's rows grow downward while y here grows upward. With
        // width 4 and origin (0,0), index 6 is column 2, row 1 and lands on Cell(2,-1).
        const int column = origin.x + static_cast<int>(i % static_cast<std::size_t>(width));
        const int row = origin.y + static_cast<int>(i / static_cast<std::size_t>(width));
        if (tile) map.SetTile(Cell{column, -row}, tile);
    }
    return true;
}

// Looks among the top-level layers alone, so a layer inside a group isn't found. The map may hold
// some tiles even when false comes back, since good chunks are placed despite a bad one.
bool TiledReader::ReadLayer(const json& root, std::string_view name, TileMap& map) {
    const std::string key = fmt::format("layers[{}]", name);
    const json* layer = nullptr;
    if (root.contains("layers") && root["layers"].is_array())
        for (const json& l : root["layers"])
            if (stringOf(l, "name") == name) {
                // The search goes on after a match so that a second layer of the same name is
                // noticed rather than silently ignored.
                if (layer) {
                    fail(key, "two layers have this name");
                    return false;
                }
                layer = &l;
            }
    if (!layer) {
        fail("layers", fmt::format("no tile layer named '{}'", name));
        return false;
    }
    if (stringOf(*layer, "type") != "tilelayer") {
        fail(key, "must be a tile layer");
        return false;
    }
    if (layer->contains("encoding") && stringOf(*layer, "encoding") != "csv") {
        fail(key, "tile layer format must be CSV, not base64");
        return false;
    }
    const Cell offset{intOf(*layer, "x", 0), intOf(*layer, "y", 0)};
    // Infinite maps store a layer as chunks, each with its own place and width. With no layer
    // offset, a chunk at x -16, y -16 starts on Cell(-16,16).
    if (layer->contains("chunks")) {
        const json& chunks = (*layer)["chunks"];
        if (!chunks.is_array()) {
            fail(key + ".chunks", "expected a list of chunks");
            return false;
        }
        bool ok = true;
        for (std::size_t i = 0; i < chunks.size(); ++i) {
            const json& c = chunks[i];
            // placeTiles stands left of &&, so it runs for later chunks even after one has failed.
            ok = placeTiles(memberOf(c, "data"), intOf(c, "width", 0), offset + Cell{intOf(c, "x", 0), intOf(c, "y", 0)},
                            fmt::format("{}.chunks[{}].data", key, i), map) && ok;
        }
        return ok;
    }
    return placeTiles(memberOf(*layer, "data"), intOf(*layer, "width", 0), offset, key + ".data", map);
}

std::optional<std::string> mockupDataFile(const json& root) {
    if (!root.contains("properties") || !root["properties"].is_array()) return std::nullopt;
    for (const json& p : root["properties"])
        if (stringOf(p, "name") == "mockupData" && !stringOf(p, "value").empty()) return stringOf(p, "value");
    return std::nullopt;
}

}  // namespace

std::unique_ptr<IslandMockup> LoadTiledMockup(const std::filesystem::path& dataDir, const std::string& mapFile,
                                              const AssetCatalog& catalog, ProblemList& problems) {
    const auto root = ReadJsonFile(dataDir, mapFile, problems);
    if (!root) return nullptr;
    return LoadTiledMockupFromJson(*root, dataDir, mapFile, catalog, problems);
}

std::unique_ptr<IslandMockup> LoadTiledMockupFromJson(const nlohmann::json& map, const std::filesystem::path& dataDir,
                                                      const std::string& mapFile, const AssetCatalog& catalog,
                                                      ProblemList& problems) {
    const nlohmann::json* root = &map;
    if (!root->is_object()) {
        problems.Add(mapFile, FileKey, "expected a Tiled map (a JSON object)");
        return nullptr;
    }
    // The final check compares with this count, so problems left in the list by earlier loads
    // don't make this one fail.
    const std::size_t before = problems.Size();
    if (stringOf(*root, "orientation") != "orthogonal") problems.Add(mapFile, "orientation", "the map must be orthogonal");

    TiledReader reader(mapFile, problems);
    IslandMockup::Maps maps;
    reader.ReadTilesets(*root);
    // Paired by index with MockupLayerNames: the order must match the names and there must be an
    // entry for each, or layers land in the wrong map.
    TileMap* layers[] = {&maps.Ground, &maps.Treasure, &maps.Decor, &maps.Others, &maps.Aid, &maps.GemZone};
    for (std::size_t i = 0; i < MockupLayerNames.size(); ++i) {
        if (!reader.ReadLayer(*root, MockupLayerNames[i], *layers[i])) continue;
        // The reading walks every cell of a layer's bounds: stray far-off tiles would make that huge.
        const CellBounds bounds = layers[i]->GetCellBounds();
        if (bounds.Size.x > MaxMockupSide || bounds.Size.y > MaxMockupSide)
            problems.Add(mapFile, fmt::format("layers[{}]", MockupLayerNames[i]),
                         fmt::format("the painted area is {} x {} cells; a mock-up is at most {} x {}", bounds.Size.x,
                                     bounds.Size.y, MaxMockupSide, MaxMockupSide));
    }

    MockupDataFile extra;
    const auto dataFile = mockupDataFile(*root);
    if (!dataFile) {
        problems.Add(mapFile, "properties", "no string map property 'mockupData' naming the part and mission file");
    } else {
        // The name is relative to the map's folder: islands/a.json naming a_data.json gives
        // islands/a_data.json.
        const std::string path = (std::filesystem::path(mapFile).parent_path() / *dataFile).generic_string();
        LoadRecordFile(dataDir, path, catalog, problems, extra);
    }
    if (problems.Size() != before) return nullptr;
    return std::make_unique<IslandMockup>(std::move(maps), reader.TakeTiles(), std::move(extra.Parts),
                                          std::make_shared<MissionCollection>(std::move(extra.Missions)));
}

// Undoes both shifts: getTilesWithPostions counted from the bounds' Min and placeTiles negated the
// row. With Min (2,-5), position (1,3) is Cell(3,-2), which is Tiled cell (3,2). The map has to be
// the layer the position came from, since layers can differ in Min.
platform::Vector2Int TiledTileOf(const TileMap& map, Cell position) {
    const Cell cell = map.GetCellBounds().Min + position;
    return {cell.x, -cell.y};
}

}  // namespace Ostrivale::Game::Data
