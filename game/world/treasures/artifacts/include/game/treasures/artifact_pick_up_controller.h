#pragma once
// Moves a dug-out artifact into the hero's hands and back onto the ground, and shows its
// pick-up button while the hero stands close enough to take it.
#include "game/island/island_data.h"
#include "game/ui/ui_artifact_pick_up_button.h"
#include "platform/math/types.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"
#include "platform/signals/connection.h"
#include "platform/signals/signal_bus.h"

#include <optional>

class Artifact;

namespace Ostrivale::Game {

class ArtifactPickUpController final : public platform::Component {
public:
    static constexpr float NearDistance = 0.8f;
    // The hero may stand at most this far behind the artifact (in z) to reach it.
    static constexpr float NearZBehind = 0.3f;
    static constexpr float RayHeight = 2.0f;
    static constexpr float RayLength = 5.0f;

    void SetTemplateParts(UI::UIArtifactPickUpButton* button) { _button = button; }
    void Inject(platform::SignalBus& signalBus, platform::PhysicsWorld& physics, const IslandData& islandData);
    // Remembers where the artifact belongs and its angles, follows its state and hides the button.
    void Awake() override;

    // Into the hands: carried, parented there with no offset, turn or scale.
    void PickUp(platform::Transform& handsContainer);
    // Back where it belongs, onto the ground under it, or onto the nearest ground cell
    // when there is none; where both rays miss it stays where it is, with an error.
    void Drop();

    // The near rule: closer than 0.8 in the horizontal plane, and the hero's z less than
    // 0.3 past the artifact's.
    static bool IsHeroNear(platform::Vector3 hero, platform::Vector3 artifact);
    // The button's rule for one frame: given the hero (none: nothing changes) and whether
    // it carries, shows or hides the button. Runs only while the artifact lies dug out.
    void TrackHero(std::optional<platform::Vector3> heroPosition, bool heroCarrying);
    bool IsTrackingHero() const { return _trackHero; }

    ::Artifact* GetArtifact() const;
    UI::UIArtifactPickUpButton* Button() const { return _button.Get(); }

private:
    std::optional<platform::Vector3> groundUnder(platform::Vector3 point) const;

    platform::SignalBus* _signalBus = nullptr;
    platform::PhysicsWorld* _physics = nullptr;
    const IslandData* _islandData = nullptr;
    platform::Weak<UI::UIArtifactPickUpButton> _button;
    platform::Weak<platform::SceneObject> _defaultCont;
    platform::Vector3 _startWorldAngle{0.0f};
    bool _trackHero = false;
    platform::Connections _connections;
};

// Keeps a dug-out artifact resting on the ground under it as the ground is dug away: it
// is only ever lowered, never lifted.
class ArtifactPosCorrector final : public platform::Component {
public:
    static constexpr float CheckInterval = 0.2f;

    void Inject(platform::PhysicsWorld& physics);
    void Awake() override;

private:
    platform::Routine doUpdatePos();

    platform::PhysicsWorld* _physics = nullptr;
    platform::Connections _connections;
};

}  // namespace Ostrivale::Game
