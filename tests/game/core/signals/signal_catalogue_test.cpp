/*
 * Checks the signals as senders and subscribers rely on them: the argument order, which bus
 * declares what, and how a scene bus works with the project bus it is built over. Fires made on
 * the scene bus reach project subscribers, and a scene's subscriptions end with its bus.
 */
#include "game/signals/project_signals.h"
#include "game/signals/scene_signals.h"
#include "game/signals/signal_declarations.h"
#include "platform/signals/signal_bus.h"

#include <gtest/gtest.h>

using namespace Ostrivale::Game;

// Both arguments are plain numbers, so a swapped order would still compile.
TEST(SignalCatalogue, CollectedGemsTakesLevelFirst) {
    const Signals::SignalCollectedGems signal(2, 5);
    EXPECT_EQ(signal.Level, 2);
    EXPECT_EQ(signal.Amount, 5);
}

TEST(SignalCatalogue, ProjectSignalFiredThroughTheSceneBusReachesProjectSubscribers) {
    platform::SignalBus project;
    DeclareProjectSignals(project);
    platform::SignalBus scene(&project);
    DeclareSceneSignals(scene);
    int ready = 0;
    platform::Connection c = project.Subscribe<SignalSceneReady>([&] { ++ready; });
    scene.Fire<SignalSceneReady>();
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(scene.IsDeclared<Signals::SignalTryDigging>());
    EXPECT_FALSE(project.IsDeclared<Signals::SignalTryDigging>());
}

// Nothing subscribes here, so an empty error log is the evidence that each signal was declared
// before it was fired.
TEST(SignalCatalogue, SignalsNobodyFiresAreDeclaredAndSafeToFire) {
    platform::LogCapture log;
    platform::SignalBus project;
    DeclareProjectSignals(project);
    project.Fire(Signals::SignalUpgraded(UpgradeType::Detector));
    project.Fire(Missions::CollectGemsMissionSignal(3));
    project.TryFire(Missions::GeneralCurrencyCollectMissionSignal(1.5));
    EXPECT_TRUE(log.Errors().empty());
}

TEST(SignalCatalogue, AfterASceneReloadOnlyTheNewSceneHearsStorageRequests) {
    platform::SignalBus project;
    DeclareProjectSignals(project);
    int oldScene = 0, newScene = 0;
    {
        // The inner scope destroys the first scene's bus before the fire, as a reload would. A
        // subscription that outlived it would raise oldScene to 1.
        platform::SignalBus scene(&project);
        scene.SubscribeId<SignalNeedToStorageData>([&] { ++oldScene; });
    }
    platform::SignalBus scene(&project);
    scene.SubscribeId<SignalNeedToStorageData>([&] { ++newScene; });
    project.Fire<SignalNeedToStorageData>();
    EXPECT_EQ(oldScene, 0);
    EXPECT_EQ(newScene, 1);
}

// The request carries its own reply path: SetMaterial runs the callback given at construction,
// which fills answered.
TEST(SignalCatalogue, GroundMaterialRequestIsAnsweredThroughItsCallback) {
    platform::MaterialPtr answered;
    Signals::SignalRequestToSetGroundMaterial request({1, 0, 2}, [&](const platform::MaterialPtr& m) { answered = m; });
    request.SetMaterial(std::make_shared<platform::Material>("Ground", "ground"));
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->Name(), "Ground");
    EXPECT_EQ(request.WorldPosition.z, 2.0f);
}
