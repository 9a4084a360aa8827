#include "wexmoorly/utils/behaviours/rotations.h"

#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"

#include <algorithm>
#include <cmath>

namespace Wexmoorly::Utils {

namespace {
// Whole steps, halves to even; kept inside int so designer data far out of range cannot
// overflow the conversion.
int stepsOf(float angle, float step) {
    const double steps = std::nearbyint(static_cast<double>(angle) / static_cast<double>(step));
    return static_cast<int>(std::clamp(steps, -1.0e9, 1.0e9));
}
}  // namespace

void RotateOnStart::Update(float dt) {
    const platform::Vector3 axes{_xAxis ? 1.0f : 0.0f, _yAxis ? 1.0f : 0.0f, _zAxis ? 1.0f : 0.0f};
    GetTransform().Rotate(axes * _rotateSpeed * dt, platform::Space::Self);
}

float SetRandomStartRotation::Angle(const Config& config, platform::RandomSource& random) {
    if (!config.Axis) return 0.0f;
    if (config.Step > 0.001f) {
        const int lo = stepsOf(config.AngleMin, config.Step);
        const int hi = stepsOf(config.AngleMax, config.Step);
        // An empty range (hi at or below lo) gives lo: the source's range rule.
        return static_cast<float>(random.Range(lo, hi)) * config.Step;
    }
    return random.Range(config.AngleMin, config.AngleMax) * config.Step;
}

void SetRandomStartRotation::Start() {
    // Drawn x, y, z in that order, so a seed gives every prop the same turn on each run.
    const float x = Angle(_x, *_random);
    const float y = Angle(_y, *_random);
    const float z = Angle(_z, *_random);
    GetTransform().Rotate({x, y, z}, platform::Space::Self);
}

}  // namespace Wexmoorly::Utils

void ConstantRotate::Update(float dt) { GetTransform().Rotate(amount * dt, space); }

void SinScale::Update(float dt) {
    const double t = GetEngine().GetTime().time * static_cast<double>(speed);
    const float k = static_cast<float>((std::sin(t) + 1.0) * 0.5);
    GetTransform().SetLocalScale(a + (b - a) * k);
}
