#pragma once
// The plain mission records the mission executors run on, one kind per mission type.
// Their defaults apply only to a record made without a component; a component's
// `GetMissionData` always overwrites them.
#include "game/settings/game_enums.h"

#include <string>

namespace Ostrivale::Game::Missions {

struct MissionTargetDataBase {
    virtual ~MissionTargetDataBase() = default;

    std::string MissionId;
    std::string MissionText;
    Game::MissionRewardType MissionRewardType = Game::MissionRewardType::GeneralCurrency;
    int RewardAmount = 1;
    float RewardValueNorm = 0.01f;
    Game::MissionUnlockCondition MissionUnlockCondition = Game::MissionUnlockCondition::OnStart;
    Game::MissionType MissionType = Game::MissionType::Unknown;
};

struct MissionTargetDataCollectCurrency final : MissionTargetDataBase {
    Game::CurrencyTag CurrencyTag = Game::CurrencyTag::General;
    float TotalValueNormalized = 0.5f;
};

struct MissionTargetDataCollectGems final : MissionTargetDataBase {
    int GemsAmount = 5;
};

struct MissionTargetDataSellArtifact final : MissionTargetDataBase {
    int ArtifactLevel = 0;
    bool AnyArtifactLevel = false;
    int Number = 1;
};

struct MissionTargetDataDigUpChests final : MissionTargetDataBase {
    int Level = 0;
    int Amount = 1;
};

struct MissionTargetDataUpgrade final : MissionTargetDataBase {
    Game::UpgradeType UpgradeType = Game::UpgradeType::Backpack;
    int Number = 1;
};

struct MissionTargetDataUseBooster final : MissionTargetDataBase {
    Boosters::BoosterTag BoosterTag = Boosters::BoosterTag::SuperShovel;
    int Number = 1;
    bool AnyBooster = false;
};

}  // namespace Ostrivale::Game::Missions
