#pragma once
// The island's missions as the designer authors them on the mock-up: one entry per
// mission component, in component order, with that component's fields and defaults.
#include "game/settings/field_checks.h"
#include "game/settings/game_enums.h"

#include <string>
#include <vector>

namespace Ostrivale::Game {

struct MissionComponentData {
    MissionType Type = MissionType::Unknown;  // which component: `MissionDataComp...`

    // `MissionDataBaseComp`
    std::string _missionId;
    std::string _missionText = "?????????????????????";
    MissionRewardType _missionRewardType = MissionRewardType::GeneralCurrency;
    int _rewardAmount = 1;
    float _rewardValueNorm = 0.1f;
    MissionUnlockCondition _missionUnlockCondition = MissionUnlockCondition::OnStart;

    // `MissionDataCompCollectCurrency`
    CurrencyTag _currencyTag = CurrencyTag::General;
    float _totalValueNormalized = 0.5f;
    // `MissionDataCompCollectGems`
    int _gemsAmount = 0;
    // `MissionDataCompSellArtifact` (also `_number`)
    int _artifactLevel = 0;
    bool _anyArtifactLevel = false;
    // `MissionDataCompSellArtifact`, `MissionDataCompUpgrade`, `MissionDataCompUseBooster`
    int _number = 1;
    // `MissionDataCompDigUpChests`
    int _level = -1;
    int _amount = -1;
    // `MissionDataCompUpgrade`
    UpgradeType _upgradeType = UpgradeType::Backpack;
    // `MissionDataCompUseBooster`
    Boosters::BoosterTag _boosterTag = Boosters::BoosterTag::SuperShovel;
    bool _anyBooster = false;

    template <typename V>
    void VisitFields(V& v) {
        using namespace Data;
        v("MissionType", Type);
        v("_missionId", _missionId, NotEmpty{});
        v("_missionText", _missionText, NotEmpty{});
        v("_missionRewardType", _missionRewardType);
        v("_rewardAmount", _rewardAmount, Range<int>{0, 1000000});
        v("_rewardValueNorm", _rewardValueNorm, Range<float>{0.0f, 100.0f});
        v("_missionUnlockCondition", _missionUnlockCondition);
        switch (Type) {
            case MissionType::CollectCurrency:
                v("_currencyTag", _currencyTag);
                v("_totalValueNormalized", _totalValueNormalized, Range<float>{0.0f, 100.0f});
                break;
            case MissionType::CollectGems: v("_gemsAmount", _gemsAmount, Range<int>{1, 100000}); break;
            case MissionType::SellArtifacts:
                v("_artifactLevel", _artifactLevel, Range<int>{0, 100});
                v("_anyArtifactLevel", _anyArtifactLevel);
                v("_number", _number, Range<int>{1, 100000});
                break;
            case MissionType::DigUpChest:
                v("_level", _level, Range<int>{0, 100});
                v("_amount", _amount, Range<int>{1, 100000});
                break;
            case MissionType::Upgrade:
                v("_upgradeType", _upgradeType);
                v("_number", _number, Range<int>{1, 100000});
                break;
            case MissionType::UseBooster:
                v("_boosterTag", _boosterTag);
                v("_number", _number, Range<int>{1, 100000});
                v("_anyBooster", _anyBooster);
                break;
            case MissionType::Unknown: v.Require(false, "MissionType", "a mission needs a mission type"); break;
        }
    }
};

class MissionCollection {
public:
    MissionCollection() = default;
    explicit MissionCollection(std::vector<MissionComponentData> missions) : _missions(std::move(missions)) {}

    const std::vector<MissionComponentData>& Missions() const { return _missions; }

    template <typename V>
    void VisitFields(V& v) {
        v("_missions", _missions);
    }

private:
    std::vector<MissionComponentData> _missions;
};

}  // namespace Ostrivale::Game
