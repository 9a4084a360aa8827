// The window queue: one window shown at a time, its events, the blackout and the queue's
// end with the scene that filled it.
#include "window_scene.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Ostrivale::Game::UI;
using ov_test::ProbeWindow;
using ov_test::WindowScene;

// Pushing makes the window object at once, but showing it depends on its turn: the first push is
// filled and shown inside the call, while the second stays inactive with its data held back.
// Closing the shown window brings up the next one inside Close, so the checks on the second window
// need no frame between.
TEST(WindowManager, ShowsOneQueuedWindowAtATimeAndReportsTheLastClose) {
    WindowScene s;
    ProbeWindow* first = s.push(1);
    ProbeWindow* second = s.push(2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(first->IsShown());
    EXPECT_EQ(first->filledWith, std::vector<int>{1});
    EXPECT_TRUE(first->wasActiveWhileFilling);
    EXPECT_FALSE(first->wasShownWhileFilling);   // shown only after it filled itself
    EXPECT_FALSE(second->IsShown());
    EXPECT_FALSE(second->Object().ActiveSelf());
    EXPECT_TRUE(second->filledWith.empty());
    EXPECT_EQ(s.shown, 1);

    // A weak handle is taken because the closed window dies at the end of the frame; the raw
    // pointer must not be used after that.
    platform::Weak<ProbeWindow> firstHandle(first);
    first->Close();
    EXPECT_TRUE(second->IsShown());
    EXPECT_EQ(second->filledWith, std::vector<int>{2});
    EXPECT_EQ(s.events, (std::vector<std::string>{"shown", "shown"}));   // nothing in between
    s.frames(1);
    EXPECT_TRUE(firstHandle.Expired());   // destroyed at the end of its frame

    second->Close();
    EXPECT_EQ(s.events, (std::vector<std::string>{"shown", "shown", "last"}));
    EXPECT_TRUE(s.manager->QueuedWindows().empty());
    s.frames(8);   // 0.4 s: the blackout has faded out
    EXPECT_EQ(s.blackout(), 0.0f);
    EXPECT_FALSE(s.blackoutObject().ActiveSelf());
}

TEST(WindowManager, AWindowIgnoresASecondShowAndACloseWhileHidden) {
    WindowScene s;
    ProbeWindow* first = s.push(1);
    ProbeWindow* second = s.push(2);
    // A queued window takes neither call: Close leaves it in the queue, and Show on the window
    // already up must not fill it again, or filledWith would read 1, 9.
    second->Close();   // queued, not shown
    first->Show(std::any{9});
    EXPECT_EQ(first->filledWith, std::vector<int>{1});
    EXPECT_EQ(s.shown, 1);
    EXPECT_EQ(s.lastClosed, 0);
    EXPECT_EQ(s.manager->QueuedWindows(), (std::vector<WindowBase*>{first, second}));
}

TEST(WindowManager, AnIdWithoutTemplateIsRefusedAndChangesNothing) {
    WindowScene s;
    platform::LogCapture log;
    EXPECT_EQ(s.manager->PushWindow(WindowId::Unknown, {}), nullptr);
    EXPECT_EQ(log.Count("ERROR#fdss98008sdfljk"), 1);
    EXPECT_TRUE(s.manager->QueuedWindows().empty());
    // Both counters start at zero and just count up, so a zero sum means neither event was raised.
    EXPECT_EQ(s.shown + s.lastClosed, 0);
    s.frames(3);
    EXPECT_FALSE(s.blackoutObject().ActiveSelf());
}

TEST(WindowManager, ASecondTemplateForAnIdIsRefusedAndTheFirstStays) {
    WindowScene s;
    platform::LogCapture log;
    // A live window serves as the rival template, so the test can tell whether the refused call
    // touched it.
    WindowBase* nextIsland = s.manager->PushWindow(WindowId::FinishPointMessage, {});
    ASSERT_NE(nextIsland, nullptr);
    s.manager->AddWindowTemplate(WindowId::FinishPointMessage, *nextIsland);
    EXPECT_EQ(log.Count("ERROR#fsd9090df99ffk333"), 1);
    // Templates are kept inactive, so a window that is still active shows that the refusal came
    // before any hiding.
    EXPECT_TRUE(nextIsland->Object().ActiveSelf());   // not taken as a template
    // The new push waits behind the open window, yet its object is returned at once, and its name
    // shows which template made it.
    EXPECT_EQ(s.manager->PushWindow(WindowId::FinishPointMessage, {})->TemplateName(), "UiWindowNextIslandQuestion");
}

TEST(WindowManager, TemplatesStayHiddenAndInstancesGoUnderTheTemplatesParent) {
    WindowScene s;
    platform::SceneObject& templates = *s.manager->Object().FindChild("Windows");
    // The loop has to run before the push below, since instances go under this same parent and an
    // active one would fail the check.
    for (const auto& child : templates.Children()) EXPECT_FALSE(child->ActiveSelf()) << child->Name();
    WindowBase* window = s.manager->PushWindow(WindowId::FinishPointMessage, {});
    EXPECT_EQ(window->Object().Parent(), &templates);
    EXPECT_TRUE(window->Object().ActiveSelf());
    EXPECT_FALSE(templates.FindChild("UiWindowNextIslandQuestion")->ActiveSelf());
}

TEST(WindowBlackout, FadesInAndOutOverAFixedTimeFromWhereverItIs) {
    WindowScene s;
    ProbeWindow* window = s.push(1);
    EXPECT_TRUE(s.blackoutObject().ActiveSelf());
    // The object is switched on in the push itself, while alpha starts to rise with the next
    // frame.
    EXPECT_EQ(s.blackout(), 0.0f);
    s.frames(3);   // 0.15 s of 0.3: half way in
    EXPECT_NEAR(s.blackout(), 0.5f, 1e-5f);
    // Duration is fixed and speed is not: 0.5 is spread over six frames of 0.05 s, so three frames
    // leave 0.25 and five leave 0.5 x (1 - 0.25 / 0.3) = 0.0833.
    window->Close();   // the fade-out starts from 0.5 and takes the full 0.3 s
    s.frames(3);
    EXPECT_NEAR(s.blackout(), 0.25f, 1e-5f);
    EXPECT_TRUE(s.blackoutObject().ActiveSelf());
    s.frames(2);
    EXPECT_NEAR(s.blackout(), 0.0833333f, 1e-5f);
    s.frames(1);   // 0.3 s reached
    EXPECT_EQ(s.blackout(), 0.0f);
    EXPECT_FALSE(s.blackoutObject().ActiveSelf());
    s.push(2);
    // Seven frames make 0.35 s, one frame past the 0.3 s fade, so alpha must stop at exactly 1.
    s.frames(7);
    EXPECT_EQ(s.blackout(), 1.0f);
}

TEST(WindowManager, LeavingTheSceneDestroysTheQueueAndReportsTheLastCloseOnce) {
    WindowScene s;
    s.t.Engine().RegisterScene("Other", [](platform::Scene&) {});
    // Loading the other scene destroys both windows, so they are watched through weak handles, not
    // raw pointers.
    platform::Weak<ProbeWindow> first(s.push(1));
    platform::Weak<ProbeWindow> second(s.push(2));
    s.t.Engine().LoadScene("Other");
    s.frames(1);
    EXPECT_TRUE(first.Expired());
    EXPECT_TRUE(second.Expired());
    // Two windows were waiting, but the end of the whole queue is reported once and not per
    // window.
    EXPECT_EQ(s.lastClosed, 1);
    EXPECT_TRUE(s.manager->QueuedWindows().empty());
    s.t.Engine().LoadScene("Other");   // an empty queue raises nothing
    s.frames(1);
    EXPECT_EQ(s.lastClosed, 1);
    ProbeWindow* next = s.push(3);   // the manager itself lives on
    EXPECT_TRUE(next->IsShown());
}
