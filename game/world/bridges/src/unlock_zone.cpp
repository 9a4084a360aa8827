/*
 * Runs the payment for whatever owner supplied the callbacks, keeping no price or paid amount of
 * its own. Hero signals start and stop the doCharging routine, which charges a share per frame,
 * asks the owner again for the rest and unlocks once it is paid. Update catches a rest that is
 * paid without charging. _coinFlowActive pairs a started coin stream with one stop request,
 * whichever path ends it.
 */
#include "game/bridges/unlock_zone.h"

#include "game/coins/coin_flow_manager.h"
#include "game/signals/scene_signals.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/text.h"
#include "wexmoorly/utils/text_format.h"

#include <algorithm>

namespace Ostrivale::Game {

using namespace Signals;

void UnlockZone::Inject(platform::Timers& timers) { _timers = &timers; }

void UnlockZone::SetTemplateParts(platform::SceneObject* unlockZoneCollider, platform::ui::Text* costTxt,
                                  platform::Transform* coinEndPos) {
    _unlockZoneCollider = unlockZoneCollider;
    _costTxt = costTxt;
    _coinEndPos = coinEndPos;
}

void UnlockZone::Initialize(platform::SignalBus& signalBus, StorageData::CurrencyProgressCont& currencyProgressCont,
                            UnlockAction unlockAction, CheckIfUnlocked checkIfUnlocked, ChargeAction chargeAction,
                            RestCost getRestCostFunc) {
    _signalBus = &signalBus;
    _currencyProgressCont = &currencyProgressCont;
    _unlockAction = std::move(unlockAction);
    _chargeAction = std::move(chargeAction);
    _getRestCostFunc = std::move(getRestCostFunc);
    _checkIfUnlockedAction = std::move(checkIfUnlocked);
    // The callbacks are stored first because IsUnlocked asks one of them.
    if (IsUnlocked()) return;
    _connections += _signalBus->Subscribe<SignalHeroInUnlockZone>(
        [this](const SignalHeroInUnlockZone& s) { onHeroIn(s.UnlockZoneCollider.Get(), s.HeroCoinStartPos.Get()); });
    _connections += _signalBus->Subscribe<SignalHeroOutUnlockZone>(
        [this](const SignalHeroOutUnlockZone& s) { onHeroOut(s.UnlockZoneCollider.Get()); });
    updateCostText();
}

bool UnlockZone::IsUnlocked() const { return _checkIfUnlockedAction ? _checkIfUnlockedAction() : false; }

double UnlockZone::restCost() const { return _getRestCostFunc ? _getRestCostFunc() : 0.0; }

double UnlockZone::balance() const { return _currencyProgressCont ? _currencyProgressCont->General().Value() : 0.0; }

void UnlockZone::onHeroIn(platform::SceneObject* collider, platform::Transform* heroCoinStartPos) {
    // The signal reaches every subscribed zone, so each picks out its own trigger. The null test
    // comes first, as a lost trigger of its own would also read as null and match.
    if (!collider || collider != _unlockZoneCollider.Get() || !Object().ActiveInHierarchy()) return;
    if (!(balance() > 0.0) || !(restCost() > PaidEpsilon)) return;
    _coinFlowActive = true;
    _signalBus->Fire(CoinFlowManager::RequestToRunFlowSignal(heroCoinStartPos, _coinEndPos.Get(), CoinFlowTime));
    // Entering again replaces the running routine, so there is one payer at a time and its speed
    // is taken from the present rest.
    StopRoutine("doCharging");
    StartRoutine("doCharging", doCharging());
}

// Unlike onHeroIn, this doesn't ask whether the zone is active, so leaving a hidden zone still
// ends the payment.
void UnlockZone::onHeroOut(platform::SceneObject* collider) {
    if (!collider || collider != _unlockZoneCollider.Get()) return;
    StopRoutine("doCharging");
    tryToStopCoinFlow();
}

platform::Routine UnlockZone::doCharging() {
    // Fixed once per entry, so the payment runs evenly: a rest of 100 gives 50 coins per second,
    // about two seconds in all, while a rest of 4 gives 2, raised to 5.
    const double speed = std::max(restCost() * SpeedShareOfRest, MinSpeed);
    for (;;) {
        const double coins = balance();
        const double rest = restCost();
        // Too few coins pause the routine instead of ending it, so payment resumes if the balance
        // reaches 1 while the hero still stands here.
        if (coins < 1.0 || rest <= PaidEpsilon) {
            tryToStopCoinFlow();
            co_await platform::WaitFrame();
            continue;
        }
        // Capped by both balance and rest: at 50 per second a frame of 0.02 s pays 1 coin, but
        // with 0.4 left it pays 0.4.
        const double pay = std::min(speed * static_cast<double>(GetEngine().GetTime().deltaTime), std::min(coins, rest));
        if (pay > 0.0) _chargeAction(pay);
        // Asked anew, because the charge has just changed it.
        if (restCost() <= PaidEpsilon) {
            _unlockAction();
            tryToStopCoinFlow();
            _signalBus->Fire(Other::SignalHapticFine{});
            co_return;
        }
        updateCostText();
        co_await platform::WaitFrame();
    }
}

void UnlockZone::tryToStopCoinFlow() {
    // Unlocking may hide the zone and so come here through OnDisable before doCharging makes its
    // own call; the cleared flag lets the second call do nothing.
    if (!_coinFlowActive) return;
    _coinFlowActive = false;
    // A timer owned by the zone rather than a routine on it: the zone is often hidden in
    // the very step that stops the flow (its owner just opened), and a hidden zone runs no
    // routine, which would leave the stream running for ever.
    platform::SignalBus* bus = _signalBus;
    if (_timers)
        _timers->TimerFrames(CoinFlowStopDelayFrames, [bus] { bus->Fire(CoinFlowManager::RequestToStopFlowSignal{}); }, this)
            .Release();
}

void UnlockZone::updateCostText() {
    double rest = restCost();
    if (rest <= PaidEpsilon) rest = 0.0;
    _costText = Wexmoorly::Utils::TextFormat::Format(CostFormat, rest);
    if (platform::ui::Text* text = _costTxt.Get()) text->SetText(_costText);
}

void UnlockZone::Update(float) {
    // Before Initialize restCost() falls back to 0, which would read as paid.
    if (!_getRestCostFunc) return;
    // onHeroIn turns away a rest this small, so a residue left by earlier payments has to open the
    // zone here.
    if (restCost() <= PaidEpsilon) {
        if (_unlockAction) _unlockAction();
        tryToStopCoinFlow();
    }
}

void UnlockZone::OnDisable() { tryToStopCoinFlow(); }

void UnlockZone::OnDestroy() {
    // Try-unsubscribe: a zone that was open from the start never subscribed.
    _connections.Clear();
    tryToStopCoinFlow();
}

}  // namespace Ostrivale::Game
