#pragma once
// The hero's side of carrying an artifact: it takes the artifact asked for into the hands
// and switches the hero to carrying, puts it down when the hero leaves that mode, lets it
// go at an artifact stall, and tells the dug-out artifacts where the hero stands so that
// their pick-up buttons show to a near hero with empty hands. The rules of the hands live
// in ArtifactCarrying; this component hears mode changes last of the hero's handlers.
#include "game/hero/hero_control_panels.h"
#include "game/signals/scene_signals.h"
#include "game/treasures/artifact_carrying.h"
#include "game/treasures/artifact_manager.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"
#include "platform/signals/connection.h"
#include "platform/signals/signal_bus.h"

#include <optional>

namespace Ostrivale::Game {

class ArtifactPickUpController;

class HeroArtifactPickUpController final : public platform::Component {
public:
    void Initialize(platform::SignalBus& signalBus, HeroModeInput& heroModeInput, ArtifactManager& artifactManager);
    // Once a frame: the dug-out artifacts learn where the hero stands and whether it carries.
    void Update(float dt) override;

    // The artifact in the hands, or null (also once a carried one was destroyed).
    ArtifactPickUpController* CurrentArtifact() const { return _carrying ? _carrying->Current() : nullptr; }

    // Template field: where a carried artifact hangs.
    void SetArtifactCont(platform::SceneObject* artifactCont) { _artifactCont = artifactCont; }
    platform::SceneObject* ArtifactCont() const { return _artifactCont.Get(); }

private:
    void onChangedState();
    void onRequestToPickUp(const Signals::SignalRequestToPickUpArtifact& signal);
    void onHeroInArtifactStallZone();
    HeroState currentState() const;

    platform::Weak<platform::SceneObject> _artifactCont;
    platform::Weak<HeroModeInput> _heroModeInput;
    ArtifactManager* _artifactManager = nullptr;
    std::optional<ArtifactCarrying> _carrying;
    platform::Connections _connections;
};

}  // namespace Ostrivale::Game
