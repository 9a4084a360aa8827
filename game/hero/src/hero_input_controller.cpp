/*
 * Supplies the hero's movement axis and jump request. Movement is the joystick's axis after
 * shaping; a jump is requested by sensors that detect something while the hero moves, not by a
 * key.
 */
#include "game/hero/hero_input_controller.h"

#include "platform/scene/scene_object.h"

#include <algorithm>

namespace Ostrivale::Game {

void HeroInputController::Initialize(UI::JoystickInput& joystickInput) {
    if (_isInitialized) return;
    _joystickInput = &joystickInput;
    _movementController = GetComponent<platform::CharacterController>();
    JumpInputEnabled = false;
    _isInitialized = true;
}

void HeroInputController::SetJumpSensors(std::vector<platform::Sensor*> sensors, bool lockAutoJump) {
    _jumpSensors.assign(sensors.begin(), sensors.end());
    _lockAutoJump = lockAutoJump;
}

// Keeps the direction and clamps the length: (3, 4) has length 5 and comes out as (0.6, 0.8),
// while a faint push is raised to ThresholdAxisValueMin. Zero returns early, which avoids dividing
// by it.
platform::Vector2 HeroInputController::ShapeAxis(platform::Vector2 axis) {
    const float length = glm::length(axis);
    if (!(length > 0.0f)) return platform::Vector2(0.0f);
    return axis / length * std::clamp(length, ThresholdAxisValueMin, 1.0f);
}

platform::Vector2 HeroInputController::MovementInput() const {
    UI::JoystickInput* joystick = _joystickInput.Get();
    if (!MovementInputEnabled || !joystick) return platform::Vector2(0.0f);
    return ShapeAxis(joystick->Axis());
}

bool HeroInputController::IsJumpKeyPressed() {
    if (_lockAutoJump || !JumpInputEnabled) return false;
    for (const auto& weak : _jumpSensors) {
        platform::Sensor* sensor = weak.Get();
        if (!sensor || sensor->DetectedObjects().empty()) continue;
        platform::CharacterController* controller = _movementController.Get();
        // The first sensor with a detection decides, and a hero at 0.1 or slower doesn't jump.
        return controller && glm::length(controller->Velocity()) > 0.1f;
    }
    return false;
}

}  // namespace Ostrivale::Game
