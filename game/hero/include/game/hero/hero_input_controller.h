#pragma once
// Turns the joystick's amount into the movement input the character controller polls.
#include "game/hero/hero_control_panels.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/sensor.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"

#include <vector>

namespace Ostrivale::Game {

class HeroInputController final : public platform::Component, public platform::CharacterInput {
public:
    static constexpr float ThresholdAxisValueMin = 0.3f;

    void Initialize(UI::JoystickInput& joystickInput);
    bool IsInitialized() const { return _isInitialized; }

    // normalize(a) x clamp(|a|, 0.3, 1) of the joystick amount a; zero stays zero.
    static platform::Vector2 ShapeAxis(platform::Vector2 axis);
    platform::Vector2 MovementInput() const;
    float GetHorizontalMovementInput() override { return MovementInput().x; }
    float GetVerticalMovementInput() override { return MovementInput().y; }
    bool IsJumpKeyPressed() override;

    bool MovementInputEnabled = true;
    bool JumpInputEnabled = true;

    // Template fields.
    void SetJumpSensors(std::vector<platform::Sensor*> sensors, bool lockAutoJump);

private:
    std::vector<platform::Weak<platform::Sensor>> _jumpSensors;
    platform::Weak<UI::JoystickInput> _joystickInput;
    platform::Weak<platform::CharacterController> _movementController;
    bool _lockAutoJump = false;
    bool _isInitialized = false;
};

}  // namespace Ostrivale::Game
