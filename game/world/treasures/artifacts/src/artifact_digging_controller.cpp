/*
 * Once an artifact is dug out, switches off its progress bar, zone and sensors and sets the DugOut
 * state, to which the pick-up controller and position corrector listen.
 */
#include "game/treasures/artifact_digging_controller.h"

#include "game/treasures/artifact.h"
#include "platform/scene/scene_object.h"

namespace Ostrivale::Game {

void ArtifactDiggingController::Inject(platform::SignalBus& signalBus, StorageData::IslandProgress& islandProgress) {
    _signalBus = &signalBus;
    _islandProgress = &islandProgress;
}

// Inject must have run by now, as the bus pointer is dereferenced here.
void ArtifactDiggingController::Awake() { startWatching(*_signalBus); }

void ArtifactDiggingController::onDagOut() {
    if (auto* bar = progressBar()) bar->SetVisible(false);
    if (auto* zone = treasureCollider()) zone->SetActive(false);
    // Its rays stop for good.
    if (auto* s = sensors()) s->Object().SetActive(false);
    if (auto* artifact = Object().GetComponent<::Artifact>()) artifact->SetState(::Artifact::ArtifactState::DugOut);
}

}  // namespace Ostrivale::Game
