/*
 * Measures drags from the press point and sends presses, drags and releases through SetAmount,
 * which stores the amount before telling the listeners and stays silent when nothing changed.
 */
#include "platform/input/virtual_joystick.h"

namespace platform {

void VirtualJoystick::PointerDown(const Vector2& position) {
    _held = true;
    _origin = position;
    SetAmount(Vector2(0.0f));
}

void VirtualJoystick::PointerDrag(const Vector2& position) {
    if (!_held) return;
    Vector2 offset = (position - _origin) / _radius;
    const float length = glm::length(offset);
    // With radius 100, a drag of (300, 400) gives (3, 4), length 5, cut to (0.6, 0.8).
    if (length > 1.0f) offset /= length;
    SetAmount(offset);
}

void VirtualJoystick::PointerUp() {
    if (!_held) return;
    _held = false;
    SetAmount(Vector2(0.0f));
}

void VirtualJoystick::SetAmount(const Vector2& amount) {
    if (amount == _amount) return;
    _amount = amount;
    AmountChanged(_amount);
}

void VirtualJoystick::Reset() {
    _held = false;
    _amount = Vector2(0.0f);
}

}  // namespace platform
