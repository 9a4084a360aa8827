#pragma once
// The hero's hands for artifacts: at most one carried at a time, held weakly so that one
// destroyed while carried counts as none. The hero's pick-up component feeds it the pick-up
// requests, its mode changes and the artifact stalls it enters, and switches its mode as
// told; the rules live here.
#include "platform/scene/weak.h"
#include "platform/signals/signal_bus.h"

namespace platform {
class Transform;
}

namespace Ostrivale::Game {

class ArtifactPickUpController;

class ArtifactCarrying {
public:
    static constexpr const char* NoFindsText = "YOU HAVE NO FINDS";
    static constexpr float NoFindsSeconds = 1.5f;

    explicit ArtifactCarrying(platform::SignalBus& signalBus) : _signalBus(signalBus) {}

    // Takes the artifact into `hands` unless one is carried already; true when taken (the
    // hero then switches to carrying).
    bool OnPickUpRequest(const platform::Weak<ArtifactPickUpController>& artifact, platform::Transform& hands);
    // Leaving the carrying mode puts a carried artifact back onto the ground.
    void OnModeChanged(bool carryingMode);
    // At an artifact stall: a carried artifact is let go without dropping it (it sells
    // itself) and true is returned (the hero then switches to nothing); empty hands get
    // the "no finds" pop-up.
    bool OnArtifactStallEntered();

    ArtifactPickUpController* Current() const { return _currentArtifact.Get(); }

private:
    platform::SignalBus& _signalBus;
    platform::Weak<ArtifactPickUpController> _currentArtifact;
};

}  // namespace Ostrivale::Game
