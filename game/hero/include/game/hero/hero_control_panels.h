#pragma once
// The two interface panels of the game scene that steer the hero; they are not on the
// hero object, and the hero factory hands them to the hero's components.
#include "platform/scene/component.h"

namespace Ostrivale::Game::UI {

// The on-screen joystick whose amount walks the hero; completed with the hero's input.
class JoystickInput final : public platform::Component {};

}  // namespace Ostrivale::Game::UI

namespace Ostrivale::Game {

// The mode buttons (digging, detector, nothing) holding the hero's state and announcing
// each change; completed with the hero's input.
class HeroModeInput final : public platform::Component {};

}  // namespace Ostrivale::Game
