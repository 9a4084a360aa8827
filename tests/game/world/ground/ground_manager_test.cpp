// The ground manager's answers that later work stands on, on the 3 x 3 test island:
// material requests by distance, dig dispatch and the material flag. (A save lacking some
// cells' meshes: ground_scenario_test.)
#include "game/ground/ground_manager.h"
#include "game/signals/scene_signals.h"
#include "platform/mesh/mesh_renderer.h"
#include "platform/physics/mesh_collider.h"

#include "game_harness.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Ostrivale::Game;
using platform::Vector2Int;
using platform::Vector3;

namespace {

struct GroundManagerOnTheSmallIsland : ::testing::Test {
    ov_test::GameHarness game{ov_test::ThreeByThreeIsland};

    void SetUp() override { game.Boot(); }
    GroundManager& grounds() { return game.Get<GroundManager>(); }
    Ground& cellAt(int x, int y) {
        for (const auto& g : grounds().Grounds())
            if (g && g->CellPosition() == Vector2Int{x, y}) return *g.Get();
        ADD_FAILURE() << "no cell at " << x << "," << y;
        return *grounds().Grounds().front().Get();
    }
    static std::string materialOf(Ground& cell) { return cell.Object().GetComponent<platform::MeshRenderer>()->MaterialName(); }
    platform::SignalBus& bus() { return game.Get<platform::SignalBus>(); }

    // What a decoration standing at `point` is answered with: nothing, or one material.
    std::optional<platform::MaterialPtr> requestMaterial(Vector3 point) {
        std::optional<platform::MaterialPtr> answer;
        int answers = 0;
        bus().Fire(Signals::SignalRequestToSetGroundMaterial(point, [&](const platform::MaterialPtr& m) {
            answer = m;
            ++answers;
        }));
        EXPECT_LE(answers, 1);
        return answer;
    }
    std::vector<Vector3> vertices(Ground& cell) { return cell.GetCurrentMesh()->Vertices(); }
};

TEST_F(GroundManagerOnTheSmallIsland, AMaterialRequestIsAnsweredOnlyBelowSixTenthsFromACell) {
    Ground& corner = cellAt(1, 1);
    // South of the island's south-west corner cell, where no other cell is nearer.
    const Vector3 atSixTenths{1.0f, 0.0f, 1.0f - 0.6f};
    const Vector3 atLess{1.0f, 0.0f, 1.0f - 0.59f};
    ASSERT_EQ(platform::math::HorizontalDistance(atSixTenths, corner.GetTransform().Position()), 0.6f);
    ASSERT_EQ(platform::math::HorizontalDistance(atLess, corner.GetTransform().Position()), 0.59f);

    EXPECT_FALSE(requestMaterial(atSixTenths).has_value());
    const auto answer = requestMaterial(atLess + Vector3{0.0f, 5.0f, 0.0f});   // height does not count
    ASSERT_TRUE(answer.has_value());
    ASSERT_NE(*answer, nullptr);
    EXPECT_EQ((*answer)->Name(), materialOf(corner));
    // A copy each time: the decoration may tint it without tinting the ground.
    const platform::MaterialPtr& shared = corner.Object().GetComponent<platform::MeshRenderer>()->SharedMaterial();
    EXPECT_NE(answer->get(), shared.get());
    EXPECT_NE(requestMaterial(atLess)->get(), answer->get());
}

TEST_F(GroundManagerOnTheSmallIsland, BetweenTwoCellsTheFirstInCellOrderAnswers) {
    // Half-way between the corner (second material) and the west edge's middle (first).
    const Vector3 between{1.0f, 0.0f, 1.5f};
    ASSERT_NE(materialOf(cellAt(1, 1)), materialOf(cellAt(1, 2)));
    Ground* first = nullptr;
    for (const auto& g : grounds().Grounds())
        if (!first && platform::math::HorizontalDistance(g->GetTransform().Position(), between) < 0.6f) first = g.Get();
    ASSERT_NE(first, nullptr);
    const auto answer = requestMaterial(between);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ((*answer)->Name(), materialOf(*first));
}

// The material flag: false (corners and sides turned 0 or 180 degrees) is the level's
// second material, true (sides turned 90 or 270, the top) its first.
TEST_F(GroundManagerOnTheSmallIsland, EachCellShowsTheMaterialItsFlagPicks) {
    const struct {
        Vector2Int cell;
        const char* material;
    } cases[] = {
        {{1, 1}, "GroundSand02"},   // corner, 0
        {{3, 3}, "GroundSand02"},   // corner, 180
        {{2, 1}, "GroundSand02"},   // side, 0
        {{2, 3}, "GroundSand02"},   // side, 180
        {{1, 2}, "GroundSand01"},   // side, 90
        {{3, 2}, "GroundSand01"},   // side, 270
        {{2, 2}, "GroundSand01"},   // top
    };
    for (const auto& c : cases) EXPECT_EQ(materialOf(cellAt(c.cell.x, c.cell.y)), c.material) << c.cell.x << "," << c.cell.y;
}

TEST_F(GroundManagerOnTheSmallIsland, ADigWhoseFirstTargetHasNoGroundDigsNothing) {
    game.ExpectErrors("ERROR#sdf890jljksffdf");
    platform::LogCapture log;
    Ground& cell = cellAt(2, 2);
    platform::SceneObject& notGround = game.Engine().ActiveScene()->CreateObject("Pebble");
    const std::vector<Vector3> before = vertices(cell);
    const Vector3 point = cell.GetTransform().Position();
    bus().Fire(Signals::SignalTryDigging(point, 0.4f, 1.0f, 1.0f, {&notGround, &cell.Object()}));
    EXPECT_EQ(log.Count("ERROR#sdf890jljksffdf; name = Pebble"), 1);
    EXPECT_EQ(vertices(cell), before);

    // The same dig with the cell first carves it and stops at the pebble.
    bus().Fire(Signals::SignalTryDigging(point, 0.4f, 1.0f, 1.0f, {&cell.Object(), &notGround}));
    EXPECT_NE(vertices(cell), before);
    EXPECT_EQ(log.Count("ERROR#sdf890jljksffdf"), 2);
}

}  // namespace

TEST_F(GroundManagerOnTheSmallIsland, AFreshCellCollidesWithTheRelievedSurfaceItShows) {
    for (const auto& g : grounds().Grounds()) {
        const auto* collider = g->Object().GetComponent<platform::MeshCollider>();
        ASSERT_NE(collider, nullptr);
        EXPECT_EQ(collider->BuiltVersion(), g->GetCurrentMesh()->Version())
            << "cell " << g->CellPosition().x << "," << g->CellPosition().y << " collides with its flat template";
    }
}
