// The next-island question and the scene service that turns window requests into windows.
#include "game/signals/project_signals.h"
#include "game/ui/ui_window_next_island_question.h"
#include "window_scene.h"

#include <gtest/gtest.h>

using namespace Ostrivale::Game;
using namespace Ostrivale::Game::UI;
using ov_test::WindowScene;

namespace {

// Window events and load requests go into a single list, so a test can check which came first and
// not only how many there were.
struct NextIslandScene : WindowScene {
    platform::SignalBus bus;
    std::vector<std::string> order;   // window events and load requests as they happen

    NextIslandScene() {
        bus.DeclareSignal<Signals::SignalRequestToLoadNextIsland>();
        connections += bus.Subscribe<Signals::SignalRequestToLoadNextIsland>([this] { order.push_back("load"); });
        connections += manager->OnLastWindowClosed().Subscribe([this] { order.push_back("last"); });
    }
    UiWindowNextIslandQuestion* ask(std::any data) {
        return static_cast<UiWindowNextIslandQuestion*>(manager->PushWindow(WindowId::FinishPointMessage, std::move(data)));
    }
    // Finds a button by its name under Panel. The result is dereferenced, so the name must exist
    // in the window.
    platform::SceneObject& button(UiWindowNextIslandQuestion& w, const char* name) { return *w.Object().FindChild(std::string("Panel/") + name); }
};

}  // namespace

TEST(UiWindowNextIslandQuestion, YesClosesTheWindowThenAsksOnceForTheNextIsland) {
    NextIslandScene s;
    UiWindowNextIslandQuestion* window = s.ask(UiWindowNextIslandQuestion::Data{&s.bus});
    ASSERT_TRUE(s.tap(s.button(*window, "YesButton")));
    // The window closes first and the request follows, so the load starts with the queue already
    // empty. An exact list also rules out a second request.
    EXPECT_EQ(s.order, (std::vector<std::string>{"last", "load"}));
    EXPECT_TRUE(s.manager->QueuedWindows().empty());
}

TEST(UiWindowNextIslandQuestion, NoOnlyClosesAndTheNextRequestAsksAgain) {
    NextIslandScene s;
    UiWindowNextIslandQuestion* window = s.ask(UiWindowNextIslandQuestion::Data{&s.bus});
    ASSERT_TRUE(s.tap(s.button(*window, "NoButton")));
    // No load entry may appear: refusing must leave the island alone.
    EXPECT_EQ(s.order, std::vector<std::string>{"last"});
    // Gives the closed window a frame to go away before the question is asked anew.
    s.frames(1);
    UiWindowNextIslandQuestion* again = s.ask(UiWindowNextIslandQuestion::Data{&s.bus});
    EXPECT_TRUE(again->IsShown());
    EXPECT_EQ(s.shown, 2);
}

// A window that could not be closed would keep the queue and the joystick blocked for good.
TEST(UiWindowNextIslandQuestion, AWrongRecordIsReportedAndNoStillCloses) {
    NextIslandScene s;
    platform::LogCapture log;
    UiWindowNextIslandQuestion* window = s.ask(std::string("not the record"));
    EXPECT_EQ(log.Count("ERROR#fds90dfsdds"), 1);
    EXPECT_TRUE(window->IsShown());
    // The tap itself succeeds, because its result tells that the press reached the button and not
    // that anything listened. The check after it shows that yes had no effect.
    ASSERT_TRUE(s.tap(s.button(*window, "YesButton")));
    EXPECT_TRUE(window->IsShown());   // yes is not wired
    ASSERT_TRUE(s.tap(s.button(*window, "NoButton")));
    EXPECT_EQ(s.order, std::vector<std::string>{"last"});
}
