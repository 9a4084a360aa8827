/*
 * Converts flat mission components into typed target records. GetMissionDataList goes through the
 * stored components in order and asks each for its record; GetMissionData picks the record class
 * by Type, lets makeRecord copy the shared fields and then adds the fields that type uses. The
 * records are new on every call and belong to the caller, so changing them leaves the components
 * as they were.
 */
#include "game/island/mission_collection.h"

namespace Ostrivale::Game {

namespace {

using namespace Missions;

// Record has to offer the common members set here; GetMissionData also needs it to be
// MissionTargetDataBase or derived from it, for the return to convert.
template <typename Record>
std::unique_ptr<Record> makeRecord(const MissionComponentData& c) {
    auto record = std::make_unique<Record>();
    record->MissionId = c._missionId;
    record->MissionType = c.Type;
    record->MissionText = c._missionText;
    record->MissionRewardType = c._missionRewardType;
    record->RewardAmount = c._rewardAmount;
    record->RewardValueNorm = c._rewardValueNorm;
    record->MissionUnlockCondition = c._missionUnlockCondition;
    return record;
}

}  // namespace

// Fields that the chosen type doesn't use are ignored, whatever they hold: a DigUpChest component
// takes _level and _amount, and its _number goes nowhere.
std::unique_ptr<MissionTargetDataBase> MissionComponentData::GetMissionData() const {
    switch (Type) {
        case MissionType::CollectCurrency: {
            auto r = makeRecord<MissionTargetDataCollectCurrency>(*this);
            r->CurrencyTag = _currencyTag;
            r->TotalValueNormalized = _totalValueNormalized;
            return r;
        }
        case MissionType::CollectGems: {
            auto r = makeRecord<MissionTargetDataCollectGems>(*this);
            r->GemsAmount = _gemsAmount;
            return r;
        }
        case MissionType::SellArtifacts: {
            auto r = makeRecord<MissionTargetDataSellArtifact>(*this);
            r->ArtifactLevel = _artifactLevel;
            r->AnyArtifactLevel = _anyArtifactLevel;
            r->Number = _number;
            return r;
        }
        case MissionType::DigUpChest: {
            auto r = makeRecord<MissionTargetDataDigUpChests>(*this);
            r->Level = _level;
            r->Amount = _amount;
            return r;
        }
        case MissionType::Upgrade: {
            auto r = makeRecord<MissionTargetDataUpgrade>(*this);
            r->UpgradeType = _upgradeType;
            r->Number = _number;
            return r;
        }
        case MissionType::UseBooster: {
            auto r = makeRecord<MissionTargetDataUseBooster>(*this);
            r->BoosterTag = _boosterTag;
            r->Number = _number;
            r->AnyBooster = _anyBooster;
            return r;
        }
        // There is no default label, so a Type value outside the enum also ends in the base record
        // below.
        case MissionType::Unknown: break;
    }
    // No component has this type; the mission manager reports and leaves the record out.
    return makeRecord<MissionTargetDataBase>(*this);
}

std::vector<std::unique_ptr<Missions::MissionTargetDataBase>> MissionCollection::GetMissionDataList() const {
    std::vector<std::unique_ptr<Missions::MissionTargetDataBase>> list;
    list.reserve(_missions.size());
    for (const MissionComponentData& mission : _missions) list.push_back(mission.GetMissionData());
    return list;
}

}  // namespace Ostrivale::Game
