// The game scene's composition through the real game.
#include "game/island/island_data.h"
#include "game/progress/island_current_progress.h"
#include "game/progress/island_progress.h"
#include "game/signals/project_signals.h"
#include "game/signals/scene_signals.h"
#include "game/startup/game_application.h"
#include "game/ui/window_manager.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace Ostrivale::Game;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct SceneComposition : ::testing::Test {
    std::filesystem::path saveDir = std::filesystem::temp_directory_path() /
                                    ("ov_scene_" + std::to_string(::getpid()) + "_" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::unique_ptr<GameApplication> game;
    void SetUp() override { std::filesystem::remove_all(saveDir); }
    void TearDown() override {
        game.reset();
        std::filesystem::remove_all(saveDir);
    }
    void boot() {
        game = std::make_unique<GameApplication>(GameConfig{OV_DATA_DIR, saveDir, ""});
        ASSERT_TRUE(game->Load());
        game->Start();
        game->Engine().RunFrames(10, kFrame);
        ASSERT_EQ(game->Engine().ActiveSceneName(), "Game");
    }
    platform::di::Container& scene() { return *game->Engine().ActiveScene()->Container(); }
    platform::di::Container& project() { return *game->Engine().ProjectContainer(); }
};

}  // namespace

TEST_F(SceneComposition, AFreshPlayerGetsIslandZeroRecordedInTheSavedTree) {
    boot();
    auto& current = project().Resolve<StorageData::IslandCurrentProgress>();
    ASSERT_TRUE(current.HasIslandProgress());
    EXPECT_EQ(current.IslandProgress().IslandIndex(), 0);
    EXPECT_EQ(&scene().Resolve<StorageData::IslandProgress>(), &current.IslandProgress());
    EXPECT_FALSE(scene().Resolve<IslandData>().GroundMarks.empty());
}

TEST_F(SceneComposition, AfterTwoNextIslandsAWindowReachesOnlyTheCurrentSceneOnce) {
    boot();
    auto& projectBus = project().Resolve<platform::SignalBus>();
    for (int i = 0; i < 2; ++i) {
        projectBus.Fire<Signals::SignalRequestToLoadNextIsland>();
        game->Engine().RunFrames(5, kFrame);
        ASSERT_EQ(game->Engine().ActiveSceneName(), "Game");
    }
    EXPECT_EQ(project().Resolve<StorageData::IslandCurrentProgress>().IslandProgress().IslandIndex(), 2);
    int shown = 0;
    platform::Connection c = scene().Resolve<platform::SignalBus>().Subscribe<Signals::SignalUIWindowShown>([&] { ++shown; });
    project().Resolve<UI::IWindowManager>().OnWindowShown()();
    EXPECT_EQ(shown, 1);
}

TEST_F(SceneComposition, ASavedIslandIndexPastTheLastIslandBuildsTheLastIsland) {
    boot();
    const int islands = project().Resolve<IslandSettingsCollection>().Amount();
    project().Resolve<StorageData::IslandCurrentProgress>().ResetCurrentIsland(islands + 3);
    game->Engine().Quit();
    game.reset();

    platform::LogCapture log;
    boot();
    EXPECT_EQ(scene().Resolve<StorageData::IslandProgress>().IslandIndex(), islands - 1);
    EXPECT_EQ(log.Count("ERROR#gsi7island"), 1);
}
