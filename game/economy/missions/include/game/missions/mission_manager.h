#pragma once
// Runs the current island's missions: one executor per mission record, restored from and
// written back to the island's saved missions, rewards paid into the General currency.
#include "game/balance/balance_economy.h"
#include "game/island/island_settings.h"
#include "game/missions/mission_executor.h"
#include "game/progress/currency_progress.h"
#include "game/progress/island_progress.h"
#include "platform/di/hooks.h"
#include "platform/signals/connection.h"
#include "platform/signals/event.h"
#include "platform/signals/signal_bus.h"

#include <memory>
#include <string>
#include <vector>

namespace Ostrivale::Game {

class MissionManager final : public platform::di::IInitializable {
public:
    MissionManager(StorageData::IslandProgress& islandProgress, StorageData::CurrencyProgressCont& currencyProgressCont,
                   platform::SignalBus& signalBus, const BalanceEconomy& balanceEconomy,
                   const IslandSettingsCollection& islandSettingsCollection);
    ~MissionManager() override;

    // Makes the island's executors and starts those whose reward is still open.
    void Initialize() override;

    // The missions in mission-collection order, claimed ones included. They live as long
    // as this manager, that is as long as the game scene.
    std::vector<const Missions::IMissionInfo*> GetMissionInfoList() const;
    // Claims a completed mission's reward and pays it; anything else pays nothing.
    void AcceptMissionReward(const std::string& missionId);

    // Raised whenever a tracked mission counts or is claimed.
    platform::Event<> OnMissionDataChanged;

private:
    void storageMissionData();

    StorageData::IslandProgress& _islandProgress;
    StorageData::CurrencyProgressCont& _currencyProgressCont;
    platform::SignalBus& _signalBus;
    const BalanceEconomy& _balanceEconomy;
    const IslandSettingsCollection& _islandSettingsCollection;
    std::vector<std::unique_ptr<Missions::MissionExecutorBase>> _missionsExecutors;
    // Ends before the executors go.
    platform::Connections _connections;
};

}  // namespace Ostrivale::Game
