// The window system's events, pushed into SDL's queue, reach the application, the input
// model, the on-screen joystick and the interface.
#include "ov_test/module_container.h"
#include "platform/input/input.h"
#include "platform/input/virtual_joystick.h"
#include "platform/render/display.h"
#include "platform/render/render_module.h"
#include "platform/runtime/engine.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_module.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace platform::render {
namespace {

struct ClickCounter : Component, ui::IPointerClickHandler {
    int clicks = 0;
    void OnPointerClick(ui::PointerEventData&) override { ++clicks; }
};

// Runs a whole engine on an off-screen window, with a joystick and one button in the scene. Tests
// push raw SDL events and run frames, then look at what the application, the input model, the
// stick or the button made of them.
class DeviceEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto display = Display::Open({.title = "events", .width = 320, .height = 180, .offscreen = true});
        // A fatal failure in SetUp keeps the test body from running, so the tests use the pointers
        // below without checking them.
        ASSERT_NE(display, nullptr);
        engine.AddModule<ui::UiModule>(engine);
        input = &engine.AddModule<Input>();
        engine.AddModule<RenderModule>(engine, std::move(display));
        engine.SetProjectContainer(ov_test::ModuleContainer<ui::UiModule>(engine));
        engine.RegisterScene("Events", [this](Scene& scene) {
            stick = &scene.CreateObject("Joystick").AddComponent<VirtualJoystick>();
            SceneObject& canvas = ui::CreateCanvas(scene, "Hud");
            // In the 320 x 180 window, 40 pixels in from the top-right corner is (280, 40), the
            // point the click test presses.
            SceneObject& button = ui::CreateElement(canvas, "Button", ui::RectSpec::At({1.0f, 1.0f}, {-40.0f, -40.0f}, {60.0f, 60.0f}));
            ui::AddImage(button, "panel");
            clicks = &button.AddComponent<ClickCounter>();
        });
        engine.StartWithScene("Events");
        // Opening a window can queue events of its own, such as a focus change. They are dropped
        // so that a test sees what it pushed itself.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        frame();
    }

    void frame(int count = 1) { engine.RunFrames(count, 1.0f / 60.0f); }

    static void pushWindow(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(id);
        SDL_PushEvent(&e);
    }
    // Only the keycode is filled in. A pushed event does not change SDL's own keyboard state, so
    // the key has to be picked up from the event.
    static void pushKey(SDL_Keycode key, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }
    static void pushButton(int x, int y, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    static void pushMotion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        SDL_PushEvent(&e);
    }

    Engine engine;
    // Set while SetUp runs; the stick and the click counter come from the scene builder, which
    // runs when the scene starts. The engine's side owns them all, so they are not deleted here.
    Input* input = nullptr;
    VirtualJoystick* stick = nullptr;
    ClickCounter* clicks = nullptr;
};

TEST_F(DeviceEventsTest, FocusLostIsAPauseAndFocusRegainedItsEnd) {
    std::vector<bool> pauses;
    auto connection = engine.GetApplication().PauseChanged.Subscribe([&](bool paused) { pauses.push_back(paused); });
    pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    frame();
    EXPECT_TRUE(engine.GetApplication().Paused());
    pushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    frame();
    EXPECT_FALSE(engine.GetApplication().Paused());
    // The whole sequence is compared, so a change reported twice would fail as well.
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

TEST_F(DeviceEventsTest, ClosingTheWindowIsAQuit) {
    pushWindow(SDL_WINDOWEVENT_CLOSE);
    frame();
    EXPECT_TRUE(engine.GetApplication().QuitRequested());
}

TEST_F(DeviceEventsTest, ArrowsAndWasdMoveTheJoystick) {
    struct Case {
        std::vector<SDL_Keycode> held;
        Vector2 amount;
    };
    // About 0.7071: two keys at right angles give a diagonal of length 1, not 1.41.
    const float d = std::sqrt(0.5f);
    // The last case holds A and the right arrow together: opposite directions cancel even across
    // the two key sets.
    const Case cases[] = {
        {{SDLK_w}, {0, 1}},          {{SDLK_UP}, {0, 1}},         {{SDLK_s}, {0, -1}},        {{SDLK_LEFT}, {-1, 0}},
        {{SDLK_d, SDLK_w}, {d, d}},  {{SDLK_a, SDLK_RIGHT}, {0, 0}},
    };
    for (const Case& c : cases) {
        for (SDL_Keycode k : c.held) pushKey(k, true);
        frame();
        EXPECT_NEAR(stick->Amount().x, c.amount.x, 1e-5f) << SDL_GetKeyName(c.held[0]);
        EXPECT_NEAR(stick->Amount().y, c.amount.y, 1e-5f) << SDL_GetKeyName(c.held[0]);
        // Letting go of the keys brings the stick back to zero, so no case leaks into the next.
        for (SDL_Keycode k : c.held) pushKey(k, false);
        frame();
        EXPECT_EQ(stick->Amount(), Vector2(0.0f));
    }
}

TEST_F(DeviceEventsTest, KeysReachTheInputModel) {
    pushKey(SDLK_SPACE, true);
    frame(2);   // read as the first frame ends, applied as the second starts
    EXPECT_TRUE(input->GetKey(Key::Space));
    pushKey(SDLK_SPACE, false);
    frame(2);
    EXPECT_FALSE(input->GetKey(Key::Space));
}

TEST_F(DeviceEventsTest, TypedTextReachesTheInputModelForOneFrame) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, "add 1", sizeof e.text.text);
    SDL_PushEvent(&e);
    // Two frames for the same reason as with keys. The text belongs to a single frame, so one more
    // frame empties it.
    frame(2);
    EXPECT_EQ(input->TypedText(), "add 1");
    frame();
    EXPECT_EQ(input->TypedText(), "");
}

TEST_F(DeviceEventsTest, AMouseDragOffTheInterfaceDrivesTheJoystick) {
    // With a radius of 100 pixels the drag reads as a fraction: 50 right gives 0.5, and 20 down
    // gives 0.2 before the sign is turned.
    stick->SetRadius(100.0f);
    pushButton(100, 100, true);
    pushMotion(150, 120);
    frame();
    EXPECT_TRUE(stick->IsHeld());
    // Screen y grows downwards, the stick's upwards.
    EXPECT_NEAR(stick->Amount().x, 0.5f, 1e-5f);
    EXPECT_NEAR(stick->Amount().y, -0.2f, 1e-5f);
    pushButton(150, 120, false);
    frame();
    EXPECT_FALSE(stick->IsHeld());
    EXPECT_EQ(stick->Amount(), Vector2(0.0f));
}

TEST_F(DeviceEventsTest, AClickOnAButtonIsAPointerClickNotAStickPress) {
    // The button sits 40 pixels in from the top-right corner.
    pushButton(280, 40, true);
    // Press and release are queued together, before a frame has run, and must still count as
    // exactly one click.
    pushButton(280, 40, false);
    frame(2);
    EXPECT_EQ(clicks->clicks, 1);
    EXPECT_FALSE(stick->IsHeld());
    EXPECT_EQ(stick->Amount(), Vector2(0.0f));
}

}  // namespace
}  // namespace platform::render
