#pragma once
// The on-screen joystick of a touch screen, a user-interface component: a press starts it,
// dragging away from the press point moves the stick up to its radius, and its amount is
// that offset over the radius (length 0 to 1, y up). Listeners hear every change.
#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/signals/event.h"

namespace platform {

class VirtualJoystick final : public Component {
public:
    Vector2 Amount() const { return _amount; }
    bool IsHeld() const { return _held; }
    float Radius() const { return _radius; }
    void SetRadius(float pixels) { _radius = pixels > 1.0f ? pixels : 1.0f; }

    // Pointer input from the user-interface layer, in screen pixels (y up).
    void PointerDown(const Vector2& position);
    void PointerDrag(const Vector2& position);
    void PointerUp();

    // Sets the amount as given (a device stick, a test) and tells the listeners.
    void SetAmount(const Vector2& amount);
    // Back to rest: amount zero, no press; listeners are not told.
    void Reset();
    // Tells the listeners this amount without changing the stick.
    void CallListeners(const Vector2& amount) { AmountChanged(amount); }

    Event<const Vector2&> AmountChanged;

    // A joystick switched off lets go of its press.
    void OnDisable() override { Reset(); }

private:
    float _radius = 100.0f;
    bool _held = false;
    Vector2 _origin{0.0f};
    Vector2 _amount{0.0f};
};

}  // namespace platform
