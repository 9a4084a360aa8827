/*
 * Lets the hero carry an artifact by keeping the hero's mode and the carrying object in step. A
 * pick-up request or arrival at the artifact stall goes to the carrying object first, and the mode
 * is forced only if it accepts. Mode changes travel the other way, telling it whether the hero is
 * still carrying. Separately, each frame passes the hero's position to the artifacts' pick-up
 * controllers.
 */
#include "game/hero/hero_artifact_pick_up_controller.h"

#include "game/treasures/artifact.h"
#include "game/treasures/artifact_pick_up_controller.h"
#include "platform/runtime/log.h"
#include "platform/scene/scene_object.h"

namespace Ostrivale::Game {

void HeroArtifactPickUpController::Initialize(platform::SignalBus& signalBus, HeroModeInput& heroModeInput,
                                              ArtifactManager& artifactManager) {
    _heroModeInput = &heroModeInput;
    _artifactManager = &artifactManager;
    // Created before the subscriptions so the handlers have it; clearing the old connections next
    // keeps a repeated Initialize from handling each signal twice.
    _carrying.emplace(signalBus);
    _connections.Clear();
    _connections += heroModeInput.OnStateChanged.Subscribe([this] { onChangedState(); });
    _connections += signalBus.Subscribe<Signals::SignalRequestToPickUpArtifact>(
        [this](const Signals::SignalRequestToPickUpArtifact& s) { onRequestToPickUp(s); });
    _connections += signalBus.Subscribe<Signals::SignalHeroInArtifactStallZone>(
        [this](const Signals::SignalHeroInArtifactStallZone&) { onHeroInArtifactStallZone(); });
}

// Falls back to Unknow once the mode input is gone, which the callers here treat as not carrying.
HeroState HeroArtifactPickUpController::currentState() const {
    HeroModeInput* input = _heroModeInput.Get();
    return input ? input->CurrentState() : HeroState::Unknow;
}

void HeroArtifactPickUpController::onRequestToPickUp(const Signals::SignalRequestToPickUpArtifact& signal) {
    platform::SceneObject* hands = _artifactCont.Get();
    if (!_carrying || !hands) {
        platform::Log::Error("ERROR#hapu1nohands: the hero has no place to carry an artifact in; the pick-up is skipped");
        return;
    }
    // A refused request returns early, so the hero keeps its current mode.
    if (!_carrying->OnPickUpRequest(signal.Artifact, hands->GetTransform())) return;
    if (HeroModeInput* input = _heroModeInput.Get()) input->ForceChangeState(HeroState::Carrying);
}

void HeroArtifactPickUpController::onChangedState() {
    if (_carrying) _carrying->OnModeChanged(currentState() == HeroState::Carrying);
}

// Entering the zone without an accepted hand-over leaves the mode alone, so a digging hero goes on
// digging.
void HeroArtifactPickUpController::onHeroInArtifactStallZone() {
    if (!_carrying || !_carrying->OnArtifactStallEntered()) return;
    if (HeroModeInput* input = _heroModeInput.Get()) input->ForceChangeState(HeroState::Nothing);
}

void HeroArtifactPickUpController::Update(float) {
    if (!_artifactManager) return;
    const platform::Vector3 here = GetTransform().Position();
    // Read once before the loop, so every artifact in this pass is given the same position and
    // carrying flag. Null entries and artifacts without a pick-up controller are skipped.
    const bool carrying = currentState() == HeroState::Carrying;
    for (::Artifact* artifact : _artifactManager->Artifacts())
        if (auto* pickUp = artifact ? artifact->Object().GetComponent<ArtifactPickUpController>() : nullptr)
            pickUp->TrackHero(here, carrying);
}

}  // namespace Ostrivale::Game
