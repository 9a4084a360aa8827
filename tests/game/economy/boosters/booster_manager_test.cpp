// Booster clocks, restarts, the list-changed event and the launch counters.
#include "game/boosters/booster_manager.h"
#include "game/signals/project_signals.h"
#include "game/signals/scene_signals.h"
#include "platform/runtime/engine.h"

#include <gtest/gtest.h>

using namespace Ostrivale::Game;
using namespace Ostrivale::Game::Boosters;

namespace {

// Quarter seconds add up exactly, so a 30 s booster ends on a known frame.
constexpr float kStep = 0.25f;

// Lengths passed in should be whole multiples of kStep, so that the frame a booster ends on can be
// counted exactly.
BoosterConfig config(BoosterTag tag, float seconds) {
    BoosterConfig c;
    c.Tag = tag;
    c.TimeInSeconds = seconds;
    return c;
}

// Member order matters: the manager is built from the bus, configs, store and engine declared
// above it. The connections come last and so are destroyed first, while the manager, `launched`
// and `listChanges` that their handlers use are still alive.
struct BoosterManagerTest : ::testing::Test {
    platform::Engine engine;
    platform::SignalBus bus;
    // EpicShovel is left out on purpose: the refusal test needs a kind that has no config.
    BoosterConfigCollection configs{10.0f, {config(BoosterTag::Magnet, 30), config(BoosterTag::SuperShovel, 30),
                                            config(BoosterTag::Backpack, 20), config(BoosterTag::GemRush, 5)}};
    StorageData::StoredBoosterData stored;
    BoosterManager manager{bus, configs, stored, engine};
    std::vector<BoosterTag> launched;
    int listChanges = 0;
    platform::Connections connections;

    BoosterManagerTest() {
        // Both signals are declared before Initialize and the subscriptions below, so the bus
        // knows them by the time anything listens.
        bus.DeclareSignal<RequestToLaunchBoosterSignal>();
        bus.DeclareSignal<Signals::SignalLaunchedBooster>();
        manager.Initialize();
        connections += bus.Subscribe<Signals::SignalLaunchedBooster>(
            [this](const Signals::SignalLaunchedBooster& s) { launched.push_back(s.BoosterTag); });
        // Subscribed after Initialize, so the count starts at zero for a manager that is already
        // set up.
        connections += manager.OnLaunchedBoostersListChanged.Subscribe([this] { ++listChanges; });
    }
    void request(BoosterTag tag) { bus.Fire(RequestToLaunchBoosterSignal(tag)); }
    // One frame as the loop runs it: time moves, then the container's tick hook.
    void frame() {
        engine.StepFrame(kStep);
        manager.Tick();
    }
    // The cast drops a partial frame, so `s` has to be a multiple of kStep: 29.75 gives 119 frames
    // and 30 gives 120. This is unscaled time; with another time scale the boosters see a
    // different length.
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s / kStep); ++i) frame();
    }
};

TEST_F(BoosterManagerTest, ALaunchRunsItsConfiguredTimeIsCountedAndAnnouncedOnce) {
    request(BoosterTag::Magnet);
    EXPECT_TRUE(manager.IsBoosterLaunched(BoosterTag::Magnet));
    EXPECT_FALSE(manager.IsBoosterLaunched(BoosterTag::GemRush));
    ASSERT_NE(manager.GetBoosterInfo(BoosterTag::Magnet), nullptr);
    EXPECT_EQ(manager.GetBoosterInfo(BoosterTag::Magnet)->TotalTime(), 30.0f);
    EXPECT_EQ(launched, std::vector<BoosterTag>{BoosterTag::Magnet});
    EXPECT_EQ(stored.GetBoosterLaunchCounter(BoosterTag::Magnet), 1);
    EXPECT_EQ(listChanges, 1);
    // 119 frames bring the clock to 29.75. The next one makes it exactly 30, and the booster is
    // gone in that same frame: reaching the total is enough, it need not be passed.
    seconds(29.75f);
    EXPECT_TRUE(manager.IsBoosterLaunched(BoosterTag::Magnet));
    frame();
    EXPECT_FALSE(manager.IsBoosterLaunched(BoosterTag::Magnet));
    EXPECT_EQ(manager.GetBoosterInfo(BoosterTag::Magnet), nullptr);
    EXPECT_EQ(listChanges, 2);
}

TEST_F(BoosterManagerTest, ASecondRequestForARunningKindRestartsItsClockOnly) {
    request(BoosterTag::Magnet);
    seconds(20);
    // Exact comparison works here because 80 steps of 0.25 add up to 20 without rounding.
    EXPECT_EQ(manager.GetBoosterInfo(BoosterTag::Magnet)->CurrentTime(), 20.0f);
    request(BoosterTag::Magnet);
    EXPECT_EQ(manager.GetBoosterInfo(BoosterTag::Magnet)->CurrentTime(), 0.0f);
    EXPECT_EQ(manager.GetBoosterInfo(BoosterTag::Magnet)->TotalTime(), 30.0f);
    seconds(29.75f);
    EXPECT_TRUE(manager.IsBoosterLaunched(BoosterTag::Magnet));   // 49.75 s after the first request
    frame();
    EXPECT_FALSE(manager.IsBoosterLaunched(BoosterTag::Magnet));
    // The restart fires no launch signal, adds nothing to the counter and does not touch the list.
    // The two list changes are the first launch and the final end.
    EXPECT_EQ(launched.size(), 1u);
    EXPECT_EQ(stored.GetBoosterLaunchCounter(BoosterTag::Magnet), 1);
    EXPECT_EQ(listChanges, 2);
}

TEST_F(BoosterManagerTest, BoostersOfDifferentKindsRunSideBySideAndEachEndingFrameRaisesTheEventOnce) {
    request(BoosterTag::Backpack);
    request(BoosterTag::SuperShovel);
    EXPECT_EQ(listChanges, 2);
    // No frame runs between the two requests, so both clocks start together and 79 frames put both
    // at 19.75.
    seconds(19.75f);
    EXPECT_EQ(listChanges, 2);
    frame();   // the backpack's 20 s are up
    EXPECT_FALSE(manager.IsBoosterLaunched(BoosterTag::Backpack));
    EXPECT_TRUE(manager.IsBoosterLaunched(BoosterTag::SuperShovel));
    EXPECT_EQ(listChanges, 3);
    // 20 s have already run, so these ten bring the shovel to its 30.
    seconds(10);
    EXPECT_FALSE(manager.IsBoosterLaunched(BoosterTag::SuperShovel));
    EXPECT_EQ(listChanges, 4);

    // Two that end in the same frame leave the list together: one event.
    request(BoosterTag::Magnet);
    request(BoosterTag::SuperShovel);
    // The two launches raised events five and six; the shared ending adds only the seventh.
    seconds(30);
    EXPECT_EQ(listChanges, 7);
    EXPECT_EQ(stored.GetBoosterLaunchCounter(BoosterTag::SuperShovel), 2);
}

TEST_F(BoosterManagerTest, TheClockFollowsTheScaledFrameTime) {
    request(BoosterTag::GemRush);
    engine.SetTimeScale(0.5f);
    // At half scale a frame adds 0.125 s. These 39 frames give 4.875 s, and the fortieth reaches
    // the configured 5.
    seconds(9.75f);
    EXPECT_TRUE(manager.IsBoosterLaunched(BoosterTag::GemRush));
    frame();
    EXPECT_FALSE(manager.IsBoosterLaunched(BoosterTag::GemRush));
}

TEST_F(BoosterManagerTest, AKindWithoutAConfigIsRefusedWithoutLaunchingCountingOrFiring) {
    // Must exist before the request, since it has to catch the line logged while the request is
    // handled.
    platform::LogCapture log;
    request(BoosterTag::EpicShovel);
    EXPECT_TRUE(log.Contains("ERROR#bm7noconfig; booster = 21"));
    EXPECT_FALSE(manager.IsBoosterLaunched(BoosterTag::EpicShovel));
    EXPECT_EQ(manager.GetBoosterInfo(BoosterTag::EpicShovel), nullptr);
    EXPECT_TRUE(launched.empty());
    EXPECT_EQ(listChanges, 0);
    EXPECT_EQ(stored.GetBoosterLaunchCounter(BoosterTag::EpicShovel), 0);
}

// Asks for three kinds against a store with no launches recorded.
TEST(BoosterAccessManager, EveryKindIsFree) {
    StorageData::StoredBoosterData stored;
    BoosterAccessManager access(stored);
    for (BoosterTag tag : {BoosterTag::Magnet, BoosterTag::SuperShovel, BoosterTag::GemRush})
        EXPECT_EQ(access.GetBoosterAccess(tag), BoosterAccessManager::AccessType::ForFree);
}

}  // namespace
