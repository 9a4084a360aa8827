/*
 * Checks which mesh, angle and material flag ChooseTile returns for a cell when all it gets is a
 * predicate telling which cells are ground. Maps drawn as text supply the predicate, and a table
 * compares whole TileChoice values. The nine cells of the block cover the top, the four sides and
 * the four corners.
 */
#include "game/ground/autotile.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace Ostrivale::Game;
using platform::Vector2Int;

namespace {

// A map drawn as text rows, top row = highest y; '#' is ground.
struct Map {
    std::set<std::pair<int, int>> cells;
    explicit Map(std::initializer_list<std::string> rows) {
        // Rows are read downwards while y falls: {"##", ".#"} yields (0,1) and (1,1), then (1,0).
        int y = static_cast<int>(rows.size()) - 1;
        for (const std::string& row : rows) {
            for (int x = 0; x < static_cast<int>(row.size()); ++x)
                if (row[x] == '#') cells.insert({x, y});
            --y;
        }
    }
    TileChoice at(int x, int y) const {
        // Cells outside the drawing are absent from the set and so count as no ground, which gives
        // the block its edges.
        return ChooseTile({x, y}, [this](Vector2Int c) { return cells.count({c.x, c.y}) > 0; });
    }
};

}  // namespace

TEST(Autotile, ChoosesTileAngleAndMaterialByNeighbours) {
    const Map block({"###", "###", "###"});
    const Map single({"#"});
    // Only the missing diagonal tells this cell from the block's upper-right corner, so it must be
    // tested first.
    const Map notch({"##", ".#"});   // (1,1) has ground down and left, not down-left
    struct Case {
        const char* what;
        const Map& map;
        int x, y;
        TileChoice expected;
    } cases[] = {
        {"isolated mark is a corner at angle 0", single, 0, 0, {TileMeshType::Corner, 0, false}},
        {"centre of a block is the top", block, 1, 1, {TileMeshType::Top, 0, true}},
        {"middle of the left edge is a side at 90", block, 0, 1, {TileMeshType::Side, 90, true}},
        {"middle of the bottom edge is a side at 0", block, 1, 0, {TileMeshType::Side, 0, false}},
        {"middle of the top edge is a side at 180", block, 1, 2, {TileMeshType::Side, 180, false}},
        {"middle of the right edge is a side at 270", block, 2, 1, {TileMeshType::Side, 270, true}},
        {"lower-left corner is a corner at 0", block, 0, 0, {TileMeshType::Corner, 0, false}},
        {"upper-left corner is a corner at 90", block, 0, 2, {TileMeshType::Corner, 90, true}},
        {"upper-right corner is a corner at 180", block, 2, 2, {TileMeshType::Corner, 180, false}},
        {"lower-right corner is a corner at 270", block, 2, 0, {TileMeshType::Corner, 270, true}},
        {"inner corner wins over every other test", notch, 1, 1, {TileMeshType::RevCornerCenter, 0, false}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.map.at(c.x, c.y), c.expected) << c.what;
}
