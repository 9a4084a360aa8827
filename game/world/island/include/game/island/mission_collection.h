#pragma once
// The island's missions as the designer authors them on the mock-up: one entry per
// mission component, in component order, with that component's fields and defaults.
#include "game/island/mission_target_data.h"
#include "game/settings/field_checks.h"
#include "game/settings/game_enums.h"

#include <memory>
#include <string>
#include <vector>

namespace Ostrivale::Game {

struct MissionComponentData {
    // The component's mission record: the record's own defaults, then the base fields and
    // the component's own fields copied over them.
    std::unique_ptr<Missions::MissionTargetDataBase> GetMissionData() const;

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

    // Only the type and the id must be written: a field left out keeps the component's
    // default above. A written value must lie in its range.
    template <typename V>
    void VisitFields(V& v) {
        using namespace Data;
        v("MissionType", Type);
        v("_missionId", _missionId, NotEmpty{});
        v("_missionText", _missionText, Optional{}, NotEmpty{});
        v("_missionRewardType", _missionRewardType, Optional{});
        v("_rewardAmount", _rewardAmount, Optional{}, Range<int>{0, 1000000});
        v("_rewardValueNorm", _rewardValueNorm, Optional{}, Range<float>{0.0f, 100.0f});
        v("_missionUnlockCondition", _missionUnlockCondition, Optional{});
        switch (Type) {
            case MissionType::CollectCurrency:
                v("_currencyTag", _currencyTag, Optional{});
                v("_totalValueNormalized", _totalValueNormalized, Optional{}, Range<float>{0.0f, 100.0f});
                break;
            case MissionType::CollectGems: v("_gemsAmount", _gemsAmount, Optional{}, Range<int>{1, 100000}); break;
            case MissionType::SellArtifacts:
                v("_artifactLevel", _artifactLevel, Optional{}, Range<int>{0, 100});
                v("_anyArtifactLevel", _anyArtifactLevel, Optional{});
                v("_number", _number, Optional{}, Range<int>{1, 100000});
                break;
            case MissionType::DigUpChest:
                v("_level", _level, Optional{}, Range<int>{0, 100});
                v("_amount", _amount, Optional{}, Range<int>{1, 100000});
                break;
            case MissionType::Upgrade:
                v("_upgradeType", _upgradeType, Optional{});
                v("_number", _number, Optional{}, Range<int>{1, 100000});
                break;
            case MissionType::UseBooster:
                v("_boosterTag", _boosterTag, Optional{});
                v("_number", _number, Optional{}, Range<int>{1, 100000});
                v("_anyBooster", _anyBooster, Optional{});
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
    // A new record per mission component, in component order.
    std::vector<std::unique_ptr<Missions::MissionTargetDataBase>> GetMissionDataList() const;

    template <typename V>
    void VisitFields(V& v) {
        v("_missions", _missions);
    }

private:
    std::vector<MissionComponentData> _missions;
};

}  // namespace Ostrivale::Game
