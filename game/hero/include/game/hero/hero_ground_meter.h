#pragma once
// How much ground lies under the shovel in front of the hero, 0..1, measured once a frame
// by rays down through the dig spot.
#include "game/settings/common_settings.h"
#include "platform/physics/sensor.h"
#include "platform/runtime/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"

#include <vector>

namespace Ostrivale::Game {

class HeroGroundMeter final : public platform::Component {
public:
    void Initialize(const CommonSettings& commonSettings);
    float GroundAmount() const { return _groundAmount; }

    // The reading for the given ray hits (world y of each detecting sensor's first hit).
    static float Measure(const std::vector<float>& hitHeights, float top, float low, float groundDeep);

    // Template fields.
    void SetTemplateParts(std::vector<platform::RaySensor*> sensors, platform::SceneObject* topDigPos,
                          platform::SceneObject* lowerDigPos);

private:
    platform::Routine doUpdateGroundAmountFromHero01();
    void calcGroundAmountFromHero01();

    std::vector<platform::Weak<platform::RaySensor>> _sensors;
    platform::Weak<platform::SceneObject> _topDigPos;
    platform::Weak<platform::SceneObject> _lowerDigPos;
    const CommonSettings* _commonSettings = nullptr;
    float _groundAmount = 0.0f;
    std::vector<float> _hitHeights;   // this frame's, kept for its storage
};

}  // namespace Ostrivale::Game
