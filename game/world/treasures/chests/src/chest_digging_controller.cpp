/*
 * Prepares a chest for digging and, when it is dug out, records that and plays the timeline ending
 * in its destruction. SetTemplateParts and Inject have to run before Awake, which uses both the
 * parts and the bus. onDagOut does the bookkeeping and sends the pick-up and mission signals at
 * once, while the lid, the coins and the dissolve wait for their times on the timeline. The
 * dissolve works on the private materials that Awake made.
 */
#include "game/treasures/chest_digging_controller.h"

#include "game/signals/project_signals.h"
#include "game/treasures/chest.h"
#include "platform/runtime/engine.h"
#include "platform/scene/material.h"
#include "platform/scene/scene_object.h"

#include <algorithm>
#include <string>

namespace Ostrivale::Game {

void ChestDiggingController::SetTemplateParts(const Layout& layout) {
    setWatchParts(layout.Watch);
    _okMsg = layout.OkMsg;
    _meshRenderers.assign(layout.MeshRenderers.begin(), layout.MeshRenderers.end());
    _chestOpener = layout.ChestOpener;
}

void ChestDiggingController::Inject(platform::SignalBus& signalBus, StorageData::IslandProgress& islandProgress,
                                    const BalanceEconomy& balanceEconomy, platform::Tweens& tweens) {
    _signalBus = &signalBus;
    _islandProgress = &islandProgress;
    _balanceEconomy = &balanceEconomy;
    _tweens = &tweens;
}

void ChestDiggingController::Awake() {
    startWatching(*_signalBus);
    if (auto* ok = _okMsg.Get()) ok->SetActive(false);
    for (platform::MeshRenderer* r : dissolvingRenderers()) {
        // A material of its own, so that one chest dissolving leaves the others whole.
        auto own = r->SharedMaterial()->Clone(r->SharedMaterial()->Name());
        own->SetFloat(std::string(DissolvePropertyName), 0.0f);
        r->SetSharedMaterial(own);
    }
    if (auto* opener = _chestOpener.Get()) opener->Close();
}

Chest* ChestDiggingController::chest() const { return Object().GetComponent<Chest>(); }

std::vector<platform::MeshRenderer*> ChestDiggingController::dissolvingRenderers() const {
    const std::string property(DissolvePropertyName);
    std::vector<platform::MeshRenderer*> out;
    // Two at most: a chest with one renderer gives min(2, 1) = 1, and one with none gives an empty
    // list.
    for (std::size_t i = 0; i < std::min<std::size_t>(2, _meshRenderers.size()); ++i) {
        platform::MeshRenderer* r = _meshRenderers[i].Get();
        // Awake relies on this check when it clones the shared material without testing it.
        if (r && r->SharedMaterial() && r->SharedMaterial()->HasFloat(property)) out.push_back(r);
    }
    return out;
}

void ChestDiggingController::onDagOut() {
    // A second call would mark, signal and pay out again.
    if (_dugOut) return;
    _dugOut = true;
    Chest* self = chest();
    if (auto* bar = progressBar()) bar->SetVisible(false);
    if (auto* zone = treasureCollider()) zone->SetActive(false);
    const platform::Vector2Int cell = self ? self->CellPosition() : platform::Vector2Int{0, 0};
    _islandProgress->TreasureProgress().MarkAsDugOut(cell);
    // ChestManager drops the chest from its list on this signal, well before the object itself is
    // destroyed.
    _signalBus->Fire(Signals::SignalChestWasPickedUp(self));
    if (auto* ok = _okMsg.Get()) ok->SetActive(true);
    const double value = _balanceEconomy->GetRewardOfChest(self ? self->Level() : 0);

    // The chest owns its timeline: unloading the scene half way through ends it quietly.
    platform::Sequence timeline = _tweens->NewSequence();
    timeline.InsertCallback(OpenAt, [this] {
        if (auto* opener = _chestOpener.Get()) opener->Open();
        _signalBus->Fire(Other::SignalHapticFine{});
    });
    timeline.InsertCallback(CoinsAt, [this, value] {
        const platform::Vector3 above = Object().GetTransform().Position() + platform::Vector3(0.0f, 2.0f, 0.0f);
        _signalBus->Fire(Signals::SignalRequestToSpawnCoinCircle(value, above));
    });
    for (platform::MeshRenderer* r : dissolvingRenderers()) {
        auto dissolve = _tweens->MaterialFloat(r->SharedMaterial(), std::string(DissolvePropertyName), 1.0f, DissolveSeconds);
        timeline.Insert(DissolveAt, dissolve.SetEase(platform::Ease::OutSine));
    }
    // Without a dissolve the chest still goes at the dissolve's start.
    timeline.InsertCallback(DissolveAt, [] {});
    timeline.SetOwner(*this);
    // With a dissolve the end comes at 3.15 + 0.8 = 3.95 seconds, without one at 3.15; the lid,
    // opened from 2.0 for 0.5 seconds, is done by then.
    timeline.OnComplete([this] { Object().GetEngine()->Destroy(Object()); });

    // Sent on the dig itself, not at the end of the timeline.
    _signalBus->Fire(Missions::ChestDugOutMissionSignal(self ? self->Level() : 0));
}

}  // namespace Ostrivale::Game
