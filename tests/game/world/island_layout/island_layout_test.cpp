/*
 * Covers two managers of the island's layout. The part manager groups cells from several
 * containers by the part their mark names, and switches them on or off by that part's progress
 * when updateCells() is called; fake cells record the switching. The stone manager turns marks
 * tagged Stone into scene objects whose mesh and turn depend on the neighbouring stones. Those
 * tests register one small mesh per tile type, so that the type can be read back from the mesh
 * name.
 */
#include "ov_test/module_container.h"
#include "game/ground/autotile.h"
#include "game/island_layout/island_part_manager.h"
#include "game/island_layout/island_stone_manager.h"
#include "platform/mesh/asset_registry.h"
#include "platform/mesh/mesh_filter.h"
#include "platform/mesh/mesh_renderer.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/scene/scene_object.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

namespace Ostrivale::Game {
namespace {

using platform::Vector2Int;

struct FakeCell final : ICell {
    explicit FakeCell(Vector2Int p) : position(p) {}
    Vector2Int CellPosition() const override { return position; }
    void SetActive(bool on) override { active = on; }
    Vector2Int position;
    bool active = true;
};

// Cells are held by pointer, so the references that add() returns stay valid while the vector
// grows. GetCells() keeps the order in which they were added.
struct FakeContainer final : ICellContainer {
    std::vector<std::unique_ptr<FakeCell>> cells;
    FakeCell& add(Vector2Int p) { return *cells.emplace_back(std::make_unique<FakeCell>(p)); }
    std::vector<ICell*> GetCells() const override {
        std::vector<ICell*> out;
        for (const auto& c : cells) out.push_back(c.get());
        return out;
    }
};

// Assigns the cell at p to the island part with the given index.
IslandData::AidMark aid(Vector2Int p, int part) {
    IslandData::AidMark m;
    m.Position = p;
    m.AidIndex = part;
    return m;
}

TEST(IslandParts, CellsOfLockedPartsHideAndShowOnceTheirPartUnlocks) {
    FakeContainer ground, chests, artifacts;
    FakeCell& start = ground.add({0, 0});
    FakeCell& far = ground.add({5, 0});
    FakeCell& chest = chests.add({5, 1});
    FakeCell& artifact = artifacts.add({6, 1});
    // Cells and marks are matched by position: the cell at (0, 0) falls into part 0, and the three
    // others, from three different containers, into part 1.
    const std::vector<IslandData::AidMark> marks = {aid({0, 0}, 0), aid({5, 0}, 1), aid({5, 1}, 1), aid({6, 1}, 1)};
    StorageData::IslandProgress progress(0);
    IslandPartManager manager;
    manager.Initialize({&ground, &chests, &artifacts}, marks, progress);
    // Within a part, the cells follow the order of the containers passed in, so the ground cell
    // comes first, then the chest, then the artifact.
    ASSERT_EQ(manager.Cells().at(1).size(), 3u);
    EXPECT_EQ(manager.Cells().at(1)[1], &chest);   // container order
    EXPECT_TRUE(far.active);   // grouping alone switches nothing

    progress.GetIslandPartProgress(0).Unlock();   // the start part, as a caller would have to
    // Part 0 is unlocked and part 1 is not, so this update hides the three cells of part 1 and
    // leaves the start cell showing.
    manager.updateCells();
    EXPECT_TRUE(start.active);
    EXPECT_FALSE(far.active);
    EXPECT_FALSE(chest.active);
    EXPECT_FALSE(artifact.active);

    progress.GetIslandPartProgress(1).Unlock();
    EXPECT_FALSE(far.active);   // only the next update shows them
    manager.updateCells();
    EXPECT_TRUE(far.active);
    EXPECT_TRUE(chest.active);
    EXPECT_TRUE(artifact.active);
}

TEST(IslandParts, TheStartPartReadsLockedSoAnUpdateHidesItAndACellOffTheMapIsLeftOut) {
    platform::LogCapture log;
    FakeContainer ground;
    FakeCell& start = ground.add({0, 0});
    // No mark covers (9, 9), so the cell belongs to no part. It is reported by position and later
    // updates pass it by.
    FakeCell& stray = ground.add({9, 9});
    StorageData::IslandProgress progress(0);
    IslandPartManager manager;
    manager.Initialize({&ground}, {aid({0, 0}, 0)}, progress);
    EXPECT_TRUE(log.Contains("ERROR#ipm20nopart; cell = (9, 9)"));
    manager.updateCells();
    EXPECT_FALSE(start.active);
    EXPECT_TRUE(stray.active);   // never grouped, never switched
}

// Sets up an engine with physics and an asset registry in which each tile type has its own mesh
// name. build() runs the stone manager and returns the type and yaw of each stone by cell.
struct Stones : ::testing::Test {
    platform::Engine engine;
    platform::PhysicsWorld& physics = engine.AddModule<platform::PhysicsWorld>();
    platform::AssetRegistry assets;
    IslandCommonSettings settings;
    std::map<std::string, TileMeshType> meshType;

    void SetUp() override {
        const std::pair<MeshRef*, TileMeshType> pack[] = {
            {&settings.StoneMeshes.Tile, TileMeshType::Top},
            {&settings.StoneMeshes.TileCorner, TileMeshType::Corner},
            {&settings.StoneMeshes.TileSide, TileMeshType::Side},
            {&settings.StoneMeshes.TileRevCorner, TileMeshType::RevCornerCenter},
            {&settings.StoneMeshes.TileRevCornerLeft, TileMeshType::RevCornerLeft},
            {&settings.StoneMeshes.TileRevCornerRight, TileMeshType::RevCornerRight},
        };
        // Gives each mesh reference a name made from its tile type, registers a mesh under it and
        // notes the way back from name to type. A single triangle is enough geometry, since the
        // tests look at names and not at shapes.
        for (auto [ref, type] : pack) {
            ref->Name = "Stone" + std::to_string(static_cast<int>(type));
            auto mesh = std::make_shared<platform::Mesh>();
            mesh->SetName(ref->Name);
            const std::vector<platform::Vector3> v = {{-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}};
            mesh->SetVertices(std::span<const platform::Vector3>(v));
            const std::vector<uint32_t> t = {0, 1, 2};
            mesh->SetTriangles(t);
            assets.RegisterMesh(ref->Name, mesh);
            meshType[ref->Name] = type;
        }
        settings.StoneMaterial.Name = "Stone";
        assets.RegisterMaterial("Stone", std::make_shared<platform::Material>("Stone", "lit"));
        // The container and the scene have to exist before build(), which places the stones in the
        // active scene.
        engine.SetProjectContainer(ov_test::ModuleContainer<platform::PhysicsWorld>(engine));
        engine.RegisterScene("Game", [](platform::Scene&) {});
        engine.StartWithScene("Game");
    }

    struct Stone {
        TileMeshType type;
        float yaw;
    };
    // The stones built on these cells (others marks tagged Stone, plus one of another tag).
    std::map<std::pair<int, int>, Stone> build(const std::vector<Vector2Int>& cells) {
        std::vector<IslandData::OthersMark> marks;
        for (Vector2Int c : cells) {
            IslandData::OthersMark m;
            m.Position = c;
            m.Tag = MarkOtherTag::Stone;
            marks.push_back(m);
        }
        // A mark with another tag must give no stone. If it did, an entry at (40, 40) would break
        // the size checks in the tests.
        IslandData::OthersMark start;
        start.Position = {40, 40};
        start.Tag = MarkOtherTag::HeroStartPosition;
        marks.push_back(start);
        IslandStoneManager manager(*engine.ActiveScene(), assets);
        manager.Initialize(settings, marks);
        std::map<std::pair<int, int>, Stone> out;
        for (const auto& weak : manager.Stones()) {
            platform::SceneObject* o = weak.Get();
            EXPECT_EQ(o->Name(), "Stone");
            // Stones sit at the root of the scene, so the position and yaw read below are not
            // affected by a parent.
            EXPECT_EQ(o->Parent(), nullptr);
            EXPECT_EQ(o->GetComponent<platform::MeshRenderer>()->MaterialName(), "Stone");
            EXPECT_NE(o->GetComponent<platform::MeshCollider>(), nullptr);
            EXPECT_FALSE(o->GetComponent<platform::MeshCollider>()->IsTrigger());
            const platform::Vector3 p = o->GetTransform().Position();
            EXPECT_FLOAT_EQ(p.y, 0.2f);
            const float yaw = o->GetTransform().EulerAngles().y;
            // World x and z are the mark's x and y. The type comes from the mesh name, through the
            // map filled in SetUp().
            out[{static_cast<int>(p.x), static_cast<int>(p.z)}] =
                Stone{meshType.at(o->GetComponent<platform::MeshFilter>()->SharedMesh()->Name()), yaw};
        }
        return out;
    }
    // Euler angles come back in 0..360.
    static float turn(int angle) { return std::fmod(static_cast<float>(angle - 90) + 360.0f, 360.0f); }
};

TEST_F(Stones, ALoneStoneIsAnOuterCornerTurnedMinusNinety) {
    auto stones = build({{3, 4}});
    ASSERT_EQ(stones.size(), 1u);
    EXPECT_EQ(stones.at(std::pair(3, 4)).type, TileMeshType::Corner);
    // Stones are turned by their tile angle minus 90, so angle 0 is read back as 270 and angle 90
    // as 0.
    EXPECT_NEAR(stones.at(std::pair(3, 4)).yaw, turn(0), 1e-3f);
}

TEST_F(Stones, ABlockHasATopSidesAndFourCorners) {
    std::vector<Vector2Int> block;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) block.push_back({x, y});
    auto stones = build(block);
    ASSERT_EQ(stones.size(), 9u);
    // The middle stone has neighbours on all sides and gets the flat top.
    EXPECT_EQ(stones.at(std::pair(1, 1)).type, TileMeshType::Top);
    const struct {
        int x, y;
        TileMeshType type;
        int angle;
    } expected[] = {
        {0, 0, TileMeshType::Corner, 0},   {0, 2, TileMeshType::Corner, 90}, {2, 2, TileMeshType::Corner, 180},
        {2, 0, TileMeshType::Corner, 270}, {1, 0, TileMeshType::Side, 0},    {0, 1, TileMeshType::Side, 90},
        {1, 2, TileMeshType::Side, 180},   {2, 1, TileMeshType::Side, 270},
    };
    for (const auto& e : expected) {
        // Names the cell in a failure message, as the checks in the loop are otherwise identical.
        SCOPED_TRACE(testing::Message() << "(" << e.x << ", " << e.y << ")");
        EXPECT_EQ(stones.at(std::pair(e.x, e.y)).type, e.type);
        EXPECT_NEAR(stones.at(std::pair(e.x, e.y)).yaw, turn(e.angle), 1e-3f);
    }
}

TEST_F(Stones, AnLShapeTurnsItsBendIntoAnInnerCorner) {
    // The bend at (0, 0) has stones to its right and above it, and none between them.
    auto stones = build({{0, 0}, {1, 0}, {0, 1}, {2, 0}, {0, 2}});
    ASSERT_EQ(stones.size(), 5u);
    // A stone with two neighbours at a right angle becomes an inner corner because (1, 1) between
    // them is empty. Its angle of 180 gives a yaw of 90.
    EXPECT_EQ(stones.at(std::pair(0, 0)).type, TileMeshType::RevCornerCenter);
    EXPECT_NEAR(stones.at(std::pair(0, 0)).yaw, turn(180), 1e-3f);   // the (up, right) pair
}

TEST_F(Stones, AMissingMeshNameIsLoggedAndThatStoneLeftOut) {
    platform::LogCapture log;
    // Changed after SetUp() registered the meshes, so this one name finds nothing while the others
    // still resolve.
    settings.StoneMeshes.TileCorner.Name = "NoSuchMesh";
    // One stone stands alone and the other two form a pair; a stone with a single neighbour is a
    // corner too, so all three need the missing mesh.
    auto stones = build({{0, 0}, {10, 10}, {10, 11}});
    EXPECT_TRUE(log.Contains("NoSuchMesh"));
    EXPECT_EQ(stones.size(), 0u);   // each of the three is a corner
}

}  // namespace
}  // namespace Ostrivale::Game
