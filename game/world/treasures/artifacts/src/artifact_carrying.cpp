/*
 * Tracks the single artifact the hero holds, from an accepted pick-up request until carrying mode
 * ends, which drops it, or a stall is entered, which only clears the reference.
 */
#include "game/treasures/artifact_carrying.h"

#include "game/signals/project_signals.h"
#include "game/treasures/artifact_pick_up_controller.h"

namespace Ostrivale::Game {

bool ArtifactCarrying::OnPickUpRequest(const platform::Weak<ArtifactPickUpController>& artifact, platform::Transform& hands) {
    // One artifact at a time: a request made while one is held, or with an empty reference,
    // changes nothing and returns false.
    if (_currentArtifact || !artifact) return false;
    _currentArtifact = artifact;
    _currentArtifact->PickUp(hands);
    return true;
}

void ArtifactCarrying::OnModeChanged(bool carryingMode) {
    if (carryingMode) return;
    if (ArtifactPickUpController* carried = _currentArtifact.Get()) carried->Drop();
    _currentArtifact = nullptr;
}

bool ArtifactCarrying::OnArtifactStallEntered() {
    if (_currentArtifact) {
        // Forgotten before the mode changes, so the mode change does not drop it.
        _currentArtifact = nullptr;
        return true;
    }
    _currentArtifact = nullptr;
    _signalBus.Fire(UI::PopupManager::RequestToShowPopupSignal(UI::PopupType::Simple, NoFindsText, NoFindsSeconds));
    return false;
}

}  // namespace Ostrivale::Game
