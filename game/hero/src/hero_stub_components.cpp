/*
 * Connects two hero components to the mode input. The detector controller keeps a flag that
 * follows the current mode; the pick-up controller stores what it is given and runs onChangedState
 * on each change.
 */
#include "game/hero/hero_anim_controller.h"
#include "game/hero/hero_artifact_pick_up_controller.h"
#include "game/hero/hero_detector_controller.h"
#include "platform/scene/scene_object.h"

namespace Ostrivale::Game {

void HeroDetectorController::Initialize(platform::SignalBus&, const BalanceGameValue&, StorageData::InventoryProgress&,
                                        HeroModeInput& heroModeInput, Boosters::BoosterManager&, ChestManager&,
                                        ArtifactManager&, const IslandData&) {
    _heroModeInput = &heroModeInput;
    _heroAnimController = GetComponent<HeroAnimController>();
    _connections += heroModeInput.OnStateChanged.Subscribe([this] { onStateChanged(); });
    // Sets the flag for the mode already chosen, since the signal tells of later changes only.
    onStateChanged();
}

void HeroDetectorController::onStateChanged() {
    HeroModeInput* input = _heroModeInput.Get();
    // A missing mode input counts as not detecting.
    _isDetecting = input && input->CurrentState() == HeroState::Detector;
}

void HeroArtifactPickUpController::Initialize(platform::SignalBus& signalBus, HeroModeInput& heroModeInput) {
    _signalBus = &signalBus;
    _heroModeInput = &heroModeInput;
    _connections += heroModeInput.OnStateChanged.Subscribe([this] { onChangedState(); });
}

}  // namespace Ostrivale::Game
