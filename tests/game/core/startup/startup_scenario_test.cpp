// Start-up driven frame by frame through the real game: scenes, signals and log lines.
#include "game/signals/project_signals.h"
#include "game/startup/game_application.h"
#include "game/startup/loading_screen.h"
#include "game/startup/scene_components.h"
#include "platform/input/input.h"
#include "platform/motion/timers.h"
#include "platform/motion/tweens.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_module.h"
#include "wexmoorly/sdkpack/sdk_pack.h"
#include "wexmoorly/utils/behaviours/text_effector.h"

#include "game_harness.h"

#include <gtest/gtest.h>

using namespace Ostrivale::Game;

namespace {

// Sixty of these steps make one second of game time, so a run of 120 frames covers two seconds.
constexpr float kFrame = 1.0f / 60.0f;

// Members are built from top to bottom and destroyed the other way round. The log capture
// therefore stands before the game exists and still stands while the game is torn down, and the
// connections, declared last, go first.
struct StartupScenario : ::testing::Test {
    platform::LogCapture log;
    ov_test::GameHarness game;
    int sceneReady = 0, beginLoading = 0, quits = 0;
    std::vector<bool> pauses;
    platform::Connections connections;

    // Counts the lifecycle signals from the moment the game has started.
    void start(const std::string& firstScene) {
        // Signals raised inside Start come before the subscriptions below and are not counted,
        // because the bus is taken from the project container only once the game has started.
        // Moving a subscription or a signal across this point changes the counts the tests expect.
        game.Start(firstScene);
        auto& bus = game.Project().Resolve<platform::SignalBus>();
        connections += bus.Subscribe<SignalSceneReady>([this] { ++sceneReady; });
        connections += bus.Subscribe<SignalSceneBeginLoading>([this] { ++beginLoading; });
        connections += bus.Subscribe<SignalApplicationQuit>([this] { ++quits; });
        // Every status is kept in order of arrival, not just counted, so a test can tell pause
        // then resume from the reverse.
        connections += bus.Subscribe<SignalApplicationPause>([this](const SignalApplicationPause& s) { pauses.push_back(s.PauseStatus); });
    }
    // The handlers write to this fixture's counters through `this`, so they are dropped while both
    // the game and the counters still exist.
    void TearDown() override { connections.Clear(); }
    platform::Engine& engine() { return game.Engine(); }
    // Looked up afresh on each call and may be null, which is why the first test asserts on the
    // pointer before using it.
    StartLoad::LoadingScreen* screen() {
        return engine().ProjectContainer()->Resolve<StartLoad::LoadingScreenManager>().Screen();
    }
};

}  // namespace

TEST_F(StartupScenario, FromTheLoadingSceneTheGameLoadsAndReportsReadyOnce) {
    start("");
    EXPECT_EQ(engine().ActiveSceneName(), "Loading");
    ASSERT_NE(screen(), nullptr);
    EXPECT_TRUE(screen()->IsShown());   // StartSetup showed it as the loading scene woke
    engine().RunFrames(120, kFrame);
    EXPECT_EQ(engine().ActiveSceneName(), "Game");
    EXPECT_EQ(sceneReady, 1);
    EXPECT_FALSE(screen()->IsShown());
    // The log is captured from before the game was built, so this count covers start-up as well as
    // the 120 frames: a second load anywhere in the run would make it 2.
    EXPECT_EQ(log.Count("loaded"), 1);
    EXPECT_TRUE(log.Contains("progress: 1"));
    // The streamed text is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(StartupScenario, StartingInTheGameSceneGoesThroughTheLoadingScene) {
    start("Game");
    // Right after the start the requested scene is still the active one; the turn to the loading
    // scene shows only after the first stepped frame.
    EXPECT_EQ(engine().ActiveSceneName(), "Game");
    engine().StepFrame(kFrame);
    EXPECT_EQ(engine().ActiveSceneName(), "Loading");
    engine().RunFrames(60, kFrame);
    EXPECT_EQ(engine().ActiveSceneName(), "Game");
    // Here the signal falls within the stepped frames, after the subscriptions, so it is counted.
    EXPECT_EQ(beginLoading, 1);
}

TEST_F(StartupScenario, ReloadingTheGameSceneKeepsTheScreenHiddenAndReportsReadyAgain) {
    start("");
    engine().RunFrames(60, kFrame);
    // A fatal check, because the 2 expected below proves that the reload reported ready only if
    // start-up had reported exactly once.
    ASSERT_EQ(sceneReady, 1);
    engine().LoadScene("Game");   // the next island
    engine().RunFrames(60, kFrame);
    EXPECT_EQ(sceneReady, 2);
    EXPECT_EQ(beginLoading, 0);   // counted from after start-up: the reload does not begin loading
    EXPECT_FALSE(screen()->IsShown());
}

TEST_F(StartupScenario, PauseAndQuitBecomeSignals) {
    start("");
    engine().RunFrames(60, kFrame);
    engine().GetApplication().SetPaused(true);
    engine().GetApplication().SetPaused(false);
    engine().GetApplication().RequestQuit();
    engine().StepFrame(kFrame);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(quits, 1);
}

namespace {

// A platform whose advertising-identifier unit asks the player first.
class AskingIdfaUnit final : public Wexmoorly::SDKPack::IdfaUnit {
public:
    bool NeedToRequestPermission() const override { return true; }
    // Records the question and gives no answer, which leaves the test to choose the moment of the
    // answer by calling OnStatusChanged.
    void ShowRequestPermissionPopup() override { ++asked; }
    int asked = 0;
};

class AskingSdkPack final : public Wexmoorly::SDKPack::SDKPack {
public:
    // Registered under the base type, so code that asks the pack for an IdfaUnit receives this
    // one.
    AskingSdkPack() { registerSingleUnitAs<Wexmoorly::SDKPack::IdfaUnit>(std::make_unique<AskingIdfaUnit>()); }
    // The downcast holds because the constructor registers an AskingIdfaUnit under that type;
    // registering another unit in its place would break it.
    AskingIdfaUnit& Unit() { return static_cast<AskingIdfaUnit&>(*GetUnit<Wexmoorly::SDKPack::IdfaUnit>()); }
};

}  // namespace

// Built on a bare engine with two small scenes instead of the harness, so that the pack bound in
// the container is the asking one and each build of the game scene can be counted.
TEST(StartSetup, WhenPermissionIsNeededNothingLoadsUntilTheAnswerAndASecondAnswerLoadsNothingMore) {
    platform::Engine engine;
    AskingSdkPack pack;
    int gameBuilds = 0;
    engine.RegisterScene("Game", [&](platform::Scene&) { ++gameBuilds; });
    engine.RegisterScene("Loading", [&](platform::Scene& scene) {
        auto& c = scene.CreateContainer(nullptr);
        c.Bind<platform::SignalBus>();
        c.Bind<Wexmoorly::SDKPack::SDKPack>().FromInstance(pack);
        c.Build();
        // The container is built and the signal declared before StartSetup is added, so both are
        // in place when the component wakes.
        c.Resolve<platform::SignalBus>().DeclareSignal<SignalSceneBeginLoading>();
        scene.CreateObject("StartSetup").AddComponent<StartLoad::StartSetup>();
    });
    engine.StartWithScene("Loading");
    // The question is asked during the start itself, before any frame has been stepped.
    EXPECT_EQ(pack.Unit().asked, 1);
    engine.RunFrames(10, kFrame);
    EXPECT_EQ(gameBuilds, 0);
    // Both answers arrive before the next frame, so the second one comes before any frame has run
    // on the first. The build count of 1 below shows that it does not queue another load.
    pack.Unit().OnStatusChanged();
    pack.Unit().OnStatusChanged();
    engine.RunFrames(10, kFrame);
    EXPECT_EQ(gameBuilds, 1);
    EXPECT_EQ(engine.ActiveSceneName(), "Game");
}

// Addresses are compared, not values: the container must hand out the engine's own module, as a
// second instance would resolve just as well but never be the one the engine runs.
TEST_F(StartupScenario, TheEngineModulesAreServicesOfTheProjectContainer) {
    start("");
    platform::di::Container& project = game.Project();
    EXPECT_EQ(&project.Resolve<platform::Input>(), engine().Module<platform::Input>());
    EXPECT_EQ(&project.Resolve<platform::PhysicsWorld>(), engine().Module<platform::PhysicsWorld>());
    EXPECT_EQ(&project.Resolve<platform::Tweens>(), engine().Module<platform::Tweens>());
    EXPECT_EQ(&project.Resolve<platform::Timers>(), engine().Module<platform::Timers>());
    EXPECT_EQ(&project.Resolve<platform::ui::UiModule>(), engine().Module<platform::ui::UiModule>());
}

TEST_F(StartupScenario, TheLoadingTitleKeepsItsOneBackingAndTheScreenFitsTheSafeArea) {
    start("");
    platform::SceneObject& view = screen()->Object();
    const auto marks = view.GetComponentsInChildren<Wexmoorly::Utils::DoubleTextMark>(true);
    ASSERT_EQ(marks.size(), 1u);   // the one built with the title; no second made at wake
    platform::SceneObject* title = view.FindChild("SafeArea/Title");
    ASSERT_NE(title, nullptr);
    // The backing is the sibling directly before the title, and the next check holds both to the
    // same text.
    EXPECT_EQ(marks[0]->Object().SiblingIndex() + 1, title->SiblingIndex());
    EXPECT_EQ(marks[0]->GetComponent<platform::ui::Text>()->GetText(), title->GetComponent<platform::ui::Text>()->GetText());

    auto* ui = engine().Module<platform::ui::UiModule>();
    ui->SetSafeArea(platform::ui::Rect{{0.0f, 72.0f}, {1280.0f, 648.0f}});   // a notch along the top
    engine().StepFrame(kFrame);
    const auto* content = view.FindChild("SafeArea")->GetComponent<platform::ui::RectTransform>();
    // The safe area covers y 72 to 720, measured down from the top, while anchors run upwards from
    // the bottom. The notch therefore lowers the upper anchor to 648 / 720 = 0.9 and leaves the
    // lower one at 0.
    EXPECT_NEAR(content->AnchorMax().y, 648.0f / 720.0f, 1e-5f);
    EXPECT_NEAR(content->AnchorMin().y, 0.0f, 1e-5f);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}
