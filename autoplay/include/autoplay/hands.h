#pragma once
// What a person at the device can do to the game, and nothing more: hold the on-screen
// stick at an amount (as the arrow keys set it) and tap interface elements by pointer
// presses at their place on screen. The autoplay player and the scenario tests act
// through these alone; they read state to decide, never call the game to act.
//
//   autoplay::Hands hands(engine);
//   hands.Hold({0.0f, 1.0f});                  // walk "up" the screen
//   hands.Tap("Digging");                      // delivered at the next frame's input point
#include "autoplay/kept_components.h"
#include "platform/math/types.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Engine;
class SceneObject;
class VirtualJoystick;
namespace ui {
class RectTransform;
}
}  // namespace platform

namespace autoplay {

enum class TapOutcome {
    Sent,         // the press and release are queued for the next frame
    NotFound,     // no live interface element of that name
    Ambiguous,    // more than one live element of that name
    OffScreen,    // the element has no place on screen (no canvas, or no camera)
    NoInterface,  // the engine runs no interface module
};
const char* Describe(TapOutcome outcome);

class Hands {
public:
    explicit Hands(platform::Engine& engine) : _engine(engine) {}

    // The live (active in the hierarchy) interface elements of that name, in the active
    // scene and then the persistent one, each in tree order. A name may be a path of the
    // nearest parents' names, '/'-separated ("UpgradeButton/Active").
    std::vector<platform::SceneObject*> Elements(std::string_view name) const;
    // The same, only in the tree under `root` (root included).
    static std::vector<platform::SceneObject*> ElementsUnder(const platform::SceneObject& root, std::string_view name);
    // The one live element of that name; null when there is none or more than one.
    platform::SceneObject* Element(std::string_view name) const;

    // A press and a release on the element's centre on screen.
    TapOutcome Tap(const platform::SceneObject& element);
    TapOutcome Tap(std::string_view name);

    // Holds the active scene's on-screen stick at `amount` (length 0 to 1, y up), as the
    // keyboard does; false when the scene shows no stick (a window put it away).
    bool Hold(platform::Vector2 amount);
    // Lets go of the stick (amount zero) if one is shown.
    void Release() { Hold(platform::Vector2(0.0f)); }

private:
    // Elements of a name, in the active scene and in the persistent one.
    struct Named {
        KeptComponents<platform::ui::RectTransform> active, persistent;
    };
    Named& named(std::string_view name) const;

    platform::Engine& _engine;
    KeptComponents<platform::VirtualJoystick> _sticks;   // held every frame: not looked for every frame
    mutable std::map<std::string, Named, std::less<>> _named;   // asked for by name many times over
};

}  // namespace autoplay
