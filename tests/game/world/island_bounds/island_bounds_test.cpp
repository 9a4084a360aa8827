/*
 * Starts a scene over a hand-made or shipped island and checks which cells the bounds controller
 * walls off, and what an opened bridge does to those walls. A wall belongs on each empty cell that
 * shares a side with a ground cell, once per cell however many ground cells touch it. Tests read
 * the walls through the children of BoundsCont, through GetBound() by cell, or with a ray through
 * the physics world. Bridges are opened by firing a signal on the scene's bus after start().
 */
#include "island_edge_scene.h"

#include "platform/physics/collider.h"

#include <algorithm>
#include <set>

using namespace Ostrivale::Game;
using Ostrivale::Game::Signals::SignalUnlockedBridge;
using platform::LogCapture;
using platform::SceneObject;
using platform::Vector3;

namespace {

struct IslandBounds : Testing::IslandEdgeScene {
    // Turns the walls back into cells: world x is the cell's x and world z its y. The set swallows
    // duplicates, so tests that care about a wall made twice also compare the number of children.
    std::set<std::pair<int, int>> boundCells() {
        std::set<std::pair<int, int>> cells;
        for (SceneObject* bound : children("BoundsCont")) {
            EXPECT_EQ(bound->Name(), "Bound");
            const Vector3 p = bound->GetTransform().Position();
            EXPECT_EQ(p.y, 0.0f);
            cells.insert({static_cast<int>(p.x), static_cast<int>(p.z)});
        }
        return cells;
    }
};

using Cells = std::set<std::pair<int, int>>;

}  // namespace

TEST_F(IslandBounds, ASingleCellIsWalledOnItsFourSidesOnly) {
    start(groundAt({{0, 0}}));
    EXPECT_EQ(boundCells(), (Cells{{-1, 0}, {1, 0}, {0, 1}, {0, -1}}));
    EXPECT_EQ(bounds().BoundCount(), 4u);
    // A diagonal cell shares no side with the ground and gets no wall, and neither does the ground
    // cell itself.
    EXPECT_EQ(bounds().GetBound({1, 1}), nullptr);
    EXPECT_EQ(bounds().GetBound({0, 0}), nullptr);
}

TEST_F(IslandBounds, BoundsAreFrictionlessSolidBoxesThatStopTheHeroAtTheEdge) {
    start(groundAt({{0, 0}, {1, 0}}));
    for (SceneObject* bound : children("BoundsCont")) {
        auto* box = bound->GetComponent<platform::BoxCollider>();
        ASSERT_NE(box, nullptr);
        // Slightly wider than a cell, so walls on adjoining cells overlap by 0.05 and leave no
        // gap. With no friction, a body pressed against one can slide along it.
        EXPECT_EQ(box->Size(), (Vector3{1.05f, 5.25f, 1.05f}));
        EXPECT_FALSE(box->IsTrigger());
        EXPECT_EQ(box->Material().friction, 0.0f);
    }
    // Runs a frame so that the physics world has taken in the new boxes before the ray is cast.
    engine.StepFrame(0.02f);
    // Walking from the ground toward +x meets the wall on (2, 0), half a cell and a bit on.
    auto hit = physics.Raycast({1.0f, 0.5f, 0.0f}, {1.0f, 0.0f, 0.0f}, 5.0f);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, bounds().GetBound({2, 0}));
    // The wall is centred on x = 2 and is 1.05 wide, so its near face lies at 2 - 0.525 = 1.475.
    EXPECT_NEAR(hit->point.x, 2.0f - 0.525f, 1e-3f);
}

TEST_F(IslandBounds, AnEmptyCellBetweenTwoGroundCellsGetsOneBound) {
    start(groundAt({{0, 0}, {2, 0}}));
    // Two cells have eight sides between them, and (1, 0) is a side of both, which leaves 7.
    // Counting children would reveal a second wall there that the set hides.
    EXPECT_EQ(children("BoundsCont").size(), 7u);
    EXPECT_EQ(boundCells(), (Cells{{-1, 0}, {1, 0}, {0, 1}, {0, -1}, {3, 0}, {2, 1}, {2, -1}}));
}

TEST_F(IslandBounds, AHoleInsideTheIslandIsWalledLikeTheEdge) {
    std::vector<Cell> ring;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y)
            if (x != 1 || y != 1) ring.push_back({x, y});
    start(groundAt(ring));
    ASSERT_NE(bounds().GetBound({1, 1}), nullptr);
    // 3 x 3 block: 12 outer sides plus the hole.
    EXPECT_EQ(bounds().BoundCount(), 13u);
}

TEST_F(IslandBounds, AnOpenedBridgeTakesAwayOnlyTheWallOnItsCell) {
    start(groundAt({{0, 0}, {1, 0}}));
    SceneObject* bridgeCell = bounds().GetBound({2, 0});
    ASSERT_NE(bridgeCell, nullptr);
    bus().Fire(SignalUnlockedBridge({2, 0}));
    // The wall is switched off and not destroyed, so GetBound() still finds it and a repeated
    // signal does no harm.
    EXPECT_FALSE(bridgeCell->ActiveSelf());
    for (SceneObject* bound : children("BoundsCont")) {
        if (bound != bridgeCell) {
            EXPECT_TRUE(bound->ActiveInHierarchy());
        }
    }
    engine.StepFrame(0.02f);
    // The ray runs from x = 1 to x = 6, straight through the cell where the wall stood.
    auto hit = physics.Raycast({1.0f, 0.5f, 0.0f}, {1.0f, 0.0f, 0.0f}, 5.0f);
    EXPECT_FALSE(hit) << "the way onto the bridge is open";
    // An open bridge reports again on every scene start; that changes nothing.
    bus().Fire(SignalUnlockedBridge({2, 0}));
    EXPECT_FALSE(bridgeCell->ActiveSelf());
    EXPECT_EQ(bounds().GetBound({2, 0}), bridgeCell);
}

TEST_F(IslandBounds, ABridgeOnACellWithoutABoundIsAnErrorAndChangesNothing) {
    start(groundAt({{0, 0}}));
    LogCapture log;
    // The first cell is ground and the second lies far from the island; neither has a wall, and
    // each signal logs the error once.
    bus().Fire(SignalUnlockedBridge({0, 0}));
    bus().Fire(SignalUnlockedBridge({5, 5}));
    EXPECT_EQ(log.Count("ERROR$9009sdfjkljkkk"), 2);
    for (SceneObject* bound : children("BoundsCont")) EXPECT_TRUE(bound->ActiveSelf());
}

TEST_F(IslandBounds, NoGroundMeansNoBoundsAndNoWater) {
    LogCapture log;
    start(IslandData{});
    EXPECT_EQ(bounds().BoundCount(), 0u);
    EXPECT_TRUE(children("BoundsCont").empty());
    EXPECT_TRUE(children("WaterCont").empty());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(IslandBounds, EveryEmptyNeighbourOfAShippedIslandIsWalledOnce) {
    const IslandSettings& first = settings().islandSettingsCollection.GetIslandSettings(0);
    IslandData island = first.GetIslandMockup().GetIslandData();
    // Works out the expected cells separately from the controller, with the same rule of four
    // neighbours. This has to come before start(), which moves the island data away.
    std::set<std::pair<int, int>> ground, expected;
    for (const auto& m : island.GroundMarks) ground.insert({m.Position.x, m.Position.y});
    for (const auto& [x, y] : ground)
        for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, 1}, {0, -1}})
            if (!ground.count({x + dx, y + dy})) expected.insert({x + dx, y + dy});
    LogCapture log;
    start(std::move(island));
    EXPECT_EQ(boundCells(), expected);
    // Equal sets and an equal number of children together mean that no cell was walled twice.
    EXPECT_EQ(children("BoundsCont").size(), expected.size());
    EXPECT_TRUE(log.Errors().empty());
}
