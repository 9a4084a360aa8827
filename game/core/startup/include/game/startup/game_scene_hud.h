#pragma once
// The game scene's head-up display, the hero's mode panel and joystick among its parts.
//
// It is made from its template ("HUD") while the scene's container is composed, so the
// hero's factory can take the two panels, and it goes into the scene as the first of the
// scene's initialise hooks: every service its displays take exists by then, and the panels
// wake before the hero is made.
#include "platform/di/hooks.h"
#include "platform/scene/weak.h"

#include <memory>

namespace platform {
class Scene;
class SceneObject;
class Templates;
}  // namespace platform

namespace Ostrivale::Game {

class HeroModeInput;
namespace UI {
class JoystickInput;
}

class GameSceneHud final : public platform::di::IInitializable {
public:
    explicit GameSceneHud(platform::Scene& scene);
    ~GameSceneHud() override;
    void Initialize() override;

    // Null when the HUD has no such panel (an "ERROR#" line when it was made).
    UI::JoystickInput* Joystick() const { return _joystick.Get(); }
    HeroModeInput* ModeInput() const { return _modeInput.Get(); }

private:
    platform::Scene& _scene;
    std::unique_ptr<platform::SceneObject> _tree;   // until it is in the scene
    platform::Weak<UI::JoystickInput> _joystick;
    platform::Weak<HeroModeInput> _modeInput;
};

// The game's "HUD" template: the displays, the mission corner and the two panels.
void RegisterGameHudTemplate(platform::Templates& templates);

}  // namespace Ostrivale::Game
