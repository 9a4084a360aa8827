/*
 * Checks the two ways SimplePointerHandler reports presses: code events, which work without
 * initialisation, and wired listeners, which are reached only after Initialize has run, on wake or
 * by the owner's call. HandlerScene wires the listeners while the object is inactive and then
 * activates it. All callbacks write to one list, so their order is checked as well as their
 * number.
 */
#include "platform/ui/pointer_driver.h"
#include "platform/ui/ui_builder.h"
#include "wexmoorly/ui/simple_pointer_handler.h"

#include "ov_test/ui_test_scene.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::ui;
using ov_test::UiTestScene;
using Wexmoorly::UI::SimplePointerHandler;
using Calls = std::vector<std::string>;

namespace {

struct HandlerScene {
    // Declared before the scene so that it is destroyed after it; the wired listeners write here
    // through the captured this.
    Calls calls;
    UiTestScene t;
    PointerDriver touch{t.Ui()};
    SceneObject& canvas = CreateCanvas(t.Scene(), "Canvas");
    SceneObject& object = CreateElement(canvas, "Handler");

    // The handler is added inactive so its wiring is in place before it wakes.
    SimplePointerHandler& add(bool initializeOnWake) {
        object.SetActive(false);
        AddImage(object, "handler");
        auto& h = object.AddComponent<SimplePointerHandler>();
        // Must be set before activation, as waking is the moment this choice takes effect.
        h.SetInitializeOnWake(initializeOnWake);
        h.PointerDownListeners().AddListener([this] { calls.push_back("wired down"); });
        h.PointerUpListeners().AddListener([this] { calls.push_back("wired up"); });
        h.PointerClickListeners().AddListener([this] { calls.push_back("wired click"); });
        object.SetActive(true);
        return h;
    }
};

}  // namespace

TEST(SimplePointerHandler, RaisesThePlainEventFirstThenTheOneWithData) {
    HandlerScene s;
    // Initialisation stays off, so the expected list holds no wired lines, although add has
    // attached those listeners.
    SimplePointerHandler& h = s.add(false);
    Connections c;
    c += h.OnPointerDown.Subscribe([&] { s.calls.push_back("down"); });
    c += h.OnPointerDownWithEventData.Subscribe([&](const PointerEventData&) { s.calls.push_back("down data"); });
    c += h.OnPointerUp.Subscribe([&] { s.calls.push_back("up"); });
    c += h.OnPointerUpWithEventData.Subscribe([&](const PointerEventData&) { s.calls.push_back("up data"); });
    c += h.OnPointerClick.Subscribe([&] { s.calls.push_back("click"); });
    c += h.OnPointerClickWithEventData.Subscribe([&](const PointerEventData&) { s.calls.push_back("click data"); });
    s.touch.Tap(s.object);
    s.t.Frame();
    EXPECT_EQ(s.calls, (Calls{"down", "down data", "up", "up data", "click", "click data"}));
}

TEST(SimplePointerHandler, WiredListenersAreReachedOnceInitialized) {
    struct Case {
        const char* name;
        bool initializeOnWake;
        int ownerInitializeCalls;
        Calls calls;
    };
    // Each line appears once, so repeated initialisation must not hook the listeners up again:
    // waking plus two owner calls still gives three lines for a tap, not nine.
    const Calls wired{"wired down", "wired up", "wired click"};
    const Case cases[] = {
        {"initialised on wake", true, 0, wired},
        {"initialised on wake and again by the owner", true, 2, wired},
        {"not initialised", false, 0, {}},
        {"initialised twice by the owner", false, 2, wired},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HandlerScene s;
        SimplePointerHandler& h = s.add(c.initializeOnWake);
        // Runs after add has activated the object, so in the second case the handler is already
        // initialised when the owner calls.
        for (int i = 0; i < c.ownerInitializeCalls; ++i) h.Initialize();
        // Either route is enough; the flag stays false only in the case with neither.
        EXPECT_EQ(h.IsInitialize(), c.initializeOnWake || c.ownerInitializeCalls > 0);
        s.touch.Tap(s.object);
        s.t.Frame();
        EXPECT_EQ(s.calls, c.calls);
    }
}
