/*
 * Drives taps, drags, hovering, scrolling and selection through the event system and checks who
 * hears of them and in what order. PointerDriver only queues reports, and t.Frame() delivers them
 * to recorder components, which write "tag:event" entries into a shared Journal that the test then
 * compares. Most tests use one scene, a full-screen backdrop with a button in its middle, and add
 * covers, canvases or handlers to it. Screen points count from the top-left corner of a 1280 x 720
 * screen, so (5, 5) lies on the backdrop. A test with several steps clears the journal between
 * them, which leaves hover and selection as they were.
 */
#include "platform/ui/canvas_group.h"
#include "platform/ui/pointer_driver.h"
#include "platform/ui/ui_builder.h"
#include "recorders.h"

#include "ov_test/ui_test_scene.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::ui;
using ov_test::UiTestScene;
using uitest::DragRecorder;
using uitest::Journal;
using uitest::PressRecorder;
using uitest::SelectRecorder;
using Entries = std::vector<std::string>;

namespace {

// A full-screen backdrop with a 100 x 100 button in the middle, both recording.
struct ButtonScene {
    Journal journal;   // outlives the scene, whose components write to it
    UiTestScene t;
    // Members are built in the order they are declared, so the scene must come before the driver
    // and the elements that use it.
    PointerDriver touch{t.Ui()};
    SceneObject& canvas = CreateCanvas(t.Scene(), "Canvas");
    SceneObject& back = element(canvas, "Back", RectSpec::Fill(), "back");
    // Created after the backdrop and so a later sibling, which puts the button above it.
    SceneObject& button = element(canvas, "Button", RectSpec{}, "button");

    // Adds a child that can be hit, through its image, and that records what it hears under the
    // given tag. Without a graphic the pointer would pass it by.
    SceneObject& element(SceneObject& parent, const char* name, const RectSpec& place, const char* tag) {
        SceneObject& o = CreateElement(parent, name, place);
        AddImage(o, name);
        o.AddComponent<PressRecorder>(journal, tag);
        return o;
    }
    // Leaves out the enter and exit entries, for tests that are only about who was pressed.
    Entries presses() const { return journal.only({"down", "up", "click"}); }
};

// Gives each test a fresh scene. Tests that need one scene per case build a ButtonScene
// themselves.
struct DispatchFixture : ::testing::Test, ButtonScene {};

}  // namespace

TEST_F(DispatchFixture, ATapGivesDownUpClickInThatOrder) {
    touch.Tap(button);
    t.Frame();
    // A touch hovers only while it is down, so the exit follows the click. The mouse, tested
    // further down, stays over the button after a release.
    EXPECT_EQ(journal.entries, (Entries{"button:enter", "button:down", "button:up", "button:click", "button:exit"}));
}

TEST_F(DispatchFixture, ReportsWaitForTheFramesInputPoint) {
    touch.Tap(button);
    EXPECT_TRUE(journal.entries.empty());
    EXPECT_TRUE(t.Ui().Events().HasQueuedReports());
    t.Frame();
    EXPECT_EQ(presses(), (Entries{"button:down", "button:up", "button:click"}));
}

TEST_F(DispatchFixture, APressDraggedOffGivesDownAndUpButNoClick) {
    // The press belongs to the element it began on: the release happens over the backdrop, yet
    // "up" goes to the button, and the backdrop hears only enter and exit.
    touch.DragOff(button, Vector2{5, 5});
    t.Frame();
    EXPECT_EQ(presses(), (Entries{"button:down", "button:up"}));
    EXPECT_EQ(journal.only({"enter", "exit"}), (Entries{"button:enter", "button:exit", "back:enter", "back:exit"}));
}

TEST_F(DispatchFixture, APressDraggedOffAndBackClicks) {
    touch.Press(button);
    // Neither the button nor its parents handle drags, so leaving the button does not end the
    // press, and a release back on it still clicks.
    touch.MoveTo(Vector2{5, 5});
    touch.MoveTo(button);
    touch.Release();
    t.Frame();
    EXPECT_EQ(presses(), (Entries{"button:down", "button:up", "button:click"}));
}

TEST_F(DispatchFixture, AReleaseOverAnotherElementClicksNeither) {
    touch.Press(Vector2{5, 5});
    // The release lands on the button while the press began on the backdrop. A click needs both on
    // the same element, so neither gets one.
    touch.Release(*touch.ScreenPointOf(button));
    t.Frame();
    EXPECT_EQ(presses(), (Entries{"back:down", "back:up"}));
}

// Each case takes the button out of hit-testing in a different way, and the same tap must then
// reach the backdrop. A fresh scene per case keeps one change from affecting the next.
TEST(Dispatch, WhatTakesNothingLetsTheTapThroughToWhatIsBehind) {
    struct Case {
        const char* name;
        std::function<void(SceneObject&)> change;
    };
    const Case cases[] = {
        {"inactive element", [](SceneObject& b) { b.SetActive(false); }},
        {"pointer-passing canvas group", [](SceneObject& b) { b.AddComponent<CanvasGroup>().SetBlocksRaycasts(false); }},
        {"no raycast target", [](SceneObject& b) { b.GetComponent<Graphic>()->SetRaycastTarget(false); }},
        {"disabled graphic", [](SceneObject& b) { b.GetComponent<Graphic>()->SetEnabled(false); }},
        {"inactive parent", [](SceneObject& b) {
             // The holder fills the canvas and takes the button in, so the button's own active
             // flag stays set and only its parent is switched off.
             SceneObject& holder = CreateElement(*b.Parent(), "Holder", RectSpec::Fill());
             b.SetParent(&holder, false);
             holder.SetActive(false);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ButtonScene s;
        // Worked out before the change, so that the tap goes to the place where the button stood
        // whatever the change does to it.
        const Vector2 centre = *s.touch.ScreenPointOf(s.button);
        c.change(s.button);
        s.touch.Tap(centre);
        s.t.Frame();
        EXPECT_EQ(s.presses(), (Entries{"back:down", "back:up", "back:click"}));
    }
}

TEST_F(DispatchFixture, AnElementWithoutHandlersPassesTheReportToItsParent) {
    // The label fills the button and its text is hit first, but it has no recorder. The report
    // climbs to the button, its nearest ancestor with a handler.
    SceneObject& label = CreateElement(button, "Label", RectSpec::Fill());
    AddText(label, "OK");
    touch.Tap(label);
    t.Frame();
    EXPECT_EQ(presses(), (Entries{"button:down", "button:up", "button:click"}));
}

// RectSpec{} gives each cover the same centred 100 x 100 place as the button, and later siblings
// lie on top, so without Raycast::Ignore any one of them would be hit instead.
TEST_F(DispatchFixture, CoversBuiltToLetPressesThroughLeaveTheTapToWhatIsUnder) {
    // Over the button and on top of it, each as the builder makes it.
    AddImage(CreateElement(canvas, "Picture", RectSpec{}), "picture", {}, Raycast::Ignore);
    AddFilledImage(CreateElement(canvas, "Fill", RectSpec{}), "fill", {}, FillMethod::Horizontal, 1.0f, Raycast::Ignore);
    AddText(CreateElement(canvas, "Caption", RectSpec{}), "OK", 14, TextAnchor::MiddleCenter, Raycast::Ignore);
    touch.Tap(button);
    t.Frame();
    EXPECT_EQ(presses(), (Entries{"button:down", "button:up", "button:click"}));
}

TEST_F(DispatchFixture, TheTopMostElementTakesThePointer) {
    // Added after the button in the same place, so it covers it until the button is moved to the
    // end of the sibling list.
    SceneObject& cover = element(canvas, "Cover", RectSpec{}, "cover");
    touch.Tap(button);
    t.Frame();
    EXPECT_EQ(presses(), (Entries{"cover:down", "cover:up", "cover:click"}));

    journal.clear();
    button.SetAsLastSibling();
    touch.Tap(button);
    t.Frame();
    EXPECT_EQ(presses(), (Entries{"button:down", "button:up", "button:click"}));
    (void)cover;
}

TEST_F(DispatchFixture, AHigherSortingOrderCanvasIsAbove) {
    SceneObject& overlay = CreateCanvas(t.Scene(), "Overlay");
    SceneObject& panel = element(overlay, "Panel", RectSpec::Fill(), "overlay");
    // The panel fills the screen, so the canvas order alone decides who is hit: -1 puts it below
    // the first canvas, and 1 further down puts it above.
    overlay.GetComponent<Canvas>()->SetSortingOrder(-1);
    touch.Tap(button);
    t.Frame();
    EXPECT_EQ(presses(), (Entries{"button:down", "button:up", "button:click"}));

    journal.clear();
    overlay.GetComponent<Canvas>()->SetSortingOrder(1);
    touch.Tap(button);
    t.Frame();
    EXPECT_EQ(presses(), (Entries{"overlay:down", "overlay:up", "overlay:click"}));
    (void)panel;
}

TEST_F(DispatchFixture, TheMouseHoversWithoutPressing) {
    PointerDriver mouse(t.Ui(), EventSystem::MousePointerId);
    mouse.MoveTo(button);
    mouse.MoveTo(Vector2{5, 5});
    t.Frame();
    EXPECT_EQ(journal.entries, (Entries{"button:enter", "button:exit", "back:enter"}));
    EXPECT_EQ(t.Ui().Events().HoveredBy(EventSystem::MousePointerId), &back);
    journal.clear();
    // The mouse was left over the backdrop, and clearing the journal did not change that, so this
    // tap first reports back:exit and then button:enter.
    mouse.Tap(button);   // the mouse stays over the button after its release
    t.Frame();
    EXPECT_EQ(journal.entries, (Entries{"back:exit", "button:enter", "button:down", "button:up", "button:click"}));
}

TEST_F(DispatchFixture, EnteringAChildKeepsTheParentEntered) {
    SceneObject& inner = element(button, "Inner", RectSpec::Fill(20), "inner");
    PointerDriver mouse(t.Ui(), EventSystem::MousePointerId);
    // The button covers x from 590 to 690, and its inner part starts 20 further in, at 610. The x
    // here is 596, in the margin between them.
    mouse.MoveTo(Vector2{641 - 45, 360});   // on the button, outside the inner part
    mouse.MoveTo(inner);
    mouse.MoveTo(Vector2{5, 5});
    t.Frame();
    // Moving onto the child adds an enter without an exit for the button. When the pointer leaves
    // both, the child's exit comes before the parent's.
    EXPECT_EQ(journal.only({"enter", "exit"}),
              (Entries{"button:enter", "inner:enter", "inner:exit", "button:exit", "back:enter"}));
}

TEST_F(DispatchFixture, DoubleTapsCountClicks) {
    // Both taps are queued before one frame, so no time passes between them and they count as a
    // double tap.
    touch.Tap(button);
    touch.Tap(button);
    t.Frame();
    EXPECT_EQ(button.GetComponent<PressRecorder>()->lastClickCount, 2);
    // Half a second is long enough for the count to start again at 1.
    t.Engine().RunSeconds(0.5);
    touch.Tap(button);
    t.Frame();
    EXPECT_EQ(button.GetComponent<PressRecorder>()->lastClickCount, 1);
}

TEST_F(DispatchFixture, AClickHandlerMayDestroyItsOwnWindow) {
    SceneObject& window = CreateElement(canvas, "Window", RectSpec::Fill(100));
    AddImage(window, "window");
    SceneObject& close = element(window, "Close", RectSpec{}, "close");
    // The handler runs while the tap is still being delivered, with the destroyed window as the
    // parent of the clicked element.
    close.GetComponent<PressRecorder>()->onClick = [&] { t.Engine().Destroy(window); };
    // Turns false once the window is gone, which is how the test sees the destruction without
    // touching the object.
    Weak<SceneObject> gone(&window);
    touch.Tap(close);
    t.Frame();
    EXPECT_FALSE(gone);
    // close:exit still arrives after the click, so the recorder has to outlive the Destroy call
    // made inside its own handler.
    EXPECT_EQ(journal.entries, (Entries{"close:enter", "close:down", "close:up", "close:click", "close:exit"}));

    journal.clear();
    // The window had covered the button; now the tap reaches it. The references to the window and
    // its close element must not be used from here on.
    touch.Tap(*touch.ScreenPointOf(button));
    t.Frame();
    EXPECT_EQ(presses(), (Entries{"button:down", "button:up", "button:click"}));
}

TEST_F(DispatchFixture, DragsBeginPastTheThresholdAndDropWhereTheyEnd) {
    // The slider sits in the top-left corner and the target in the bottom-right one, where it
    // covers x from 1080 and y from 620 on. The pointer goes from the first to the second.
    SceneObject& slider = CreateElement(canvas, "Slider", RectSpec::At({0, 1}, {0, 0}, {200, 100}));
    AddImage(slider, "slider");
    slider.AddComponent<DragRecorder>(journal, "slider");
    SceneObject& target = CreateElement(canvas, "Target", RectSpec::At({1, 0}, {0, 0}, {200, 100}));
    AddImage(target, "target");
    target.AddComponent<DragRecorder>(journal, "target");

    touch.Press(Vector2{50, 50});
    touch.MoveTo(Vector2{55, 50});   // within the threshold: no drag yet
    // 40 pixels from the press, past the threshold, so this move gives both "begin" and the first
    // "drag".
    touch.MoveTo(Vector2{90, 50});
    touch.MoveTo(Vector2{1200, 680});
    touch.Release();
    t.Frame();
    // The target hears of the drop before the slider hears that its drag has ended.
    EXPECT_EQ(journal.only({"potential", "begin", "drag", "end", "drop"}),
              (Entries{"slider:potential", "slider:begin", "slider:drag", "slider:drag", "target:drop", "slider:end"}));
}

TEST_F(DispatchFixture, ADragTakenByAListUnderAButtonEndsTheButtonsPress) {
    // The button has no drag handler, so the drag goes to the canvas, its nearest ancestor that
    // has one.
    canvas.AddComponent<DragRecorder>(journal, "list");
    touch.Press(button);
    // 30 pixels start a drag but stay on the button, which reaches 50 from its centre. The missing
    // click therefore comes from the drag and not from leaving the button.
    touch.MoveTo(*touch.ScreenPointOf(button) + Vector2{0, 30});
    touch.Release();
    t.Frame();
    EXPECT_EQ(presses(), (Entries{"button:down", "button:up"}));
    EXPECT_EQ(journal.only({"begin", "end"}), (Entries{"list:begin", "list:end"}));
}

TEST_F(DispatchFixture, ScrollGoesToTheNearestScrollHandler) {
    auto& list = canvas.AddComponent<DragRecorder>(journal, "list");
    t.Ui().Events().QueueScroll(*touch.ScreenPointOf(button), Vector2{0, -3});
    t.Frame();
    EXPECT_EQ(journal.only({"scroll"}), (Entries{"list:scroll"}));
    EXPECT_EQ(list.lastScroll, (Vector2{0, -3}));
}

TEST_F(DispatchFixture, SelectionReportsGoToTheSelectedElement) {
    EventSystem& events = t.Ui().Events();
    button.AddComponent<SelectRecorder>(journal, "button");
    back.AddComponent<SelectRecorder>(journal, "back");
    // SetSelected reports at once, while the queued move, submit and cancel wait for the frame.
    // That is why button:select comes first, and why the change after the frame needs no further
    // frame to show up.
    events.SetSelected(&button);
    // The horizontal part is the larger one, so the direction is read as Left and the small upward
    // part is dropped.
    events.QueueMove(Vector2{-1, 0.2f});
    events.QueueSubmit();
    events.QueueCancel();
    t.Frame();
    events.SetSelected(&back);
    EXPECT_EQ(journal.entries,
              (Entries{"button:select", "button:move", "button:submit", "button:cancel", "button:update", "button:deselect", "back:select"}));
    EXPECT_EQ(button.GetComponent<SelectRecorder>()->lastMove, MoveDirection::Left);

    journal.clear();
    // The button could be selected too, but pressing it only clears the selection and does not
    // move it there.
    touch.Tap(button);   // pressing something that is not the selection clears it
    t.Frame();
    EXPECT_EQ(events.CurrentSelected(), nullptr);
    EXPECT_EQ(journal.only({"deselect"}), (Entries{"back:deselect"}));
}

TEST(DispatchWorld, AWorldSpaceButtonIsHitThroughItsCamera) {
    Journal journal;
    UiTestScene t;
    PointerDriver touch(t.Ui());
    SceneObject& eye = t.Scene().CreateObject("Camera");
    eye.GetTransform().SetPosition(Vector3{0, 0, -10});
    Camera& camera = eye.AddComponent<Camera>();

    SceneObject& world = CreateCanvas(t.Scene(), "Treasure", RenderMode::WorldSpace);
    world.GetTransform().SetPosition(Vector3{2, 1, 0});
    // A scale of 0.01 turns the 100 x 100 canvas into one world unit square in front of the
    // camera, which stands 10 units back.
    world.GetTransform().SetLocalScale(Vector3{0.01f});
    world.GetComponent<RectTransform>()->SetSizeDelta(Vector2{100, 100});
    SceneObject& pick = CreateElement(world, "PickUp", RectSpec::Fill());
    AddImage(pick, "pick");
    pick.AddComponent<PressRecorder>(journal, "pick");

    LogCapture log;
    // Without a camera the driver cannot work out a screen point, so nothing is queued. The second
    // tap therefore uses a point projected by hand, to show that hit-testing skips the canvas as
    // well.
    EXPECT_FALSE(touch.Tap(pick)) << "no camera: no screen point";
    EXPECT_TRUE(log.Contains("has no camera"));
    const Vector3 projected = camera.WorldToScreenPoint(Vector3{2, 1, 0}, t.Ui().ScreenSize());
    touch.Tap(Vector2{projected.x, projected.y});
    t.Frame();
    EXPECT_TRUE(journal.entries.empty()) << "a world canvas without a camera is not hit";

    world.GetComponent<Canvas>()->SetWorldCamera(&camera);
    ASSERT_TRUE(touch.Tap(pick));
    EXPECT_NEAR(touch.Position().x, projected.x, 1e-3f);
    // Lands beside the canvas and must add nothing, so the journal holds exactly one press and
    // click.
    touch.Tap(Vector2{5, 5});   // far off the bar
    t.Frame();
    EXPECT_EQ(journal.only({"down", "up", "click"}), (Entries{"pick:down", "pick:up", "pick:click"}));
    const PointerEventData* data = t.Ui().Events().Pointer(0);
    ASSERT_NE(data, nullptr);

    // A screen-space element over the same point is above every world-space canvas.
    journal.clear();
    SceneObject& hud = CreateCanvas(t.Scene(), "HUD");
    SceneObject& cover = CreateElement(hud, "Cover", RectSpec::Fill());
    AddImage(cover, "cover");
    cover.AddComponent<PressRecorder>(journal, "cover");
    touch.Tap(pick);
    t.Frame();
    EXPECT_EQ(journal.only({"click"}), (Entries{"cover:click"}));
}

TEST(DispatchWorld, TheRaycastReportsWhereInTheWorldTheHitIs) {
    UiTestScene t;
    SceneObject& eye = t.Scene().CreateObject("Camera");
    eye.GetTransform().SetPosition(Vector3{0, 0, -10});
    Camera& camera = eye.AddComponent<Camera>();
    SceneObject& world = CreateCanvas(t.Scene(), "Bar", RenderMode::WorldSpace);
    world.GetTransform().SetLocalScale(Vector3{0.01f});
    world.GetComponent<Canvas>()->SetWorldCamera(&camera);
    AddImage(world, "bar");
    // The centre of the screen looks straight along the camera's axis, so the hit must lie at the
    // world origin.
    const RaycastResult hit = t.Ui().Raycast(Vector2{640, 360});
    EXPECT_EQ(hit.Object(), &world);
    EXPECT_TRUE(hit.worldSpace);
    // The distance counts from the near clip plane, not from the camera's own position 10 units
    // away.
    EXPECT_NEAR(hit.distance, 10.0f - camera.NearClipPlane(), 1e-3f);
    EXPECT_NEAR(glm::length(hit.worldPosition), 0.0f, 1e-3f);
    EXPECT_FALSE(t.Ui().Raycast(Vector2{100, 100}).IsValid());
}
