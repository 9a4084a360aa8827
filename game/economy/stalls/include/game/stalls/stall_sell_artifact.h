#pragma once
// The artifact stall's behaviour: entering the open stall's zone announces the stall to
// whatever the hero carries; a sale made there counts up for value / 10 s (at most 2) and
// then throws the value toward the hero as 3 to 30 coins of equal value. Each sale runs in
// a routine of its own, so several sales run side by side.
#include "game/balance/balance_economy.h"
#include "game/progress/island_progress.h"
#include "platform/runtime/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"
#include "platform/signals/connection.h"
#include "platform/signals/signal_bus.h"
#include "wexmoorly/interfaces/current.h"

namespace Ostrivale::Game {

class HeroFacade;

class StallSellArtifact final : public platform::Component {
public:
    static constexpr float MaxCountUpTime = 2.0f;

    // Coins of a sale and the pace they are thrown at.
    struct Payout {
        int coinAmount;
        float speed;   // coins per second
    };
    static Payout PayoutFor(double value, double avgRewardForGem);
    static float CountUpTime(double value);

    void SetTemplateParts(platform::Transform* startCoinPos, platform::Transform* endCoinPos);
    void Initialize(platform::SignalBus& signalBus, StorageData::IslandProgress& islandProgress,
                    const BalanceEconomy& balanceEconomy, Wexmoorly::Interfaces::ICurrent<HeroFacade>& heroFacade);

    void OnDestroy() override;

private:
    void onArtifactHasSold(double value, int stallId);
    platform::Routine doCharge(double value);

    platform::Weak<platform::Transform> _startCoinPos;
    platform::Weak<platform::Transform> _endCoinPos;

    platform::SignalBus* _signalBus = nullptr;
    StorageData::IslandProgress* _islandProgress = nullptr;
    const BalanceEconomy* _balanceEconomy = nullptr;
    Wexmoorly::Interfaces::ICurrent<HeroFacade>* _heroFacade = nullptr;
    platform::Connections _connections;
};

}  // namespace Ostrivale::Game
