/*
 * Checks the grid of water tiles laid around an island: its extent, height and scale, and the
 * template it is made from. Tiles are 10 apart and begin one tile before the lowest ground cell on
 * both axes. With nx and nz as the ground's extent in tiles, rounded up, there are nx + 3 columns
 * along x and nz + 5 rows along z.
 */
#include "island_edge_scene.h"

#include "platform/mesh/mesh_filter.h"

#include <set>

using namespace Ostrivale::Game;
using platform::LogCapture;
using platform::SceneObject;
using platform::Vector3;

namespace {

struct Water : Testing::IslandEdgeScene {
    std::set<float> xs, zs;
    // Gathers the distinct columns and rows while checking height and scale. The sets drop
    // repeats, so the tests compare the number of tiles as well.
    void collectTiles() {
        const float height = -0.7f - settings().CommonSettings.GroundDeep;
        for (SceneObject* tile : children("WaterCont")) {
            const Vector3 p = tile->GetTransform().Position();
            EXPECT_FLOAT_EQ(p.y, height);
            EXPECT_EQ(tile->GetTransform().LocalScale(), Vector3(10.0f));
            xs.insert(p.x);
            zs.insert(p.z);
        }
    }
};

}  // namespace

TEST_F(Water, TilesSpanTheGroundWithMarginsAndThreeMoreTowardPlusZ) {
    // Ground over x 0..25 and y 0..9: nx = 3, nz = 1.
    start(groundAt({{0, 0}, {25, 9}, {12, 4}}));
    collectTiles();
    // 25 / 10 rounds up to 3 and 9 / 10 to 1, which gives (3 + 3) * (1 + 5) = 36 tiles.
    EXPECT_EQ(children("WaterCont").size(), 36u);
    EXPECT_EQ(xs, (std::set<float>{-10, 0, 10, 20, 30, 40}));
    EXPECT_EQ(zs, (std::set<float>{-10, 0, 10, 20, 30, 40}));
}

TEST_F(Water, OneCellGetsThreeByFiveTiles) {
    start(groundAt({{3, -2}}));
    collectTiles();
    EXPECT_EQ(children("WaterCont").size(), 15u);
    // Both extents are 0, so only the margins remain: 3 * 5 tiles. The grid starts from the cell
    // itself, 3 - 10 = -7, and is not aligned to multiples of ten.
    EXPECT_EQ(xs, (std::set<float>{-7, 3, 13}));
    EXPECT_EQ(zs, (std::set<float>{-12, -2, 8, 18, 28}));
}

TEST_F(Water, TilesComeFromTheCurrentIslandsTemplate) {
    start(groundAt({{0, 0}}));
    for (SceneObject* tile : children("WaterCont")) {
        EXPECT_EQ(tile->Name(), "WaterTile");
        auto* renderer = tile->GetComponent<platform::MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->MaterialName(), "Water");
        ASSERT_NE(tile->GetComponent<platform::MeshFilter>(), nullptr);
        EXPECT_GT(tile->GetComponent<platform::MeshFilter>()->SharedMesh()->VertexCount(), 0);
    }
}

TEST_F(Water, AWaterTemplateNobodyRegisteredIsReportedOnceAndMakesNoTiles) {
    LogCapture log;
    start(groundAt({{0, 0}, {30, 30}}), 0, /*registerTemplates=*/false);
    EXPECT_TRUE(children("WaterCont").empty());
    // This ground would need many tiles, yet the missing template is reported a single time and
    // not once per tile.
    EXPECT_EQ(log.Count("ERROR#wtr55tmplmissing; name = WaterTile"), 1);
}
