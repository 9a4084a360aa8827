#pragma once
// One config per booster kind, and how often buried booster buttons are offered.
#include "game/settings/asset_refs.h"
#include "game/settings/field_checks.h"

#include <vector>

namespace Ostrivale::Game::Boosters {

struct BoosterConfig {
    bool Allowed = true;
    TemplateRef BoosterButtonTemplate{"BoosterButton"};
    BoosterTag Tag = BoosterTag::Unknown;
    SpriteRef Icon;
    float TimeInSeconds = 30.0f;
    float StartOfferDelayInSecond = 0.0f;
    float OfferFrequencyInSecond = 60.0f;

    template <typename V>
    void VisitFields(V& v) {
        using namespace Data;
        v("Allowed", Allowed);
        v("BoosterButtonTemplate", BoosterButtonTemplate);
        v("Tag", Tag);
        v("Icon", Icon);
        v("TimeInSeconds", TimeInSeconds, Range<float>{0.1f, 3600.0f});
        v("StartOfferDelayInSecond", StartOfferDelayInSecond, Range<float>{0.0f, 36000.0f});
        v("OfferFrequencyInSecond", OfferFrequencyInSecond, Range<float>{0.1f, 36000.0f});
        v.Require(Tag != BoosterTag::Unknown, "Tag", "a booster config needs a booster kind");
    }
};

class BoosterConfigCollection {
public:
    BoosterConfigCollection() = default;
    BoosterConfigCollection(float spawnFrequencyInSecond, std::vector<BoosterConfig> configs)
        : _spawnFrequencyInSecond(spawnFrequencyInSecond), _boosterConfigs(std::move(configs)) {}

    float SpawnFrequencyInSecond() const { return _spawnFrequencyInSecond; }
    // The first config with the tag, or nothing.
    const BoosterConfig* GetBoosterConfig(BoosterTag tag) const {
        for (const BoosterConfig& c : _boosterConfigs)
            if (c.Tag == tag) return &c;
        return nullptr;
    }
    // A new list of the same config objects, in order.
    std::vector<const BoosterConfig*> GetCopyOfBoosterConfigList() const {
        std::vector<const BoosterConfig*> list;
        for (const BoosterConfig& c : _boosterConfigs) list.push_back(&c);
        return list;
    }

    template <typename V>
    void VisitFields(V& v) {
        v("_spawnFrequencyInSecond", _spawnFrequencyInSecond, Data::Range<float>{0.1f, 36000.0f});
        v("_boosterConfigs", _boosterConfigs);
        // A second config of a kind would never be read: the first one wins.
        for (size_t i = 0; i < _boosterConfigs.size(); ++i)
            if (GetBoosterConfig(_boosterConfigs[i].Tag) != &_boosterConfigs[i])
                v.Require(false, "_boosterConfigs",
                          "booster " + std::to_string(static_cast<int>(_boosterConfigs[i].Tag)) + " has a second config at " +
                              std::to_string(i));
        // Buried buttons launch only configured kinds; the kinds launched by name need
        // their running time here.
        for (BoosterTag tag : LaunchedByName)
            v.Require(GetBoosterConfig(tag) != nullptr, "_boosterConfigs",
                      "no config for booster " + std::to_string(static_cast<int>(tag)));
    }

    // The kinds the developer console launches by name.
    static constexpr BoosterTag LaunchedByName[] = {BoosterTag::Backpack, BoosterTag::SuperShovel, BoosterTag::GemRush,
                                                    BoosterTag::Magnet};

private:
    float _spawnFrequencyInSecond = 10.0f;
    std::vector<BoosterConfig> _boosterConfigs;
};

}  // namespace Ostrivale::Game::Boosters
