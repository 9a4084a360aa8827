/*
 * Drains SDL's event queue once per Poll and passes each event on to the application, the
 * interface or the input bridge. Mouse and touch positions are turned into frame pixels on the
 * way, by different routes because SDL reports them in different units. The press state kept
 * between calls decides when a mouse motion is a drag and when a touch begins or ends the primary
 * press. The bridge's Apply runs last, after the queue is empty.
 */
#include "device_events.h"

#include "platform/render/display.h"
#include "platform/runtime/engine.h"
#include "platform/input/input.h"
#include "platform/ui/ui_module.h"

#include <SDL2/SDL.h>

namespace platform::render {

Vector2 DeviceEvents::toFramePixels(float windowX, float windowY) const {
    // High-density screens draw more pixels than the window system's units.
    const Vector2 window(_display.WindowSize());
    const Vector2 frame(_display.DrawableSize());
    // A 1280x720 window drawn at 2560x1440 gives a scale of 2, so (100, 50) becomes (200, 100). A
    // window side of zero falls back to 1 to avoid dividing by zero.
    const Vector2 scale{window.x > 0 ? frame.x / window.x : 1.0f, window.y > 0 ? frame.y / window.y : 1.0f};
    return Vector2{windowX, windowY} * scale;
}

void DeviceEvents::Poll() {
    ui::UiModule* ui = _engine.Module<ui::UiModule>();
    // A minimised window has no size; the interface keeps the last one meanwhile.
    const Vector2Int size = _display.DrawableSize();
    if (ui && size.x > 0 && size.y > 0) ui->SetScreenSize(Vector2(size));
    const Vector2 frame(size);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                _engine.GetApplication().RequestQuit();
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) _engine.GetApplication().RequestQuit();
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) _engine.GetApplication().SetPaused(true);
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) _engine.GetApplication().SetPaused(false);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // A held key makes SDL send repeated key-downs; only the real press and release go
                // on.
                if (!e.key.repeat) _input.Key(static_cast<int>(e.key.keysym.sym), e.type == SDL_KEYDOWN);
                break;
            case SDL_TEXTINPUT:
                if (Input* input = _engine.Module<Input>()) input->TypeText(e.text.text);
                break;
            // Touches also arrive as synthesised mouse events; those are left out so a finger
            // is not reported twice.
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                const bool down = e.type == SDL_MOUSEBUTTONDOWN;
                const Vector2 p = toFramePixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                // Remembered across polls, since the motion events of a drag may arrive many
                // frames after the press.
                _mouseDown = down;
                if (ui) down ? ui->Events().QueuePointerDown(p) : ui->Events().QueuePointerUp(p);
                _input.PrimaryPress(p, down, frame.y);
                break;
            }
            case SDL_MOUSEMOTION: {
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                const Vector2 p = toFramePixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                if (ui) ui->Events().QueuePointerMove(p);
                // The interface hears of every mouse move, hovering included, but the input bridge
                // only of moves with the left button held.
                if (_mouseDown) _input.PrimaryMove(p, frame.y);
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                // SDL gives finger positions as fractions of the window, so they are multiplied by
                // the frame size directly: 0.5 across a 1280-pixel frame is 640. Passing them
                // through toFramePixels would scale them wrongly.
                const Vector2 p{e.tfinger.x * frame.x, e.tfinger.y * frame.y};
                // Finger ids are non-negative, apart from the mouse's pointer id.
                const int id = static_cast<int>(e.tfinger.fingerId & 0x7fffffff);
                // The first finger down drives the stick, as the mouse does.
                if (e.type == SDL_FINGERDOWN) {
                    if (ui) ui->Events().QueuePointerDown(p, id);
                    _input.Touch(id, p, InputBridge::Down);
                    // Only the change from no fingers to one starts the primary press; a second
                    // finger just raises the count.
                    if (_touches++ == 0) _input.PrimaryPress(p, true, frame.y);
                } else if (e.type == SDL_FINGERUP) {
                    if (ui) ui->Events().QueuePointerUp(p, id);
                    _input.Touch(id, p, InputBridge::Up);
                    // Stops at zero, so a finger-up without a counted finger-down cannot make the
                    // count negative and spoil the test for the first finger.
                    _touches = _touches > 0 ? _touches - 1 : 0;
                    // The press ends when the last finger lifts, whichever finger began it.
                    if (_touches == 0) _input.PrimaryPress(p, false, frame.y);
                } else {
                    if (ui) ui->Events().QueuePointerMove(p, id);
                    _input.Touch(id, p, InputBridge::Move);
                    _input.PrimaryMove(p, frame.y);
                }
                break;
            }
            default:
                break;
        }
    }
    // Runs on every poll, even one that brought no events.
    _input.Apply();
}

}  // namespace platform::render
