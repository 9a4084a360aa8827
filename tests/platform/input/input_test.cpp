/*
 * Tests keyboard, touch and virtual joystick input. Key and touch events are handed to the Input
 * module as a device would send them, and show in its state only after the next frame is stepped,
 * so those tests alternate between events and frames. The joystick is a scene component that takes
 * pointer calls directly and changes at once, without a frame; its listeners' records show which
 * calls notify and which stay silent.
 */
#include "platform/input/input.h"
#include "platform/input/virtual_joystick.h"
#include "platform/runtime/engine.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

struct InputTest : ::testing::Test {
    Engine engine;
    // Initialised from engine, so it must stay declared after it.
    Input& input = engine.AddModule<Input>();
    void frame() { engine.StepFrame(1.0f / 60.0f); }
};

// Gathers the three answers for a key so that one comparison checks them together; the order is
// down, held, up.
struct KeyState {
    bool down, held, up;
    friend bool operator==(const KeyState&, const KeyState&) = default;
};
KeyState state(const Input& input, Key key) { return {input.GetKeyDown(key), input.GetKey(key), input.GetKeyUp(key)}; }

}  // namespace

TEST_F(InputTest, KeysAreDownHeldAndUpFrameByFrame) {
    input.PressKey(Key::Space);
    EXPECT_EQ(state(input, Key::Space), (KeyState{false, false, false})) << "nothing changes before the frame polls";
    frame();
    EXPECT_EQ(state(input, Key::Space), (KeyState{true, true, false}));
    input.PressKey(Key::Space);   // the device repeats a held key
    frame();
    // The repeated press does not raise down again, because the key was already held.
    EXPECT_EQ(state(input, Key::Space), (KeyState{false, true, false}));
    input.ReleaseKey(Key::Space);
    frame();
    EXPECT_EQ(state(input, Key::Space), (KeyState{false, false, true}));
    frame();
    EXPECT_EQ(state(input, Key::Space), (KeyState{false, false, false}));
}

TEST_F(InputTest, ATapWithinOneFrameIsDownAndUpButNotHeld) {
    input.PressKey(Key::BackQuote);
    input.ReleaseKey(Key::BackQuote);
    frame();
    // Both edges are kept though the key ended the frame released, so a quick tap is not lost.
    EXPECT_EQ(state(input, Key::BackQuote), (KeyState{true, false, true}));
    // None and Count are not real keys, and asking for them simply reads as not held.
    EXPECT_FALSE(input.GetKey(Key::None));
    EXPECT_FALSE(input.GetKey(Key::Count));
}

TEST_F(InputTest, TouchesCountFromBeganToEnded) {
    input.TouchDown(7, Vector2(10.0f, 20.0f));
    frame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
    input.TouchDown(8, Vector2(50.0f, 50.0f));
    input.TouchMove(7, Vector2(15.0f, 20.0f));
    frame();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(input.Touches()[0].position, Vector2(15.0f, 20.0f));
    input.TouchUp(7);
    frame();
    // The lifted touch stays in the list for this one frame, so that its Ended phase can be read;
    // it is gone after the next.
    EXPECT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);
    EXPECT_EQ(input.Touches()[1].phase, TouchPhase::Stationary);
    frame();
    EXPECT_EQ(input.TouchCount(), 1);
}

TEST_F(InputTest, JoystickReportsItsAmountCutToItsRadius) {
    engine.RegisterScene("Main", [](Scene&) {});
    engine.StartWithScene("Main");
    auto& stick = engine.ActiveScene()->CreateObject("joystick").AddComponent<VirtualJoystick>();
    stick.SetRadius(100.0f);
    std::vector<Vector2> heard;
    Connection c = stick.AmountChanged.Subscribe([&](const Vector2& a) { heard.push_back(a); });

    // The press sets the centre from which drags are measured. The amount stays zero, so listeners
    // hear nothing yet.
    stick.PointerDown(Vector2(200.0f, 200.0f));
    // 50 units from the centre over a radius of 100 gives 0.5.
    stick.PointerDrag(Vector2(250.0f, 200.0f));
    EXPECT_EQ(stick.Amount(), Vector2(0.5f, 0.0f));
    // 300 units over the radius of 100 would be 3, so the amount is cut to length 1.
    stick.PointerDrag(Vector2(200.0f, 500.0f));
    EXPECT_EQ(stick.Amount(), Vector2(0.0f, 1.0f));
    stick.PointerUp();
    EXPECT_EQ(stick.Amount(), Vector2(0.0f));
    EXPECT_EQ(heard, (std::vector<Vector2>{{0.5f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.0f}}));
}

TEST_F(InputTest, JoystickResetsSilentlyAndCallsListenersOnRequest) {
    engine.RegisterScene("Main", [](Scene&) {});
    engine.StartWithScene("Main");
    auto& stick = engine.ActiveScene()->CreateObject("joystick").AddComponent<VirtualJoystick>();
    std::vector<Vector2> heard;
    Connection c = stick.AmountChanged.Subscribe([&](const Vector2& a) { heard.push_back(a); });
    stick.SetAmount(Vector2(0.3f, -0.4f));
    stick.Reset();
    EXPECT_EQ(stick.Amount(), Vector2(0.0f));
    EXPECT_FALSE(stick.IsHeld());
    stick.CallListeners(Vector2(0.0f));
    // The single zero entry comes from CallListeners; Reset cleared the amount without notifying.
    EXPECT_EQ(heard, (std::vector<Vector2>{{0.3f, -0.4f}, {0.0f, 0.0f}}));
    EXPECT_EQ(stick.Amount(), Vector2(0.0f));

    stick.PointerDown(Vector2(0.0f));
    stick.PointerDrag(Vector2(50.0f, 0.0f));
    stick.Object().SetActive(false);
    EXPECT_EQ(stick.Amount(), Vector2(0.0f)) << "switched off, it lets go";
    // Deactivating the object ended the hold, so a drag with no new press has no effect.
    stick.PointerDrag(Vector2(80.0f, 0.0f));
    EXPECT_EQ(stick.Amount(), Vector2(0.0f));
}
