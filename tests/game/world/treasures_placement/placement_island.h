/*
 * Builds by hand the input that a TreasurePositionManager works on. A test fills the collections,
 * paints parts and zones, sets the wishes and calls place last. The placement is written into the
 * island's own progress, so another place on the same island would start from the saved cells.
 */
#pragma once
// Small islands for the placement tests: parts painted as rectangles, treasure zones as
// cell lists, treasure templates by level and size.
#include "game/treasures/treasure_position_manager.h"

#include <memory>
#include <string>
#include <vector>

namespace Ostrivale::Game::Testing {

// An entry in either list is a level and an amount: {0, 2} asks for two of level 0.
struct PartWish {
    int AidIndex = 0;
    std::vector<MockupChestData> Chests;
    std::vector<MockupArtifactData> Artifacts;
};

inline TreasureSlot slotOf(int id, const std::string& name, int level, TreasureType type,
                           TreasureSize size = TreasureSize::OneCell) {
    return TreasureSlot(id, TreasureTemplateRef{name, level, type, size});
}

// rect(4, 2, 3, 3) gives x 4 to 6 and y 2 to 4, column by column.
inline std::vector<Cell> rect(int x0, int y0, int w, int h) {
    std::vector<Cell> cells;
    for (int x = x0; x < x0 + w; ++x)
        for (int y = y0; y < y0 + h; ++y) cells.push_back({x, y});
    return cells;
}

class PlacementIsland {
public:
    void paintPart(int aidIndex, const std::vector<Cell>& cells) {
        for (const Cell& c : cells) data.AidMarks.push_back({{c}, aidIndex});
    }
    void zone(const std::vector<Cell>& cells) {
        for (const Cell& c : cells) data.TreasureZoneMarks.push_back({{c}});
    }
    void wishes(const std::vector<PartWish>& parts) {
        MockupAidDataCollection::AidDataList list;
        for (const PartWish& p : parts) list.emplace_back(p.Chests, p.Artifacts, std::vector<MockupStallData>{}, p.AidIndex);
        // Replaces the whole list, so new wishes on a fresh copy leave the first island's alone.
        data.AidDataCollection = std::make_shared<const MockupAidDataCollection::AidDataList>(std::move(list));
    }

    // The same island and collections with a fresh progress (a first visit again).
    std::unique_ptr<PlacementIsland> fresh() const {
        auto copy = std::make_unique<PlacementIsland>();
        copy->data = data;
        copy->chests = chests;
        copy->artifacts = artifacts;
        return copy;
    }

    std::unique_ptr<TreasurePositionManager> place(std::uint64_t seed = 1) {
        // Reseeding here makes the result independent of earlier draws.
        random.Reseed(seed);
        return std::make_unique<TreasurePositionManager>(data, chests, artifacts, progress, random);
    }

    IslandData data;
    ChestCollection chests;
    ArtifactCollectionForIsland artifacts;
    StorageData::IslandProgress progress{0};
    platform::RandomSource random{1};
};

}  // namespace Ostrivale::Game::Testing
