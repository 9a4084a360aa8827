/*
 * These are the steps every mission kind shares, with the differences reached through virtual
 * hooks. Initialize must come before StartTrack, because it decides whether the mission is already
 * completed. From then on counted drives completion, and AcceptReward closes the mission.
 */
#include "game/missions/mission_executor.h"

#include "platform/runtime/log.h"
#include "game/missions/mission_values.h"
#include "wexmoorly/utils/text_format.h"

namespace Ostrivale::Game::Missions {

using Wexmoorly::Utils::TextFormat;

void MissionExecutorBase::Initialize(const MissionTargetDataBase& targetTargetData, const std::string& serializedData,
                                     const BalanceEconomy& balanceEconomy, StorageData::IslandProgress&) {
    if (!takeRecord(targetTargetData)) {
        platform::Log::Error("ERROR#msn4kind: mission '{}' of type {} was handed to an executor of another kind",
                             targetTargetData.MissionId, static_cast<int>(targetTargetData.MissionType));
        return;
    }
    readData(serializedData);
    _rewardValue = MissionRewardValue(rewardBase(balanceEconomy), record().RewardValueNorm);
    // The target may depend on the balance, so it is set before the check compares the counter
    // with it.
    prepareTarget(balanceEconomy);
    checkIfCompleted();
}

void MissionExecutorBase::StartTrack(platform::SignalBus& signalBus) {
    if (_completed) return;
    _tracking = true;
    _signalBus = &signalBus;
    _subscription = subscribe(signalBus);
}

void MissionExecutorBase::AcceptReward() {
    if (!_completed || RewardAccepted()) return;
    setRewardAccepted();
    _onMissionDataChanged.Invoke();
}

std::string MissionExecutorBase::CurrentValue() const { return TextFormat::Number(counterValue(), "0"); }

std::string MissionExecutorBase::TargetValue() const { return TextFormat::Number(targetValue(), "0"); }

// Completion is settled before listeners run, so the notice for the last signal already shows the
// mission as completed.
void MissionExecutorBase::counted() {
    checkIfCompleted();
    _onMissionDataChanged.Invoke();
}

// During Initialize the bus pointer is still null, so a mission restored as completed has no
// subscription to end.
void MissionExecutorBase::checkIfCompleted() {
    if (_completed || counterValue() < targetValue()) return;
    _completed = true;
    // A signal after completion is not counted; this may run inside that signal's delivery.
    if (_signalBus) _subscription.Disconnect();
}

}  // namespace Ostrivale::Game::Missions
