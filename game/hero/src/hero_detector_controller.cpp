/*
 * Runs the hero's treasure detector while the input mode is Detector. A mode change switches the
 * pulsator, the radius projector and a routine that gathers treasure positions at intervals;
 * meanwhile every frame measures the distance to the nearest gathered position and turns it into
 * the closeness the pulsator shows. The slow part and the per-frame part meet in the shared
 * position list, so the pulse follows the hero's movement at once, but a change in the treasures
 * only after the next gathering.
 */
#include "game/hero/hero_detector_controller.h"

#include "game/hero/hero_anim_controller.h"
#include "game/hero/hero_facade.h"
#include "platform/scene/scene_object.h"

namespace Ostrivale::Game {

void HeroDetectorController::SetTemplateParts(Inventory::TreasurePulsator* pulsator, platform::Projector* maxRadiusProj) {
    _pulsator = pulsator;
    _maxRadiusProj = maxRadiusProj;
}

void HeroDetectorController::Initialize(platform::SignalBus&, const BalanceGameValue& balanceGameValue,
                                        StorageData::InventoryProgress& inventoryProgress, HeroModeInput& heroModeInput,
                                        Boosters::BoosterManager& boosterManager, ChestManager& chestManager,
                                        ArtifactManager& artifactManager, const IslandData& islandData) {
    // The rings take the scene's bus through their own injection; nothing else here fires.
    _balanceGameValue = &balanceGameValue;
    _inventoryProgress = &inventoryProgress;
    _heroModeInput = &heroModeInput;
    _boosterManager = &boosterManager;
    _chestManager = &chestManager;
    _artifactManager = &artifactManager;
    _islandData = &islandData;
    _animController = GetComponent<HeroAnimController>();
    // Drops the earlier subscription first, so a second call does not leave two handlers running.
    _connections.Clear();
    _connections += heroModeInput.OnStateChanged.Subscribe([this] { onHeroStateChanged(); });
    // The subscription reports only later changes, so the current mode is applied by hand.
    onHeroStateChanged();
}

void HeroDetectorController::onHeroStateChanged() {
    HeroModeInput* input = _heroModeInput.Get();
    const bool detecting = input && input->CurrentState() == HeroState::Detector;
    if (Inventory::TreasurePulsator* pulsator = _pulsator.Get()) pulsator->SetActive(detecting);
    setRadiusProjectorShown(detecting);
    // Stopped in either case, so going from Detector to Detector restarts the routine instead of
    // running two.
    StopRoutine("doUpdateTreasureDataList");
    if (detecting) {
        StartRoutine("doUpdateTreasureDataList", doUpdateTreasureDataList());
        if (HeroAnimController* anim = _animController.Get()) anim->SetStateMode(HeroState::Detector);
    }
    _isDetecting = detecting;
}

void HeroDetectorController::setRadiusProjectorShown(bool shown) {
    if (platform::Projector* projector = _maxRadiusProj.Get()) projector->Object().SetActive(shown);
}

platform::Routine HeroDetectorController::doUpdateTreasureDataList() {
    const HeroFacade* hero = GetComponent<HeroFacade>();
    // Built once per run of the routine, while the hero's part is read anew on each pass, so
    // walking to another part changes the list at the next pass.
    const Detector::AidByCell aidByCell = _islandData ? Detector::MakeAidByCell(*_islandData) : Detector::AidByCell{};
    for (;;) {
        _treasurePositions.clear();
        if (hero && _chestManager && _artifactManager) {
            const int aid = hero->CurrentAidIndex();
            for (const platform::Vector3& p : Detector::KeepInIslandPart(_chestManager->GetCurrentTreasurePositionList(), aidByCell, aid))
                _treasurePositions.push_back(p);
            for (const platform::Vector3& p :
                 Detector::KeepInIslandPart(_artifactManager->GetCurrentTreasurePositionList(), aidByCell, aid))
                _treasurePositions.push_back(p);
        }
        co_await platform::WaitSeconds(ListInterval);
    }
}

float HeroDetectorController::DetectorRadius() const {
    if (!_balanceGameValue) return 0.0f;
    // The booster overrides the level: its radius is the fixed end value, whatever detector is
    // owned.
    if (_boosterManager && _boosterManager->IsBoosterLaunched(Boosters::BoosterTag::SuperDetector))
        return _balanceGameValue->BalanceGameValuesSettings().DetectorRadiusEnd;
    return _balanceGameValue->GetDetectorRadius(_inventoryProgress ? _inventoryProgress->DetectorLevel() : 0);
}

void HeroDetectorController::Update(float) {
    if (_isDetecting) updatePulsator();
}

void HeroDetectorController::updatePulsator() {
    const float radius = DetectorRadius();
    // Sized each frame, so a booster starting or ending shows on the ring while detecting.
    if (platform::Projector* projector = _maxRadiusProj.Get()) projector->SetOrthographicSize(radius * RadiusProjectorScale);
    const float nearest = Detector::NearestDistance(GetTransform().Position(), _treasurePositions);
    _closeness = Detector::Closeness(nearest, radius);
    if (Inventory::TreasurePulsator* pulsator = _pulsator.Get()) pulsator->SetPulsatorValue01(_closeness);
}

}  // namespace Ostrivale::Game
