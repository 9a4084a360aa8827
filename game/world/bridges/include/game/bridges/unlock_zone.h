#pragma once
// The pay-in zone of bridges and stalls. Its owner says what is still to pay, what paying
// and unlocking mean and whether it is open already; while the hero stands in the zone,
// coins flow in at max(rest x 0.5, 5) per second until the rest is paid, and then the
// owner unlocks.
//
// A rest below PaidEpsilon counts as paid wherever the zone looks at it: many small
// payments leave a float residue that would otherwise show 0 and never open.
#include "game/progress/currency_progress.h"
#include "platform/motion/timers.h"
#include "platform/runtime/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"
#include "platform/signals/connection.h"
#include "platform/signals/signal_bus.h"

#include <functional>
#include <string>

namespace platform::ui {
class Text;
}

namespace Ostrivale::Game {

class UnlockZone final : public platform::Component {
public:
    static constexpr double PaidEpsilon = 1e-6;
    static constexpr double MinSpeed = 5.0;           // coins per second
    static constexpr double SpeedShareOfRest = 0.5;   // of the rest at the start, per second
    static constexpr float CoinFlowTime = 0.3f;
    static constexpr int CoinFlowStopDelayFrames = 2;
    static constexpr const char* CostFormat = "<sprite=0>{0:0}";

    using UnlockAction = std::function<void()>;
    using CheckIfUnlocked = std::function<bool()>;
    using ChargeAction = std::function<void(double)>;
    using RestCost = std::function<double()>;

    void Inject(platform::Timers& timers);
    // Template parts: the trigger the hero's unlock-zone sensor reports, the label of the
    // rest, and where the coin stream flies to.
    void SetTemplateParts(platform::SceneObject* unlockZoneCollider, platform::ui::Text* costTxt,
                          platform::Transform* coinEndPos);

    // Already open: nothing is subscribed and the label is left as it is.
    void Initialize(platform::SignalBus& signalBus, StorageData::CurrencyProgressCont& currencyProgressCont,
                    UnlockAction unlockAction, CheckIfUnlocked checkIfUnlocked, ChargeAction chargeAction,
                    RestCost getRestCostFunc);

    bool IsUnlocked() const;
    bool IsCharging() const { return IsRoutineRunning("doCharging"); }
    const std::string& CostText() const { return _costText; }
    platform::SceneObject* UnlockZoneCollider() const { return _unlockZoneCollider.Get(); }

    void Update(float dt) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void onHeroIn(platform::SceneObject* collider, platform::Transform* heroCoinStartPos);
    void onHeroOut(platform::SceneObject* collider);
    platform::Routine doCharging();
    void tryToStopCoinFlow();
    void updateCostText();
    double restCost() const;
    double balance() const;

    platform::Weak<platform::SceneObject> _unlockZoneCollider;
    platform::Weak<platform::ui::Text> _costTxt;
    platform::Weak<platform::Transform> _coinEndPos;

    platform::Timers* _timers = nullptr;
    platform::SignalBus* _signalBus = nullptr;
    StorageData::CurrencyProgressCont* _currencyProgressCont = nullptr;
    UnlockAction _unlockAction;
    ChargeAction _chargeAction;
    RestCost _getRestCostFunc;
    CheckIfUnlocked _checkIfUnlockedAction;
    bool _coinFlowActive = false;

    std::string _costText;
    platform::Connections _connections;
};

}  // namespace Ostrivale::Game
