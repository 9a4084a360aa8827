// Moving on to the next island.
#include "game/island/island_manager.h"

#include "game/signals/project_signals.h"
#include "game/signals/signal_declarations.h"

#include <gtest/gtest.h>

namespace Ostrivale::Game {
namespace {

// The islands are left at their defaults, because these tests depend on how many there are and not
// on what they hold.
IslandSettingsCollection islandsOfCount(int count) {
    std::vector<IslandSettings> islands(static_cast<std::size_t>(count));
    return IslandSettingsCollection(std::move(islands));
}

class IslandManagerTest : public ::testing::Test {
protected:
    // The scene is registered before the engine starts with it, and the signals are declared
    // before the manager is initialized. The start itself counts as one build.
    IslandManagerTest() {
        engine.RegisterScene(IslandManager::GameSceneName, [this](platform::Scene&) { ++gameSceneBuilds; });
        engine.StartWithScene(IslandManager::GameSceneName);
        DeclareProjectSignals(bus);
        manager.Initialize();
    }

    int requestNextIsland() {
        // Firing moves the index at once; the frame lets the scene reload happen, so builds can be
        // counted afterwards.
        bus.Fire(Signals::SignalRequestToLoadNextIsland{});
        engine.StepFrame(0.02f);
        return current.IslandProgress().IslandIndex();
    }

    platform::Engine engine;
    platform::SignalBus bus;
    StorageData::IslandCurrentProgress current;
    IslandSettingsCollection islands = islandsOfCount(3);
    // Declared after the four objects it is built from, so they exist before it and are destroyed
    // after it.
    IslandManager manager{islands, bus, current, engine};
    int gameSceneBuilds = 0;
};

TEST_F(IslandManagerTest, AdvancesAndStaysOnTheLastIsland) {
    EXPECT_EQ(requestNextIsland(), 1);
    EXPECT_EQ(requestNextIsland(), 2);
    EXPECT_EQ(requestNextIsland(), 2);
    EXPECT_EQ(gameSceneBuilds, 1 + 3);  // the start and one reload per request
}

TEST_F(IslandManagerTest, TheNextIslandStartsFresh) {
    StorageData::IslandProgress& first = current.IslandProgress();
    first.GetIslandPartProgress(1).Unlock();
    first.TreasureProgress().SetPositionDataList({{2, 2000, 0, {1, 1}}});
    // Holding the old record keeps its memory in use, so a new record cannot get the same address
    // and the pointer comparison below is meaningful.
    const auto kept = current.SharedIslandProgress();
    requestNextIsland();
    StorageData::IslandProgress& next = current.IslandProgress();
    EXPECT_NE(&next, kept.get());
    EXPECT_TRUE(next.IsIslandPartLocked(1));
    EXPECT_FALSE(next.TreasureProgress().ArePositionsSet());
    EXPECT_FALSE(kept->IsIslandPartLocked(1));  // the old scene's record is left as it was
}

TEST_F(IslandManagerTest, OnTheLastIslandTheRequestStillGivesAFreshRecordAndReloads) {
    requestNextIsland();
    requestNextIsland();
    current.IslandProgress().GetIslandPartProgress(1).Unlock();
    // Counted after the two earlier requests, so the check covers the third reload alone, where
    // the index stays at 2.
    const int builds = gameSceneBuilds;
    EXPECT_EQ(requestNextIsland(), 2);
    EXPECT_TRUE(current.IslandProgress().IsIslandPartLocked(1));
    EXPECT_EQ(gameSceneBuilds, builds + 1);
}

TEST_F(IslandManagerTest, ExactlyOneSwitchPerRequest) {
    bus.Fire(Signals::SignalRequestToLoadNextIsland{});
    // Checked before any frame has run, then again after two, so a switch that was delayed or
    // repeated by a later frame would show.
    EXPECT_EQ(current.IslandProgress().IslandIndex(), 1);
    engine.StepFrame(0.02f);
    engine.StepFrame(0.02f);
    EXPECT_EQ(current.IslandProgress().IslandIndex(), 1);
}

}  // namespace
}  // namespace Ostrivale::Game
