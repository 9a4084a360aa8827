// The real game, headless: the first island's ground is built, dug, saved and rebuilt.
#include "game/ground/ground_manager.h"
#include "game/progress/progress_text.h"
#include "game/progress/save_load_data_manager.h"
#include "game/signals/scene_signals.h"
#include "game/startup/game_application.h"
#include "platform/physics/mesh_collider.h"
#include "platform/storage/atomic_file.h"

#include "game_harness.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

using namespace Ostrivale::Game;
using platform::Vector3;

namespace {

// Tests may call boot() and quit() in turn: the save directory outlives a quit, so the next boot()
// reads what the last quit() wrote. Cells belong to the running game, so tests copy positions and
// vertices out before quit() and look the cells up again after the next boot().
struct GroundScenario : ::testing::Test {
    ov_test::GameHarness game;
    void boot() { game.Boot(); }
    void quit() { game.Quit(); }
    GroundManager& grounds() { return game.Scene().Resolve<GroundManager>(); }
    Ground& cellAt(int x, int y) {
        for (const auto& g : grounds().Grounds())
            if (g && g->CellPosition() == platform::Vector2Int{x, y}) return *g.Get();
        // ADD_FAILURE marks the test as failed but does not leave the function, so some cell must
        // still be returned as the reference.
        ADD_FAILURE() << "no cell at " << x << "," << y;
        return *grounds().Grounds().front().Get();
    }
    void dig(Ground& cell, Vector3 point, float radius, float strength) {
        auto& bus = game.Scene().Resolve<platform::SignalBus>();
        // The cell is the only target in the list, so the dig is offered no neighbouring cell.
        bus.Fire(Signals::SignalTryDigging(point, radius, strength, 1.0f, {&cell.Object()}));
    }
    // World space lets y be compared with the dig point and the floor. The result is a copy, so a
    // list taken before a dig keeps the old heights.
    std::vector<Vector3> worldVertices(Ground& cell) {
        std::vector<Vector3> out;
        for (const Vector3& v : cell.GetCurrentMesh()->Vertices()) out.push_back(cell.GetTransform().TransformPoint(v));
        return out;
    }
};

}  // namespace

TEST_F(GroundScenario, DigCarvesTheBandAroundThePointAndNothingElse) {
    platform::LogCapture log;
    boot();
    ASSERT_FALSE(grounds().Grounds().empty());
    Ground& cell = *grounds().Grounds()[grounds().Grounds().size() / 2].Get();
    const Vector3 centre = cell.GetTransform().Position();
    const std::vector<Vector3> before = worldVertices(cell);
    const float radius = 0.3f;
    dig(cell, centre, radius, 0.5f);
    const std::vector<Vector3> after = worldVertices(cell);
    ASSERT_EQ(before.size(), after.size());
    int moved = 0;
    for (size_t i = 0; i < before.size(); ++i) {
        const float d = platform::math::HorizontalDistance(before[i], centre);
        // A vertex counts as outside when it is farther than the radius horizontally or more than
        // 2 above the centre. With radius 0.3, a vertex 0.35 away must keep its height, while one
        // 0.2 away may sink but never rise.
        if (d > radius + 1e-4f || before[i].y > centre.y + 2.0f) {
            EXPECT_NEAR(after[i].y, before[i].y, 1e-5f) << "vertex " << i << " outside the dig moved";
            continue;
        }
        EXPECT_LE(after[i].y, before[i].y + 1e-6f);
        EXPECT_GE(after[i].y, -1.0f - 1e-5f) << "below the floor";   // GroundDeep is 1
        // The comparison adds 0 or 1. Without this count a dig that did nothing would pass each
        // check in the loop.
        moved += after[i].y < before[i].y - 1e-6f;
    }
    EXPECT_GT(moved, 0);
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(GroundScenario, RepeatedDigsStopAtTheFloor) {
    boot();
    Ground& cell = *grounds().Grounds()[grounds().Grounds().size() / 2].Get();
    const Vector3 centre = cell.GetTransform().Position();
    // Each dig aims 0.02 lower than the one before, so the point follows the sinking surface; the
    // last one, i = 59, lies 1.18 below the cell's position.
    for (int i = 0; i < 60; ++i) dig(cell, centre + Vector3{0, -0.02f * i, 0}, 0.45f, 1.0f);
    float lowest = 0;
    // The search starts from 0, so ground that never sank below 0 would leave 0 here and fail the
    // check against -1.
    for (const Vector3& v : worldVertices(cell)) lowest = std::min(lowest, v.y);
    EXPECT_NEAR(lowest, -1.0f, 1e-4f);
}

TEST_F(GroundScenario, DugGroundSurvivesARestart) {
    boot();
    // Taken by value, because it has to outlive the quit. After the restart the cell is found by
    // this position, not by index 3, so the order of the list does not matter.
    const platform::Vector2Int pos = grounds().Grounds()[3]->CellPosition();
    Ground& cell = cellAt(pos.x, pos.y);
    dig(cell, cell.GetTransform().Position(), 0.4f, 0.8f);
    const std::vector<Vector3> dug = worldVertices(cell);
    const size_t cellCount = grounds().Grounds().size();
    quit();

    // Capturing starts after the first quit, so only errors from loading the saved ground count.
    platform::LogCapture log;
    boot();
    EXPECT_EQ(grounds().Grounds().size(), cellCount);
    const std::vector<Vector3> again = worldVertices(cellAt(pos.x, pos.y));
    ASSERT_EQ(again.size(), dug.size());
    for (size_t i = 0; i < dug.size(); ++i) EXPECT_NEAR(again[i].y, dug[i].y, 1e-5f) << i;
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// A dug island: several cells dug, then the game quits and saves.
struct DugIsland {
    std::vector<platform::Vector2Int> dug;                            // the cells dug
    // The key is a pair because std::pair brings the ordering that std::map needs.
    std::map<std::pair<int, int>, std::vector<Vector3>> vertices;   // every cell's world vertices at the quit
};

struct GroundSaveScenario : GroundScenario {
    DugIsland digAndQuit() {
        boot();
        DugIsland island;
        const auto& cells = grounds().Grounds();
        // Spreads the digs over the island: 20 cells give a step of 3 and digs at 0, 3, up to 18.
        // With fewer than 6 cells the division gives 0, and max keeps the loop advancing.
        for (size_t i = 0; i < cells.size(); i += std::max<size_t>(1, cells.size() / 6)) {
            Ground& cell = *cells[i].Get();
            dig(cell, cell.GetTransform().Position(), 0.4f, 0.8f);
            island.dug.push_back(cell.CellPosition());
        }
        // Recorded once all digs are done, and for undug cells too, so a later test can compare
        // any cell.
        for (const auto& g : cells) island.vertices[{g->CellPosition().x, g->CellPosition().y}] = worldVertices(*g.Get());
        quit();
        return island;
    }
    // Rewrites the save on disk with `change` applied to its ground meshes.
    void editSavedGround(const std::function<void(StorageData::GroundMeshStoredData&)>& change) {
        // Call this between quit() and boot(), when the save is complete and not yet read again. A
        // failed ASSERT leaves only this helper; the calling test carries on, marked as failed.
        platform::SaveStore store(game.SaveDir());
        auto text = store.Load(SaveLoadDataManager::playerProgressFileName, SaveLoadDataManager::playerProgressFileName);
        ASSERT_TRUE(text.Ok());
        auto read = StorageData::ReadProgressText(text.Value());
        ASSERT_TRUE(read);
        change(read.progress->IslandCurrentProgress().IslandProgress().GroundMeshStoredData());
        auto written = StorageData::WriteProgressText(*read.progress);
        ASSERT_TRUE(store.Save(SaveLoadDataManager::playerProgressFileName, SaveLoadDataManager::playerProgressFileName, written.View()));
    }
    // A file that cannot be read gives an empty string, which is how a test checks that no second
    // backup was made.
    std::string saveBytes(const std::string& name) {
        auto bytes = platform::ReadWholeFile(game.SaveDir() / name);
        return bytes ? bytes.Value() : std::string();
    }
    static float largestDifference(const std::vector<Vector3>& a, const std::vector<Vector3>& b) {
        float largest = 0;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i) largest = std::max(largest, std::abs(a[i].y - b[i].y));
        // Only heights are compared. Differing vertex counts return 1e9, which fails a check for
        // unchanged ground and satisfies one for rebuilt ground.
        return a.size() == b.size() ? largest : 1e9f;
    }
};

TEST_F(GroundSaveScenario, ADamagedSavedMeshRebuildsThatCellAloneAndEveryOtherKeepsItsDigs) {
    const DugIsland island = digAndQuit();
    const platform::Vector2Int damaged = island.dug.front();
    editSavedGround([&](auto& stored) { stored.StorageMesh(damaged, {1, 2, 3, 4, 5}); });
    // Read after the edit and before the boot, so these are the exact bytes the backup must hold.
    const std::string damagedSave = saveBytes("player_progress_v1");

    platform::LogCapture log;
    game.ExpectErrors("ERROR#gm4k2broken");
    game.ExpectErrors("ERROR#sl6kept51ground");
    boot();
    EXPECT_EQ(log.Count("ERROR#gm4k2broken"), 1);
    EXPECT_EQ(log.Count("ERROR#gm4k2saved"), 0);
    EXPECT_EQ(grounds().Grounds().size(), island.vertices.size());
    for (const auto& g : grounds().Grounds()) {
        const platform::Vector2Int pos = g->CellPosition();
        const auto& before = island.vertices.at({pos.x, pos.y});
        const std::vector<Vector3> now = worldVertices(*g.Get());
        // A saved cell takes the collision tree the workers built from its saved mesh; the
        // rebuilt one a copy of the tree of the template it was made from.
        const auto* collider = g->Object().GetComponent<platform::MeshCollider>();
        ASSERT_NE(collider, nullptr);
        EXPECT_EQ(collider->PrebuiltCount(), 1) << "cell " << pos.x << "," << pos.y;
        if (pos != damaged) {
            EXPECT_EQ(collider->BuiltVersion(), g->GetCurrentMesh()->Version()) << "cell " << pos.x << "," << pos.y;
        }
        if (pos == damaged) {
            // The two limits differ on purpose: 0.05 asks for a visible change in height, while
            // 1e-5 only forgives rounding.
            EXPECT_GT(largestDifference(now, before), 0.05f) << "the damaged cell is new ground, its dig is gone";
        } else {
            EXPECT_LT(largestDifference(now, before), 1e-5f) << "cell " << pos.x << "," << pos.y << " lost its saved mesh";
        }
    }
    // The damaged bytes are replaced by the next save; the file they were in is kept.
    quit();
    EXPECT_EQ(saveBytes("player_progress_v1.before-new-ground-1"), damagedSave);
}

TEST_F(GroundSaveScenario, ACellPositionMissingFromTheSaveBuildsTheIslandAfreshAndKeepsTheOldSave) {
    const DugIsland island = digAndQuit();
    // As when the designer adds a ground cell: one position has no saved mesh.
    editSavedGround([&](auto& stored) {
        StorageData::GroundMeshStoredData without;
        for (const auto& [pos, vertices] : island.vertices) {
            if (pos == std::pair{island.dug.back().x, island.dug.back().y}) continue;
            without.StorageMesh({pos.first, pos.second}, stored.GetMesh({pos.first, pos.second})->Data());
        }
        // Assigned only after the loop, because the loop still reads the old meshes out of
        // `stored`.
        stored = without;
    });
    const std::string dugSave = saveBytes("player_progress_v1");

    platform::LogCapture log;
    game.ExpectErrors("ERROR#gm4k2saved");
    game.ExpectErrors("ERROR#sl6kept51ground");
    boot();
    EXPECT_EQ(log.Count("ERROR#gm4k2saved"), 1);
    // This cell's own mesh is still in the save, since the one left out is the last cell dug.
    // Losing its dig therefore shows that one missing position discards all the saved meshes.
    const platform::Vector2Int kept = island.dug.front();
    for (const auto& g : grounds().Grounds()) {
        if (g->CellPosition() != kept) continue;
        EXPECT_GT(largestDifference(worldVertices(*g.Get()), island.vertices.at({kept.x, kept.y})), 0.05f)
            << "the whole island is new ground";
    }
    quit();
    // The capture spans both the boot and the quit, so the message is found whichever of them logs
    // it.
    EXPECT_TRUE(log.Contains("ERROR#sl6kept51ground")) << testing::PrintToString(log.Errors());
    EXPECT_EQ(saveBytes("player_progress_v1.before-new-ground-1"), dugSave);
    EXPECT_NE(saveBytes("player_progress_v1"), dugSave);

    // One copy: later saves have nothing more to lose.
    boot();
    quit();
    EXPECT_TRUE(saveBytes("player_progress_v1.before-new-ground-2").empty());
}

TEST_F(GroundScenario, SavedMeshesCoverEveryGroundMarkOfTheIsland) {
    boot();
    const size_t cells = grounds().Grounds().size();
    quit();
    platform::SaveStore store(game.SaveDir());
    auto text = store.Load(SaveLoadDataManager::playerProgressFileName, SaveLoadDataManager::playerProgressFileName);
    ASSERT_TRUE(text.Ok());
    auto read = StorageData::ReadProgressText(text.Value());
    ASSERT_TRUE(read);
    auto& stored = read.progress->IslandCurrentProgress().IslandProgress().GroundMeshStoredData();
    size_t withMesh = 0;
    // GetMesh gives null where nothing is stored, so each stored position from -50 to 99 on both
    // axes adds 1. A cell without a mesh makes the sum too small, a stray mesh inside that range
    // makes it too large.
    for (int x = -50; x < 100; ++x)
        for (int y = -50; y < 100; ++y) withMesh += stored.GetMesh({x, y}) != nullptr;
    EXPECT_EQ(withMesh, cells);
}
