/*
 * Drives OVCustomButton with simulated touches and checks both the order of its events and the
 * look its press effects produce. ButtonWorld builds the canvas, puts the button and both effects
 * on one object and writes six events into a single list. Gestures made through the PointerDriver
 * have taken effect once the following Frame has run, so checks come after it. Later tests cover a
 * handler that destroys its own button during a click, and an effect with no button beside it.
 */
#include "platform/ui/pointer_driver.h"
#include "platform/ui/ui_builder.h"
#include "wexmoorly/ui/ov_custom_button.h"
#include "wexmoorly/ui/ov_custom_button_click_effects.h"

#include "ov_test/ui_test_scene.h"

#include <gtest/gtest.h>

#include <functional>

using namespace platform;
using namespace platform::ui;
using ov_test::UiTestScene;
using Wexmoorly::UI::OVCustomButton;
using Wexmoorly::UI::OVCustomButtonColorClickEffect;
using Wexmoorly::UI::OVCustomButtonDownClickEffect;
using Events = std::vector<std::string>;

namespace {

constexpr Color Grey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr Color Red{1.0f, 0.0f, 0.0f, 1.0f};
// The pressed tint is never set in ButtonWorld, which gives the colour effect only its targets, so
// this must match the tint the effect uses by default.
constexpr Color White{1.0f, 1.0f, 1.0f, 1.0f};
// Matches the {0, 10} offset the icon is created with; change both together.
const Vector3 IconHome{0.0f, 10.0f, 0.0f};

// A button over a backdrop, with both press effects and every event journalled.
struct ButtonWorld {
    Events events;   // outlives the scene
    UiTestScene t;
    PointerDriver touch{t.Ui()};
    // Member initialisers run in declaration order, so the canvas has to come before its elements
    // and the object before the image and button added to it.
    SceneObject& canvas = CreateCanvas(t.Scene(), "Canvas");
    SceneObject& backdrop = CreateElement(canvas, "Back", RectSpec::Fill());
    SceneObject& object = CreateElement(canvas, "Button", RectSpec{});
    SceneObject& icon = CreateElement(object, "Icon", RectSpec::At({0.5f, 0.5f}, {0, 10}, {40, 40}));
    Image& image = AddImage(object, "button", Grey);
    OVCustomButton& button = object.AddComponent<OVCustomButton>();
    // Declared last and so destroyed first: the subscriptions end before the button, the scene and
    // the event list they refer to.
    Connections connections;

    ButtonWorld() {
        AddImage(backdrop, "back");
        auto& tint = object.AddComponent<OVCustomButtonColorClickEffect>();
        tint.SetObjectsToColor({&image});
        auto& shift = object.AddComponent<OVCustomButtonDownClickEffect>();
        shift.SetObjectsToShift({&icon});
        shift.SetShift(5.0f);
        journal("downEv", button.OnPointerDownEv);
        journal("upEv", button.OnPointerUpEv);
        journal("clickEv", button.OnPointerClickEv);
        journal("down", button.OnDown);
        journal("up", button.OnUp);
        journal("click", button.OnClick);
        t.Frame();   // the effects start and record the look
    }
    // The parameter pack lets one function take both the plain events and those with data. Only
    // the pointer to the name is captured, so pass a string literal.
    template <typename... A>
    void journal(const char* name, Event<A...>& event) {
        connections += event.Subscribe([this, name](A...) { events.push_back(name); });
    }
    // Pressed, the icon stands at y = 10 - 5 = 5, with x and z unchanged.
    bool looksPressed() const { return image.GetColor() == White && icon.GetTransform().LocalPosition() == IconHome + Vector3{0, -5, 0}; }
    bool looksNormal() const { return image.GetColor() == Grey && icon.GetTransform().LocalPosition() == IconHome; }
};

struct ButtonCase {
    const char* name;
    std::function<void(ButtonWorld&)> act;
    Events events;
    bool pressedLook;
};

}  // namespace

TEST(OVCustomButton, EdgeCases) {
    const Events tap{"downEv", "down", "upEv", "up", "clickEv", "click"};
    const ButtonCase cases[] = {
        {"a tap raises the data event, then the plain one, for down, up and click",
         [](ButtonWorld& w) { w.touch.Tap(w.object); }, tap, false},
        {"a held press shows the pressed look", [](ButtonWorld& w) { w.touch.Press(w.object); }, {"downEv", "down"}, true},
        {"a press dragged off raises down and up, restores the look and does not click",
         [](ButtonWorld& w) { w.touch.DragOff(w.object, Vector2{5, 5}); }, {"downEv", "down", "upEv", "up"}, false},
        {"with ButtonActive off a tap raises nothing",
         [](ButtonWorld& w) {
             w.button.ButtonActive = false;
             w.touch.Tap(w.object);
         },
         {}, false},
        {"with ButtonActive off a held press leaves the look alone",
         [](ButtonWorld& w) {
             w.button.ButtonActive = false;
             w.touch.Press(w.object);
         },
         {}, false},
        {"a look changed by other code is put back on release",
         [](ButtonWorld& w) {
             // The normal look was recorded in the constructor's frame, so neither this red nor
             // the moved icon becomes the look to return to. After the tap the image is grey and
             // the icon is back at IconHome.
             w.image.SetColor(Red);
             w.icon.GetTransform().SetLocalPosition(Vector3{7, 7, 0});
             w.touch.Tap(w.object);
         },
         tap, false},
        {"repeated presses do not accumulate the shift",
         [](ButtonWorld& w) {
             w.touch.Tap(w.object);
             // The second press must start from the restored position: y ends at 5, where a shift
             // that built up would give 0.
             w.touch.Press(w.object);
         },
         {"downEv", "down", "upEv", "up", "clickEv", "click", "downEv", "down"}, true},
        {"a tap beside the button raises nothing", [](ButtonWorld& w) { w.touch.Tap(Vector2{5, 5}); }, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world per case keeps journals, colours and ButtonActive from leaking into the next
        // one.
        ButtonWorld w;
        c.act(w);
        w.t.Frame();
        EXPECT_EQ(w.events, c.events);
        EXPECT_TRUE(c.pressedLook ? w.looksPressed() : w.looksNormal());
    }
}

TEST(OVCustomButton, AClickHandlerMayCloseAndDestroyItsWindow) {
    ButtonWorld w;
    SceneObject& window = CreateElement(w.canvas, "Window", RectSpec::Fill(200));
    AddImage(window, "window");
    SceneObject& closeObject = CreateElement(window, "Close");
    AddImage(closeObject, "close");
    auto& close = closeObject.AddComponent<OVCustomButton>();
    Events calls;
    Connection late;
    Connection removedWhileRaising;
    Connections keep;
    keep += close.OnClick.Subscribe([&] {
        calls.push_back("close");
        // The object whose event is being raised is switched off and marked for destruction here,
        // yet the raise carries on to "after close", because Destroy takes effect only at the end
        // of the frame.
        window.SetActive(false);
        w.t.Engine().Destroy(window);
        // Subscribing while raising: first called on the next raise.
        late = close.OnClick.Subscribe([&] { calls.push_back("late"); });
        removedWhileRaising.Disconnect();
    });
    keep += close.OnClick.Subscribe([&] { calls.push_back("after close"); });
    // Subscribed after the closing handler, which disconnects it before its turn comes; a handler
    // removed during a raise is skipped even though it was there at the start.
    removedWhileRaising = close.OnClick.Subscribe([&] { calls.push_back("removed"); });
    Weak<SceneObject> alive(&window);
    w.touch.Tap(closeObject);
    w.t.Frame();
    EXPECT_EQ(calls, (Events{"close", "after close"}));
    EXPECT_FALSE(alive) << "destroyed at the end of the frame";
    w.touch.Tap(w.object);   // what the window covered takes taps again
    w.t.Frame();
    // These six entries come from the second tap alone, so the tap on Close did not reach the
    // button underneath.
    EXPECT_EQ(w.events, (Events{"downEv", "down", "upEv", "up", "clickEv", "click"}));
}

TEST(OVCustomButton, AnEffectWithoutAButtonReportsIt) {
    UiTestScene t;
    SceneObject& canvas = CreateCanvas(t.Scene(), "Canvas");
    SceneObject& lone = CreateElement(canvas, "Lone");
    lone.AddComponent<OVCustomButtonColorClickEffect>();
    // Opened before the frame in which the effect starts, since that is when the absence of a
    // button is reported.
    LogCapture log;
    t.Frame();
    EXPECT_TRUE(log.Contains("ERROR#OVCustomButton"));
}
