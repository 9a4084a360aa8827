/*
 * Initialize turns the island's mission records into executors, restores them from saved text and
 * relays their change events through the manager's own event. Later a storage signal writes all
 * their states back, and AcceptMissionReward claims and pays by id. The executor list is filled
 * only in Initialize, and its order is the order the missions window receives.
 */
#include "game/missions/mission_manager.h"

#include "game/missions/mission_executors.h"
#include "game/signals/project_signals.h"
#include "platform/runtime/log.h"

namespace Ostrivale::Game {

namespace {

using namespace Missions;

// Null for Unknown or a value outside the enum; the caller logs that and skips the record.
std::unique_ptr<MissionExecutorBase> makeExecutor(Game::MissionType type) {
    switch (type) {
        case Game::MissionType::CollectCurrency: return std::make_unique<MissionExecutorCollectCurrency>();
        case Game::MissionType::CollectGems: return std::make_unique<MissionExecutorCollectGems>();
        case Game::MissionType::SellArtifacts: return std::make_unique<MissionExecutorSellArtifacts>();
        case Game::MissionType::DigUpChest: return std::make_unique<MissionExecutorDigUpChests>();
        case Game::MissionType::Upgrade: return std::make_unique<MissionExecutorUpgrade>();
        case Game::MissionType::UseBooster: return std::make_unique<MissionExecutorUseBooster>();
        case Game::MissionType::Unknown: break;
    }
    return nullptr;
}

}  // namespace

MissionManager::MissionManager(StorageData::IslandProgress& islandProgress,
                               StorageData::CurrencyProgressCont& currencyProgressCont, platform::SignalBus& signalBus,
                               const BalanceEconomy& balanceEconomy,
                               const IslandSettingsCollection& islandSettingsCollection)
    : _islandProgress(islandProgress),
      _currencyProgressCont(currencyProgressCont),
      _signalBus(signalBus),
      _balanceEconomy(balanceEconomy),
      _islandSettingsCollection(islandSettingsCollection) {}

// Members go in reverse order of declaration, so the connections, whose handlers use this manager,
// are destroyed first and the executors after them.
MissionManager::~MissionManager() = default;

void MissionManager::Initialize() {
    const IslandSettings& settings = _islandSettingsCollection.GetIslandSettings(_islandProgress.IslandIndex());
    const IslandData islandData = settings.GetIslandMockup().GetIslandData();
    if (islandData.MissionCollection) {
        for (const auto& record : islandData.MissionCollection->GetMissionDataList()) {
            std::unique_ptr<MissionExecutorBase> executor = makeExecutor(record->MissionType);
            if (!executor) {
                platform::Log::Error("ERROR#fds987890lkjklsdf");
                continue;
            }
            const std::string& text = _islandProgress.MissionProgress().GetSerializedMissionData(record->MissionId);
            // Must precede the claim test below, since the claim flag comes out of the saved text.
            executor->Initialize(*record, text, _balanceEconomy, _islandProgress);
            // A completed but unclaimed mission also enters here: StartTrack does nothing for it,
            // but its later claim must still be relayed. Claimed missions skip this, yet stay in
            // the list and are saved.
            if (!executor->RewardAccepted()) {
                _connections += executor->OnMissionDataChanged().Subscribe([this] { OnMissionDataChanged.Invoke(); });
                executor->StartTrack(_signalBus);
            }
            // Moves the pointer, not the executor, so handlers that captured its address stay
            // valid when the vector grows.
            _missionsExecutors.push_back(std::move(executor));
        }
    }
    _connections += _signalBus.Subscribe<SignalNeedToStorageData>([this] { storageMissionData(); });
}

// The pointers are borrowed; the manager keeps ownership.
std::vector<const IMissionInfo*> MissionManager::GetMissionInfoList() const {
    std::vector<const IMissionInfo*> list;
    list.reserve(_missionsExecutors.size());
    for (const auto& executor : _missionsExecutors) list.push_back(executor.get());
    return list;
}

// Acts on the first mission with this id. An unknown id changes nothing, and a repeated call stops
// at the claim flag, so a reward is paid once.
void MissionManager::AcceptMissionReward(const std::string& missionId) {
    for (const auto& executor : _missionsExecutors) {
        if (executor->MissionId() != missionId) continue;
        if (executor->RewardAccepted()) return;
        // Raises the change event before the payment below, so a listener reading the balance at
        // that moment sees it without the reward.
        executor->AcceptReward();
        // Pays only for the claim just made: a mission not yet completed stays open and
        // would otherwise pay on every call.
        if (!executor->RewardAccepted()) return;
        if (executor->MissionRewardType() == Game::MissionRewardType::GeneralCurrency) {
            StorageData::CurrencyProgress& coins = _currencyProgressCont.General();
            coins.SetValue(coins.Value() + executor->RewardValue());
        }
        return;
    }
}

// Claimed missions are written too, which is what keeps them claimed after the next restore.
void MissionManager::storageMissionData() {
    StorageData::MissionProgress& progress = _islandProgress.MissionProgress();
    for (const auto& executor : _missionsExecutors) progress.SetMissionData(executor->MissionId(), executor->GetDataToStorage());
}

}  // namespace Ostrivale::Game
