/*
 * Evaluate clamps the progress and picks a curve by enumerator. Many of the out and in-out shapes
 * are built from the in shape by the helpers out and inOut, so changing an in curve changes its
 * relatives too. Bounce goes the other way: its in shape is the mirrored outBounce.
 */
#include "platform/motion/ease.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr float Pi = 3.14159265358979323846f;
constexpr float BackOvershoot = 1.70158f;

// Four arcs of one parabola, each shifted to its lowest point and lifted so that neighbours meet
// at 1. The second is centred on 1.5/d with half-width 0.5/d, so its ends give 0.25 + 0.75 = 1.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The first half is the in curve at double speed and half height, the second its mirror image
// about the midpoint: with inQuad, 0.25 gives 0.125 and 0.75 gives 0.875.
float inOut(float t, float (*in)(float)) { return t < 0.5f ? in(t * 2.0f) * 0.5f : 1.0f - in((1.0f - t) * 2.0f) * 0.5f; }

float inSine(float t) { return 1.0f - std::cos(t * Pi * 0.5f); }
float inQuad(float t) { return t * t; }
float inCubic(float t) { return t * t * t; }
float inQuart(float t) { return t * t * t * t; }
// The power is still about 0.001 at t = 0, so zero is returned outright to start exactly there.
float inExpo(float t) { return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f)); }
// Negative until t is about 0.63 (1.70158 / 2.70158), which is the pull back before the rise.
float inBack(float t) { return t * t * ((BackOvershoot + 1.0f) * t - BackOvershoot); }
float inBounce(float t) { return 1.0f - outBounce(1.0f - t); }
float out(float t, float (*in)(float)) { return 1.0f - in(1.0f - t); }

float flash(float t, int flashes) {
    const int n = std::max(1, flashes);
    const float scaled = t * static_cast<float>(n);
    // The cap keeps t = 1 in the last run: three flashes give scaled 3, step 2, within 1 and so 1.
    // Odd steps run back down.
    const int step = std::min(n - 1, static_cast<int>(scaled));
    const float within = scaled - static_cast<float>(step);
    return step % 2 == 0 ? within : 1.0f - within;
}

}  // namespace

float Evaluate(Ease ease, float t, int flashes) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return inSine(t);
        case Ease::OutSine: return std::sin(t * Pi * 0.5f);
        case Ease::InOutSine: return -(std::cos(Pi * t) - 1.0f) * 0.5f;
        case Ease::InQuad: return inQuad(t);
        case Ease::OutQuad: return out(t, inQuad);
        case Ease::InOutQuad: return inOut(t, inQuad);
        case Ease::InCubic: return inCubic(t);
        case Ease::OutCubic: return out(t, inCubic);
        case Ease::InOutCubic: return inOut(t, inCubic);
        case Ease::InQuart: return inQuart(t);
        case Ease::OutQuart: return out(t, inQuart);
        case Ease::InOutQuart: return inOut(t, inQuart);
        case Ease::InExpo: return inExpo(t);
        case Ease::OutExpo: return t >= 1.0f ? 1.0f : out(t, inExpo);
        case Ease::InOutExpo: return t >= 1.0f ? 1.0f : inOut(t, inExpo);
        case Ease::InBack: return inBack(t);
        case Ease::OutBack: return out(t, inBack);
        case Ease::InOutBack: return inOut(t, inBack);
        case Ease::InBounce: return inBounce(t);
        case Ease::OutBounce: return outBounce(t);
        case Ease::InOutBounce: return inOut(t, inBounce);
        case Ease::Flash: return flash(t, flashes);
    }
    return t;
}

}  // namespace platform
