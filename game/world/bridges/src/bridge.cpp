/*
 * Ties one bridge object to the saved progress of its target part. The progress decides whether
 * the walkway or the pay-in zone shows, and the zone gets callbacks that charge coins and unlock
 * the part. Paid and free openings both change the progress, whose event brings them to
 * updateState. SetTemplateParts must run before Initialize, which uses the transforms and the zone
 * it stored.
 */
#include "game/bridges/bridge.h"

#include "game/signals/scene_signals.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "wexmoorly/utils/behaviour_ext.h"

#include <algorithm>

namespace Ostrivale::Game {

void Bridge::SetTemplateParts(platform::SceneObject* bridgeRoot, std::vector<platform::Transform*> toRotate,
                              UnlockZone* unlockZone) {
    _bridgeRoot = bridgeRoot;
    _toRotate.clear();
    for (platform::Transform* t : toRotate) _toRotate.emplace_back(t);
    _unlockZone = unlockZone;
}

void Bridge::Initialize(int targetAidIndex, platform::Vector2Int pos, float angle, platform::SignalBus& signalBus,
                        const BalanceEconomy& balanceEconomy, StorageData::IslandProgress& islandProgress,
                        StorageData::CurrencyProgressCont& currencyProgressCont) {
    _targetAidIndex = targetAidIndex;
    _pos = pos;
    _signalBus = &signalBus;
    _islandProgress = &islandProgress;
    _balanceEconomy = &balanceEconomy;
    for (auto& weak : _toRotate)
        if (platform::Transform* t = weak.Get()) t->SetLocalRotation(platform::math::FromEuler({0.0f, angle, 0.0f}));

    _connections += islandProgress.OnAnyIslandPartUnlocked.Subscribe([this] { updateState(); });

    if (UnlockZone* zone = _unlockZone.Get()) {
        const int t = _targetAidIndex;
        StorageData::IslandProgress* progress = _islandProgress;
        StorageData::CurrencyProgressCont* currencies = &currencyProgressCont;
        zone->Initialize(
            signalBus, currencyProgressCont, [progress, t] { progress->GetIslandPartProgress(t).Unlock(); },
            [progress, t] { return !progress->GetIslandPartProgress(t).Locked(); },
            [progress, currencies, t](double v) {
                // The balance falls and the part's spent value rises by the same v, so the next
                // RestCost is lower by v: at a price of 20 with 5 spent, paying 3 leaves 12.
                StorageData::CurrencyProgress& general = currencies->General();
                general.SetValue(general.Value() - v);
                progress->GetIslandPartProgress(t).Spend(v);
            },
            [this] { return RestCost(); });
    }
    Wexmoorly::Utils::Extensions::BehaviourExt::InvokeOnNextFrame(*this, [this] { updateState(); });
}

double Bridge::RestCost() const {
    StorageData::IslandPartProgress& part = _islandProgress->GetIslandPartProgress(_targetAidIndex);
    // An open part owes nothing, however little was paid in before it opened for free.
    if (!part.Locked()) return 0.0;
    // The price of the bridge into part T is set by the part it leaves, T - 1; what was paid
    // in before, also in earlier sessions, counts.
    return std::max(0.0, _balanceEconomy->GetPriceOfBridge(_targetAidIndex - 1, 0) - part.SpentValue());
}

bool Bridge::IsOpen() const { return _islandProgress && !_islandProgress->GetIslandPartProgress(_targetAidIndex).Locked(); }

void Bridge::UnlockBridge() {
    _islandProgress->GetIslandPartProgress(_targetAidIndex).Unlock();
    if (UnlockZone* zone = _unlockZone.Get()) zone->Object().SetActive(false);
}

void Bridge::updateState() {
    const int t = _targetAidIndex;
    // Part 1 has no bridge before it to wait for; for t = 3, part 2 must be open before the zone
    // shows.
    const bool allowed = t < 2 || !_islandProgress->GetIslandPartProgress(t - 1).Locked();
    const bool locked = _islandProgress->GetIslandPartProgress(t).Locked();
    platform::SceneObject* root = _bridgeRoot.Get();
    UnlockZone* zone = _unlockZone.Get();
    if (locked) {
        if (root) root->SetActive(false);
        if (zone) zone->Object().SetActive(allowed);
    } else {
        if (root) root->SetActive(true);
        if (zone) zone->Object().SetActive(false);
        // Fires on the step from locked to open. _locked starts true, so a part that is already
        // open in the progress fires on the first pass too; later passes find _locked false and
        // stay silent.
        if (_locked) _signalBus->Fire(Signals::SignalUnlockedBridge(_pos));
    }
    _locked = locked;
}

// The progress handler captures this bridge, so it must go before the bridge does.
void Bridge::OnDestroy() { _connections.Clear(); }

}  // namespace Ostrivale::Game
