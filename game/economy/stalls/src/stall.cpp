/*
 * Builds a stall from the template its kind names, binds it to its saved record on the island, and
 * switches it between closed, with the pay-in zone showing, and open, with the booth showing.
 * Create looks up and instantiates the template, runs initialize, then starts whichever selling or
 * window behaviour the object carries. While the stall is closed, the pay-in zone works through
 * callbacks that spend from the general balance, write to the record and finally open the stall.
 * Once open, zone signals from the bus are filtered down to this stall's own collider and passed
 * on through OnHeroInZone and OnHeroOutZone, which the behaviours subscribe to.
 */
#include "game/stalls/stall.h"

#include "game/signals/scene_signals.h"
#include "game/stalls/stall_sell_artifact.h"
#include "game/stalls/stall_sell_gems.h"
#include "game/stalls/stall_show_window_controller.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/scene/scene_object.h"

#include <algorithm>

namespace Ostrivale::Game {

using namespace Signals;

namespace {
const char* stallTypeName(StallType type) {
    switch (type) {
        case StallType::SellGems: return "SellGems";
        case StallType::SellArtifacts: return "SellArtifacts";
        case StallType::UpgradeInventory: return "UpgradeInventory";
        case StallType::Unknown: return "Unknown";
    }
    // Reached only by a value outside the enumerators, such as a bad cast.
    return "Unknown";
}
}  // namespace

// Only references are kept, and created stalls hold pointers to the same progress and balance
// objects, so these must outlive both the factory and its stalls.
Stall::Factory::Factory(const StallSettings& stallSettings, platform::SignalBus& signalBus,
                        StorageData::IslandProgress& islandProgress, StorageData::CurrencyProgressCont& currencyProgressCont,
                        const BalanceEconomy& balanceEconomy, const Settings::GemSettings& gemSettings,
                        Wexmoorly::Interfaces::ICurrent<HeroFacade>& heroFacade, platform::Engine& engine)
    : _stallSettings(stallSettings),
      _signalBus(signalBus),
      _islandProgress(islandProgress),
      _currencyProgressCont(currencyProgressCont),
      _balanceEconomy(balanceEconomy),
      _gemSettings(gemSettings),
      _heroFacade(heroFacade),
      _engine(engine) {}

// The first settings entry of the kind wins. Every failure is logged and gives null, so callers
// must test the result.
Stall* Stall::Factory::Create(StallType type, int islandPartIndex, int stallIndex) {
    const auto& list = _stallSettings.StallDataList;
    auto data = std::find_if(list.begin(), list.end(), [type](const StallData& d) { return d.StallType == type; });
    if (data == list.end() || data->StallTemplate.Empty()) {
        platform::Log::Error("ERROR#dsf90089jlksdfjkl value = {}", stallTypeName(type));
        return nullptr;
    }
    platform::SceneObject* object = _engine.Instantiate(data->StallTemplate.Name);
    Stall* stall = object ? object->GetComponent<Stall>() : nullptr;
    if (!stall) {
        platform::Log::Error("ERROR#dsf90089jlksdfjkl value = {}", stallTypeName(type));
        // Without a Stall component nothing would track the new object, so it is removed instead
        // of being left in the scene.
        if (object) _engine.Destroy(*object);
        return nullptr;
    }
    // Has to come before initialize: an unlocked stall opens in there and subscribes only if the
    // bus is set, and a closed one passes the bus on to its pay-in zone.
    stall->_signalBus = &_signalBus;
    stall->initialize(islandPartIndex, stallIndex, _islandProgress, _currencyProgressCont, _balanceEconomy);
    if (auto* window = object->GetComponent<StallShowWindowController>()) window->Initailize(_signalBus);
    if (auto* gems = object->GetComponent<StallSellGems>()) gems->Initailize(_signalBus, _islandProgress, _gemSettings, _balanceEconomy);
    if (auto* artifact = object->GetComponent<StallSellArtifact>())
        artifact->Initialize(_signalBus, _islandProgress, _balanceEconomy, _heroFacade);
    return stall;
}

void Stall::SetTemplateParts(StallType stallType, platform::SceneObject* zoneCollider, UnlockZone* unlockZone,
                             platform::SceneObject* stallRoot) {
    _stallType = stallType;
    _zoneCollider = zoneCollider;
    _unlockZone = unlockZone;
    _stallRoot = stallRoot;
}

// Looked up afresh on each call, and valid only after initialize has set the progress pointer and
// both indices.
StorageData::StallProgress& Stall::record() const {
    return _islandProgress->GetIslandPartProgress(_aidIndex).StallContProgress().GetStallProgress(_stallIndex);
}

// With a price of 100 and 30 spent this gives 70; with 120 spent it gives 0, not -20. Before
// initialize it is 0 too.
double Stall::RestCost() const {
    if (!_islandProgress) return 0.0;
    return std::max(0.0, _balanceEconomy->GetPriceOfStall(_aidIndex, _stallIndex) - record().SpentValue());
}

void Stall::initialize(int aidIndex, int stallIndex, StorageData::IslandProgress& islandProgress,
                       StorageData::CurrencyProgressCont& currencyProgressCont, const BalanceEconomy& balanceEconomy) {
    // Stall 3 of part 2 gets id 203. Ids stay unique only while the stall index is between 0 and
    // 99.
    StallId = stallIndex + aidIndex * 100;
    _aidIndex = aidIndex;
    _stallIndex = stallIndex;
    _islandProgress = &islandProgress;
    _balanceEconomy = &balanceEconomy;
    // A stall bought earlier opens at once, and its pay-in zone is left without callbacks because
    // it is switched off.
    if (record().IsUnlocked()) {
        setStallActive(true);
        return;
    }
    setStallActive(false);
    if (UnlockZone* zone = _unlockZone.Get()) {
        StorageData::CurrencyProgressCont* currencies = &currencyProgressCont;
        zone->Initialize(
            *_signalBus, currencyProgressCont,
            [this] {
                record().Unlock();
                setStallActive(true);
            },
            [this] { return record().IsUnlocked(); },
            [this, currencies](double value) {
                // The amount leaves the general balance and is booked on the stall's record, from
                // which RestCost works out what is still owed.
                StorageData::CurrencyProgress& general = currencies->General();
                general.SetValue(general.Value() - value);
                record().Spend(value);
            },
            [this] { return RestCost(); });
    }
}

void Stall::setStallActive(bool open) {
    platform::SceneObject* root = _stallRoot.Get();
    UnlockZone* zone = _unlockZone.Get();
    if (open) {
        if (root) root->SetActive(true);
        if (zone) zone->Object().SetActive(false);
        // The zone may ask to unlock on several frames: subscribe once.
        if (!_open && _signalBus) {
            // The bus delivers the signal to every open stall, so each compares colliders. The
            // null test keeps a vanished collider from matching a stall whose own collider is gone
            // as well.
            _zoneConnections += _signalBus->Subscribe<SignalHeroInStallZone>([this](const SignalHeroInStallZone& s) {
                if (s.StallZoneCollider.Get() && s.StallZoneCollider.Get() == _zoneCollider.Get()) OnHeroInZone.Invoke();
            });
            _zoneConnections += _signalBus->Subscribe<SignalHeroOutStallZone>([this](const SignalHeroOutStallZone& s) {
                if (s.StallZoneCollider.Get() && s.StallZoneCollider.Get() == _zoneCollider.Get()) OnHeroOutZone.Invoke();
            });
        }
    } else {
        if (root) root->SetActive(false);
        if (zone) zone->Object().SetActive(true);
        _zoneConnections.Clear();
    }
    // Set last, because the subscription guard above needs the state from before this call.
    _open = open;
}

void Stall::OnDestroy() { _zoneConnections.Clear(); }

}  // namespace Ostrivale::Game
