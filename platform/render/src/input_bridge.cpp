/*
 * Passes window events to the engine's Input module and lets keys or a pointer drag move the
 * on-screen joystick. Key() forwards key changes and records held directions; Apply() later turns
 * those into a stick position. PrimaryPress() and PrimaryMove() steer the stick directly, and
 * while such a drag lasts Apply() stands back. The module, scene and stick are looked up anew on
 * each use, so one that is absent is simply skipped.
 */
#include "input_bridge.h"

#include "platform/input/input.h"
#include "platform/input/virtual_joystick.h"
#include "platform/runtime/engine.h"
#include "platform/ui/ui_module.h"

#include <SDL2/SDL_keycode.h>

namespace platform::render {
namespace {

platform::Key keyOf(int sdl) {
    using platform::Key;
    // Letters, digits and function keys are mapped by distance from the first of their run, so
    // SDLK_c becomes Key::A + 2. This needs the matching Key values to be consecutive and in the
    // same order.
    if (sdl >= SDLK_a && sdl <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (sdl - SDLK_a));
    if (sdl >= SDLK_0 && sdl <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Digit0) + (sdl - SDLK_0));
    if (sdl >= SDLK_F1 && sdl <= SDLK_F12) return static_cast<Key>(static_cast<int>(Key::F1) + (sdl - SDLK_F1));
    switch (sdl) {
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN: return Key::Enter;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_BACKQUOTE: return Key::BackQuote;
        case SDLK_MINUS: return Key::Minus;
        case SDLK_EQUALS: return Key::Equals;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_RCTRL: return Key::RightControl;
        case SDLK_LALT: return Key::LeftAlt;
        case SDLK_RALT: return Key::RightAlt;
        default: return Key::None;
    }
}

}  // namespace

VirtualJoystick* InputBridge::joystick() const {
    Scene* scene = _engine.ActiveScene();
    VirtualJoystick* stick = scene ? scene->FindObjectOfType<VirtualJoystick>() : nullptr;
    return stick && stick->IsActiveAndEnabled() ? stick : nullptr;
}

bool InputBridge::overInterface(Vector2 pixel) const {
    const ui::UiModule* ui = _engine.Module<ui::UiModule>();
    return ui && ui->Raycast(pixel).IsValid();
}

void InputBridge::Key(int sdlKey, bool down) {
    if (Input* input = _engine.Module<Input>()) {
        const platform::Key key = keyOf(sdlKey);
        // Keys without a mapping are not forwarded.
        if (key != platform::Key::None) down ? input->PressKey(key) : input->ReleaseKey(key);
    }
    // Arrows and WASD feed the same four flags, recorded even when there is no Input module; -1
    // means the key is no direction.
    int direction = -1;
    switch (sdlKey) {
        case SDLK_LEFT: case SDLK_a: direction = Left; break;
        case SDLK_RIGHT: case SDLK_d: direction = Right; break;
        case SDLK_UP: case SDLK_w: direction = Forward; break;
        case SDLK_DOWN: case SDLK_s: direction = Back; break;
        default: break;
    }
    if (direction >= 0) _held.set(static_cast<size_t>(direction), down);
}

void InputBridge::PrimaryPress(Vector2 pixel, bool down, float frameHeight) {
    if (Input* input = _engine.Module<Input>()) down ? input->PressKey(Key::MouseLeft) : input->ReleaseKey(Key::MouseLeft);
    VirtualJoystick* stick = joystick();
    if (down) {
        // A press on a button belongs to the interface; anywhere else it grabs the stick.
        _dragging = stick && !overInterface(pixel);
        // The stick counts y from the bottom while the pixel counts from the top: in a frame 600
        // high, y = 100 becomes 500. The interface test above takes the pixel unflipped.
        if (_dragging) stick->PointerDown({pixel.x, frameHeight - pixel.y});
    } else if (_dragging) {
        // The drag ends even if the stick has vanished or been disabled meanwhile, otherwise
        // Apply() would stay blocked.
        _dragging = false;
        if (stick) stick->PointerUp();
    }
}

void InputBridge::PrimaryMove(Vector2 pixel, float frameHeight) {
    if (!_dragging) return;
    if (VirtualJoystick* stick = joystick()) stick->PointerDrag({pixel.x, frameHeight - pixel.y});
}

void InputBridge::Touch(int id, Vector2 pixel, int phase) {
    Input* input = _engine.Module<Input>();
    if (!input) return;
    if (phase == Down) input->TouchDown(id, pixel);
    if (phase == Move) input->TouchMove(id, pixel);
    if (phase == Up) input->TouchUp(id);
}

void InputBridge::Apply() {
    if (_dragging) return;
    // Opposite keys cancel out, so Left and Right together give 0.
    const Vector2 direction{(_held[Right] ? 1.0f : 0.0f) - (_held[Left] ? 1.0f : 0.0f),
                            (_held[Forward] ? 1.0f : 0.0f) - (_held[Back] ? 1.0f : 0.0f)};
    const bool moving = direction != Vector2(0.0f);
    // Only a change of keys touches the stick, so a resting stick stays the game's own.
    if (!moving && !_keysMovedStick) return;
    VirtualJoystick* stick = joystick();
    if (!stick) return;
    // Normalizing gives a diagonal the same strength as a straight push: (1, 1) becomes about
    // (0.71, 0.71). Zero is handled apart, since it has no direction to normalize.
    stick->SetAmount(moving ? glm::normalize(direction) : Vector2(0.0f));
    // Remembering that keys moved the stick lets the first call after their release centre it
    // once; later calls return early. If no stick was found, the flag stays set and the centring
    // waits.
    _keysMovedStick = moving;
}

}  // namespace platform::render
