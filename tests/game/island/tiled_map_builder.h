/*
 * Collects painted tiles per layer and part data as JSON in memory, and touches the disk only when
 * the map is written. Painting, the tileset description and the numbers stored in the layers all
 * share one set of tile ids, so these must change together. Writing leaves the builder as it was,
 * so it can be altered and written again. The folder helper supplies a directory for the files and
 * deletes it at the end of its life, so it has to outlive their use.
 */
#pragma once
// Writes small Tiled mock-up maps for tests: tiles are painted at island cells (y up)
// and saved as an infinite map with one chunk per layer, next to its part data file.
#include "game/island/cell.h"
#include "game/island/tiled_mockup_loader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include <unistd.h>

namespace Ostrivale::Game::Testing {

// Tile indices of the test tileset.
enum TestTile : int {
    // The runs for ground, bridges, parts and stalls must stay consecutive, because tileset()
    // reaches them by adding an offset to the first. NoClass has an id but no entry in the
    // tileset.
    Anchor = 0, Ground0 = 1, Ground1 = 2, Ground2 = 3, Ground3 = 4, TreasureZone = 5, Tree = 6, HeroStart = 7,
    Finish = 8, BridgeUp = 9, BridgeDown = 10, BridgeRight = 11, BridgeLeft = 12, Stone = 13, GemZone = 14,
    Part0 = 15, Part1 = 16, Part2 = 17, Part3 = 18, Stall0 = 19, Stall1 = 20, Stall2 = 21,
    GroundNoLevel = 22, ForeignClass = 23, NoClass = 24, DecorUnknown = 25,
};

class TiledMapBuilder {
public:
    TiledMapBuilder() {
        // Creates every layer empty up front, so an unpainted layer is still written and a
        // misspelt name makes at() throw instead of adding a layer.
        for (std::string_view name : Data::MockupLayerNames) _layers[std::string(name)];
        _mockupData = {{"_islandPartDataCollection", nlohmann::json::array()}, {"_missionCollection", nlohmann::json::array()}};
    }

    TiledMapBuilder& Paint(const std::string& layer, Cell cell, int tile) {
        // A cell holds one tile per layer, so a later paint replaces an earlier one.
        _layers.at(layer)[cell] = tile;
        return *this;
    }
    TiledMapBuilder& Erase(const std::string& layer, Cell cell) {
        // Erasing an unpainted cell does nothing.
        _layers.at(layer).erase(cell);
        return *this;
    }
    TiledMapBuilder& Rect(const std::string& layer, Cell from, Cell to, int tile) {
        // Both corners are included: (1, 2) to (2, 3) paints 4 cells. If a corner pair is
        // reversed, nothing is painted.
        for (int x = from.x; x <= to.x; ++x)
            for (int y = from.y; y <= to.y; ++y) Paint(layer, {x, y}, tile);
        return *this;
    }
    nlohmann::json& MockupData() { return _mockupData; }
    // A change to the written map JSON, to make it broken in a given way.
    TiledMapBuilder& EditMap(std::function<void(nlohmann::json&)> edit) {
        // Holds a single edit; a second call replaces the first.
        _edit = std::move(edit);
        return *this;
    }

    // Writes `<dir>/<name>.tmj` and its part data; returns the map's path relative to dir.
    std::string Write(const std::filesystem::path& dir, const std::string& name) const {
        std::filesystem::create_directories(dir);
        nlohmann::json map = {{"orientation", "orthogonal"}, {"infinite", true}, {"type", "map"}, {"version", "1.10"},
                              {"tilewidth", 32}, {"tileheight", 32}, {"width", 16}, {"height", 16},
                              {"properties", {{{"name", "mockupData"}, {"type", "file"}, {"value", name + ".mockup.json"}}}},
                              {"tilesets", {tileset()}}, {"layers", nlohmann::json::array()}};
        // Follows the order of MockupLayerNames, not the alphabetical order of the map that stores
        // the layers.
        for (std::string_view layerName : Data::MockupLayerNames) map["layers"].push_back(layer(std::string(layerName)));
        // Runs after the whole map is built, so it can change any part of it, but not the part
        // data, which is saved separately.
        if (_edit) _edit(map);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // its path is returned.
        std::ofstream(dir / (name + ".tmj")) << map.dump();
        std::ofstream(dir / (name + ".mockup.json")) << _mockupData.dump();
        return name + ".tmj";
    }

private:
    static nlohmann::json tileset() {
        nlohmann::json tiles = nlohmann::json::array();
        auto add = [&](int id, const char* cls, const char* prop = nullptr, int value = 0) {
            nlohmann::json t = {{"id", id}, {"type", cls}};
            // Without a property name the tile gets no properties at all, which is how the ground
            // tile without a level and the decor tile without a kind are made.
            if (prop) t["properties"] = {{{"name", prop}, {"type", "int"}, {"value", value}}};
            tiles.push_back(t);
        };
        add(Anchor, "TMBase");
        for (int l = 0; l < 4; ++l) add(Ground0 + l, "TMGround", "_level", l);
        add(TreasureZone, "TMTreasureZone");
        add(Tree, "TMDecor", "_tag", 10);
        add(HeroStart, "TMOthers", "_tag", 1);
        add(Finish, "TMOthers", "_tag", 3);
        for (int b = 0; b < 4; ++b) add(BridgeUp + b, "TMOthers", "_tag", 50 + b);
        add(Stone, "TMOthers", "_tag", 80);
        add(GemZone, "TMOthers", "_tag", 100);
        for (int p = 0; p < 4; ++p) add(Part0 + p, "TMIslandPart", "islandPartIndex", p);
        for (int s = 0; s < 3; ++s) add(Stall0 + s, "TMStall", "_stallIndex", s);
        add(GroundNoLevel, "TMGround");
        add(ForeignClass, "Grass");
        add(DecorUnknown, "TMDecor");
        // With firstgid 1, a layer stores tile id + 1 and keeps 0 for an empty cell.
        return {{"firstgid", 1}, {"name", "mockup"}, {"tilecount", 26}, {"columns", 8}, {"tilewidth", 32},
                {"tileheight", 32}, {"tiles", tiles}};
    }

    nlohmann::json layer(const std::string& name) const {
        const auto& cells = _layers.at(name);
        int minCol = 0, maxCol = 0, minRow = 0, maxRow = 0;
        bool first = true;
        for (const auto& [cell, tile] : cells) {
            const int col = cell.x, row = -cell.y;
            // The first cell sets the bounds, so a layer painted away from the origin is not
            // stretched to reach it. A layer with no cells keeps the zeros and becomes a 1 by 1
            // chunk holding 0.
            if (first) minCol = maxCol = col, minRow = maxRow = row, first = false;
            minCol = std::min(minCol, col), maxCol = std::max(maxCol, col);
            minRow = std::min(minRow, row), maxRow = std::max(maxRow, row);
        }
        const int w = maxCol - minCol + 1, h = maxRow - minRow + 1;
        std::vector<int> data(static_cast<std::size_t>(w * h), 0);
        // Rows run downwards from the highest y. For ground from (0, 0) to (9, 4), minRow is -4
        // and w is 10, so cell (9, 4) goes to index 9 and cell (0, 0) to index 40.
        for (const auto& [cell, tile] : cells) data[static_cast<std::size_t>((-cell.y - minRow) * w + cell.x - minCol)] = tile + 1;
        return {{"name", name}, {"type", "tilelayer"}, {"x", 0}, {"y", 0}, {"width", w}, {"height", h},
                {"chunks", {{{"x", minCol}, {"y", minRow}, {"width", w}, {"height", h}, {"data", data}}}}};
    }

    std::map<std::string, std::map<Cell, int, CellLess>> _layers;
    nlohmann::json _mockupData;
    std::function<void(nlohmann::json&)> _edit;
};

// A fresh folder under the system temp folder, removed with this object.
class TestFolder {
public:
    explicit TestFolder(std::string name) {
        std::replace(name.begin(), name.end(), '/', '_');  // parameterised test names
        // The process id keeps test processes running at the same time out of each other's
        // folders.
        _path = std::filesystem::temp_directory_path() / ("ov_island_test_" + std::to_string(::getpid()) + "_" + name);
        // Clears what an earlier run with the same id and name may have left.
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TestFolder() {
        // The error_code form reports failure without throwing a filesystem error, which would end
        // the program if it left a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    // A copy would delete the folder while the other object still uses it.
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;
    operator const std::filesystem::path&() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace Ostrivale::Game::Testing
