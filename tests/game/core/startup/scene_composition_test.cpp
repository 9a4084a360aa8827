// The game scene's composition through the real game.
#include "game/island/island_data.h"
#include "game/progress/island_current_progress.h"
#include "game/progress/island_progress.h"
#include "game/signals/project_signals.h"
#include "game/signals/scene_signals.h"
#include "game/startup/game_application.h"
#include "game/ui/window_manager.h"
#include "platform/signals/signal_bus.h"

#include "game_harness.h"

#include <gtest/gtest.h>

using namespace Ostrivale::Game;

namespace {

struct SceneComposition : ::testing::Test {
    ov_test::GameHarness game;
    // Asked of the harness on each call, so a test that loads another island gets the current
    // scene's container and not one kept from an earlier scene.
    platform::di::Container& scene() { return game.Scene(); }
    platform::di::Container& project() { return game.Project(); }
};

}  // namespace

TEST_F(SceneComposition, AFreshPlayerGetsIslandZeroRecordedInTheSavedTree) {
    game.Boot();
    auto& current = project().Resolve<StorageData::IslandCurrentProgress>();
    ASSERT_TRUE(current.HasIslandProgress());
    EXPECT_EQ(current.IslandProgress().IslandIndex(), 0);
    // The same object, not an equal copy: progress made in the scene has to land in the tree that
    // is saved.
    EXPECT_EQ(&scene().Resolve<StorageData::IslandProgress>(), &current.IslandProgress());
    EXPECT_FALSE(scene().Resolve<IslandData>().GroundMarks.empty());
}

// Three scenes are composed in turn: the boot and two loads, taking the index from 0 to 2. A count
// of 1 shows that the current scene hears the window exactly once, with nothing doubled by the
// earlier two.
TEST_F(SceneComposition, AfterTwoNextIslandsAWindowReachesOnlyTheCurrentSceneOnce) {
    game.Boot();
    auto& projectBus = project().Resolve<platform::SignalBus>();
    for (int i = 0; i < 2; ++i) {
        projectBus.Fire<Signals::SignalRequestToLoadNextIsland>();
        game.RunFrames(5);
        ASSERT_EQ(game.Engine().ActiveSceneName(), "Game");
    }
    EXPECT_EQ(project().Resolve<StorageData::IslandCurrentProgress>().IslandProgress().IslandIndex(), 2);
    int shown = 0;
    platform::Connection c = scene().Resolve<platform::SignalBus>().Subscribe<Signals::SignalUIWindowShown>([&] { ++shown; });
    project().Resolve<UI::IWindowManager>().OnWindowShown()();
    EXPECT_EQ(shown, 1);
}

// Valid indices run from 0 to islands - 1. With 5 islands, for example, index 8 is saved and the
// second boot must build island 4, logging the error once.
TEST_F(SceneComposition, ASavedIslandIndexPastTheLastIslandBuildsTheLastIsland) {
    game.Boot();
    const int islands = project().Resolve<IslandSettingsCollection>().Amount();
    project().Resolve<StorageData::IslandCurrentProgress>().ResetCurrentIsland(islands + 3);
    game.Quit();

    game.ExpectErrors("ERROR#gsi7island");
    platform::LogCapture log;
    game.Boot();
    EXPECT_EQ(scene().Resolve<StorageData::IslandProgress>().IslandIndex(), islands - 1);
    EXPECT_EQ(log.Count("ERROR#gsi7island"), 1);
}
