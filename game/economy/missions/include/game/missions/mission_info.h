#pragma once
// What the missions window and the head-up display read of one mission.
#include "game/settings/game_enums.h"

#include <string>

namespace Ostrivale::Game::Missions {

class IMissionInfo {
public:
    virtual ~IMissionInfo() = default;

    virtual Game::MissionType MissionType() const = 0;
    virtual const std::string& MissionId() const = 0;
    virtual const std::string& MissionText() const = 0;
    // Counter and target as whole numbers.
    virtual std::string CurrentValue() const = 0;
    virtual std::string TargetValue() const = 0;
    virtual Game::MissionRewardType MissionRewardType() const = 0;
    virtual int RewardAmount() const = 0;
    virtual double RewardValue() const = 0;
    virtual bool MissionCompleted() const = 0;
    virtual bool RewardAccepted() const = 0;
    // 0..1; a mission without a positive target counts as done.
    virtual float ProgressValue01() const = 0;
};

}  // namespace Ostrivale::Game::Missions
