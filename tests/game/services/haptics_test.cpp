// Haptic signals become exactly one pattern each, with the manager's options, on the sink
// the game was given.
#include "game/services/haptic_manager.h"
#include "game/signals/scene_signals.h"

#include "game_harness.h"

#include <gtest/gtest.h>

using namespace Ostrivale::Game::Other;
using platform::HapticPattern;

namespace {

TEST(HapticManager, EachSignalPlaysItsOnePattern) {
    platform::SignalBus bus;
    platform::RecordingHaptics haptics;
    bus.DeclareSignal<SignalHapticFine>();   // declared by another part already
    platform::LogCapture log;
    HapticManager manager(bus, haptics);
    manager.Initialize();
    bus.Fire<SignalHapticLight>();
    bus.Fire<SignalHapticFine>();
    bus.Fire<SignalHapticBad>();
    bus.Fire<SignalHapticLight>();
    EXPECT_EQ(haptics.Patterns(), (std::vector<HapticPattern>{HapticPattern::Selection, HapticPattern::Success,
                                                              HapticPattern::Warning, HapticPattern::Selection}));
    for (const auto& played : haptics.Requests()) {
        EXPECT_FALSE(played.options.fallbackToVibration);
        EXPECT_TRUE(played.options.rumbleGameControllers);
        EXPECT_TRUE(played.options.anyController);
    }
    EXPECT_TRUE(log.Errors().empty());
}

TEST(HapticManager, TheGamesSignalsReachTheSinkItWasGiven) {
    // Only for its save directory: the sink is handed over before the game starts.
    ov_test::GameHarness game;
    platform::RecordingHaptics haptics;
    Ostrivale::Game::GameConfig config;
    config.dataDir = OV_DATA_DIR;
    config.saveDir = game.SaveDir();
    auto app = std::make_unique<Ostrivale::Game::GameApplication>(config);
    ASSERT_TRUE(app->Load());
    app->SetHapticsDevice(haptics);
    app->Start();
    app->Engine().RunFrames(10, 1.0f / 60.0f);
    ASSERT_EQ(app->Engine().ActiveSceneName(), "Game");
    // Fired from the game scene's bus, as the scene's parts do.
    auto& sceneBus = app->Engine().ActiveScene()->Container()->Resolve<platform::SignalBus>();
    sceneBus.Fire<SignalHapticBad>();
    sceneBus.Fire<SignalHapticLight>();
    EXPECT_EQ(haptics.Patterns(), (std::vector<HapticPattern>{HapticPattern::Warning, HapticPattern::Selection}));
    app.reset();
}

}  // namespace
