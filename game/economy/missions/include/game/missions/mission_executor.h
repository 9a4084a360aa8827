#pragma once
// One mission at run time: restored from its saved text, counting its signal until the
// target is met, then waiting for its reward to be claimed. Every kind runs the same
// steps; a kind supplies its signal, filter, increment, target and reward base.
#include "game/balance/balance_economy.h"
#include "game/island/mission_target_data.h"
#include "game/missions/mission_info.h"
#include "game/progress/island_progress.h"
#include "platform/signals/connection.h"
#include "platform/signals/event.h"
#include "platform/signals/signal_bus.h"

#include <string>

namespace Ostrivale::Game::Missions {

class IMissionExecutor {
public:
    virtual ~IMissionExecutor() = default;

    // Raised after every counted signal and after a claim.
    virtual platform::Event<>& OnMissionDataChanged() = 0;
    virtual bool Tracking() const = 0;
    virtual bool MissionCompleted() const = 0;
    virtual bool RewardAccepted() const = 0;
    virtual void Initialize(const MissionTargetDataBase& targetTargetData, const std::string& serializedData,
                            const BalanceEconomy& balanceEconomy, StorageData::IslandProgress& islandProgress) = 0;
    virtual void StartTrack(platform::SignalBus& signalBus) = 0;
    virtual void AcceptReward() = 0;
};

class MissionExecutorBase : public IMissionExecutor, public IMissionInfo {
public:
    platform::Event<>& OnMissionDataChanged() final { return _onMissionDataChanged; }
    bool Tracking() const final { return _tracking; }
    bool MissionCompleted() const final { return _completed; }
    // The saved claim flag; one answer for both interfaces.
    bool RewardAccepted() const override = 0;

    // A record of another kind is refused with an error line; the mission then stays empty.
    void Initialize(const MissionTargetDataBase& targetTargetData, const std::string& serializedData,
                    const BalanceEconomy& balanceEconomy, StorageData::IslandProgress& islandProgress) final;
    // Nothing once completed; else counts the kind's signal on `signalBus` until completed.
    void StartTrack(platform::SignalBus& signalBus) final;
    // Only a completed mission whose reward is still open is claimed.
    void AcceptReward() final;
    // The saved text of the counter and the claim.
    virtual std::string GetDataToStorage() const = 0;

    Game::MissionType MissionType() const final { return record().MissionType; }
    const std::string& MissionId() const final { return record().MissionId; }
    const std::string& MissionText() const final { return record().MissionText; }
    std::string CurrentValue() const final;
    std::string TargetValue() const final;
    Game::MissionRewardType MissionRewardType() const final { return record().MissionRewardType; }
    int RewardAmount() const final { return record().RewardAmount; }
    double RewardValue() const final { return _rewardValue; }

protected:
    virtual const MissionTargetDataBase& record() const = 0;
    // Takes a copy of the record; false when it is of another kind.
    virtual bool takeRecord(const MissionTargetDataBase& record) = 0;
    virtual void readData(const std::string& serializedData) = 0;
    virtual void setRewardAccepted() = 0;
    // The value the reward norm applies to (the island's mission total value by default).
    virtual double rewardBase(const BalanceEconomy& balanceEconomy) const {
        return balanceEconomy.GetMissionTotalValue();
    }
    // Called once the record is taken, before the first completion check.
    virtual void prepareTarget(const BalanceEconomy&) {}
    virtual double counterValue() const = 0;
    virtual double targetValue() const = 0;
    virtual platform::Connection subscribe(platform::SignalBus& signalBus) = 0;

    // After a signal that passed the filter has been added to the counter.
    void counted();

private:
    void checkIfCompleted();

    bool _tracking = false;
    bool _completed = false;
    platform::SignalBus* _signalBus = nullptr;
    double _rewardValue = 0.0;
    platform::Connection _subscription;
    platform::Event<> _onMissionDataChanged;
};

}  // namespace Ostrivale::Game::Missions
