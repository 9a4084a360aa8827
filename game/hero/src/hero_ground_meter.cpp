/*
 * Works out how much ground is left at the dig spot as one value from 0 to 1. Each frame a routine
 * pulses the sensors by hand, collects the height of the first hit of each and lets Measure place
 * the highest one between the top and the lower mark. While the settings or a mark are missing,
 * the last amount stays as it is.
 */
#include "game/hero/hero_ground_meter.h"

#include "game/balance/balance_game_value.h"
#include "platform/scene/scene_object.h"

#include <algorithm>

namespace Ostrivale::Game {

void HeroGroundMeter::SetTemplateParts(std::vector<platform::RaySensor*> sensors, platform::SceneObject* topDigPos,
                                       platform::SceneObject* lowerDigPos) {
    _sensors.assign(sensors.begin(), sensors.end());
    _topDigPos = topDigPos;
    _lowerDigPos = lowerDigPos;
}

void HeroGroundMeter::Initialize(const CommonSettings& commonSettings) {
    _commonSettings = &commonSettings;
    for (const auto& sensor : _sensors)
        if (platform::RaySensor* s = sensor.Get()) s->SetUpdateMode(platform::SensorUpdateMode::Manual);
    // Ends the loop of an earlier Initialize, so that a repeated call doesn't leave two loops
    // pulsing the sensors.
    StopAllRoutines();
    StartRoutine("doUpdateGroundAmountFromHero01", doUpdateGroundAmountFromHero01());
    calcGroundAmountFromHero01();
}

platform::Routine HeroGroundMeter::doUpdateGroundAmountFromHero01() {
    for (;;) {
        calcGroundAmountFromHero01();
        co_await platform::WaitFrame();
    }
}

// The highest hit wins and no hits give 0. With top 0, low -2 and groundDeep 1 the range is 2 and
// the floor -1, so a hit at 0 gives 0.5.
float HeroGroundMeter::Measure(const std::vector<float>& hitHeights, float top, float low, float groundDeep) {
    const float range = top - low;
    if (!(range > 0.0f)) return 0.0f;   // marks out of order measure nothing
    const float floor = std::max(low, -groundDeep);
    float amount = 0.0f;
    for (float y : hitHeights) amount = std::max(amount, Clamp01(std::max(0.0f, y - floor) / range));
    return amount;
}

void HeroGroundMeter::calcGroundAmountFromHero01() {
    platform::SceneObject* top = _topDigPos.Get();
    platform::SceneObject* low = _lowerDigPos.Get();
    if (!_commonSettings || !top || !low) return;
    _hitHeights.clear();
    for (const auto& weak : _sensors) {
        platform::RaySensor* sensor = weak.Get();
        if (!sensor) continue;
        sensor->Pulse();
        if (sensor->DetectsAny() && !sensor->DetectedHits().empty()) _hitHeights.push_back(sensor->DetectedHits().front().point.y);
    }
    _groundAmount =
        Measure(_hitHeights, top->GetTransform().Position().y, low->GetTransform().Position().y, _commonSettings->GroundDeep);
}

}  // namespace Ostrivale::Game
