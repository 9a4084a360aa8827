// The real game, headless: the first island's ground is built, dug, saved and rebuilt.
#include "game/ground/ground_manager.h"
#include "game/progress/progress_text.h"
#include "game/progress/save_load_data_manager.h"
#include "game/signals/scene_signals.h"
#include "game/startup/game_application.h"

#include "game_harness.h"

#include <gtest/gtest.h>

using namespace Ostrivale::Game;
using platform::Vector3;

namespace {

struct GroundScenario : ::testing::Test {
    ov_test::GameHarness game{::testing::UnitTest::GetInstance()->current_test_info()->name()};
    void boot() { game.Boot(); }
    void quit() { game.Quit(); }
    GroundManager& grounds() { return game.Scene().Resolve<GroundManager>(); }
    Ground& cellAt(int x, int y) {
        for (const auto& g : grounds().Grounds())
            if (g && g->CellPosition() == platform::Vector2Int{x, y}) return *g.Get();
        ADD_FAILURE() << "no cell at " << x << "," << y;
        return *grounds().Grounds().front().Get();
    }
    void dig(Ground& cell, Vector3 point, float radius, float strength) {
        auto& bus = game.Scene().Resolve<platform::SignalBus>();
        bus.Fire(Signals::SignalTryDigging(point, radius, strength, 1.0f, {&cell.Object()}));
    }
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
        if (d > radius + 1e-4f || before[i].y > centre.y + 2.0f) {
            EXPECT_NEAR(after[i].y, before[i].y, 1e-5f) << "vertex " << i << " outside the dig moved";
            continue;
        }
        EXPECT_LE(after[i].y, before[i].y + 1e-6f);
        EXPECT_GE(after[i].y, -1.0f - 1e-5f) << "below the floor";   // GroundDeep is 1
        moved += after[i].y < before[i].y - 1e-6f;
    }
    EXPECT_GT(moved, 0);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(GroundScenario, RepeatedDigsStopAtTheFloor) {
    boot();
    Ground& cell = *grounds().Grounds()[grounds().Grounds().size() / 2].Get();
    const Vector3 centre = cell.GetTransform().Position();
    for (int i = 0; i < 60; ++i) dig(cell, centre + Vector3{0, -0.02f * i, 0}, 0.45f, 1.0f);
    float lowest = 0;
    for (const Vector3& v : worldVertices(cell)) lowest = std::min(lowest, v.y);
    EXPECT_NEAR(lowest, -1.0f, 1e-4f);
}

TEST_F(GroundScenario, DugGroundSurvivesARestart) {
    boot();
    const platform::Vector2Int pos = grounds().Grounds()[3]->CellPosition();
    Ground& cell = cellAt(pos.x, pos.y);
    dig(cell, cell.GetTransform().Position(), 0.4f, 0.8f);
    const std::vector<Vector3> dug = worldVertices(cell);
    const size_t cellCount = grounds().Grounds().size();
    quit();

    platform::LogCapture log;
    boot();
    EXPECT_EQ(grounds().Grounds().size(), cellCount);
    const std::vector<Vector3> again = worldVertices(cellAt(pos.x, pos.y));
    ASSERT_EQ(again.size(), dug.size());
    for (size_t i = 0; i < dug.size(); ++i) EXPECT_NEAR(again[i].y, dug[i].y, 1e-5f) << i;
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(GroundScenario, ACorruptSavedMeshRebuildsTheIslandAfreshAndSaysSo) {
    boot();
    Ground& cell = *grounds().Grounds()[0].Get();
    const platform::Vector2Int pos = cell.CellPosition();
    dig(cell, cell.GetTransform().Position(), 0.4f, 0.8f);
    const std::vector<Vector3> dug = worldVertices(cell);
    quit();

    // Damage one cell's saved image on disk.
    platform::SaveStore store(game.SaveDir());
    auto text = store.Load(SaveLoadDataManager::playerProgressFileName, SaveLoadDataManager::playerProgressFileName);
    ASSERT_TRUE(text.Ok());
    auto read = StorageData::ReadProgressText(text.Value());
    ASSERT_TRUE(read);
    read.progress->IslandCurrentProgress().IslandProgress().GroundMeshStoredData().StorageMesh(pos, {1, 2, 3, 4, 5});
    auto written = StorageData::WriteProgressText(*read.progress);
    ASSERT_TRUE(store.Save(SaveLoadDataManager::playerProgressFileName, SaveLoadDataManager::playerProgressFileName, written.View()));

    platform::LogCapture log;
    boot();
    EXPECT_EQ(log.Count("ERROR#gm4k2broken"), 1);
    const std::vector<Vector3> fresh = worldVertices(cellAt(pos.x, pos.y));
    ASSERT_EQ(fresh.size(), dug.size());
    float largestRise = 0;
    for (size_t i = 0; i < dug.size(); ++i) largestRise = std::max(largestRise, fresh[i].y - dug[i].y);
    EXPECT_GT(largestRise, 0.05f);   // the dig is gone: the cell is new ground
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
    for (int x = -50; x < 100; ++x)
        for (int y = -50; y < 100; ++y) withMesh += stored.GetMesh({x, y}) != nullptr;
    EXPECT_EQ(withMesh, cells);
}
