/*
 * Evaluates a sine, cosine or tangent wave whose frequency can change without a jump. Solve keeps
 * the phase and the last frequency as state, so the order of calls matters, and leaves the choice
 * of function to TrigFunction.
 */
#include "game/deform/math/trig_object.h"

#include "platform/runtime/log.h"

#include <cmath>

namespace Ostrivale::Game::Deform::Math {

float TrigObject::Solve(float t, float offset) {
    if (frequency != _previousFrequency) {
        // Picks the phase at which old and new frequency agree at this t. Going from frequency 2
        // to 3 at t 1 with phase 0 gives -1, and -1 + 3 equals the former 2. Only the t of the
        // first call after a change is matched this way.
        _phase = std::fmod(_phase + _previousFrequency * t, TwoPi) - std::fmod(frequency * t, TwoPi);
        _previousFrequency = frequency;
    }
    return amplitude * TrigFunction(_phase + _previousFrequency * t + offset * Pi);
}

float Sin::TrigFunction(float t) const { return std::sin(t); }
float Cos::TrigFunction(float t) const { return std::cos(t); }
float Tan::TrigFunction(float t) const { return std::tan(t); }

float Trig::TrigFunction(float t) const {
    switch (trigType) {
        case TrigType::Sin: return std::sin(t);
        case TrigType::Cos: return std::cos(t);
        case TrigType::Tan: return std::tan(t);
    }
    platform::Log::Info("TrigType is not Sin, Cos or Tan. Using Sin.");
    return std::sin(t);
}

platform::Vector3 Sin3(const platform::Vector3& v) { return {std::sin(v.x), std::sin(v.y), std::sin(v.z)}; }
platform::Vector3 Cos3(const platform::Vector3& v) { return {std::cos(v.x), std::cos(v.y), std::cos(v.z)}; }
platform::Vector3 Tan3(const platform::Vector3& v) { return {std::tan(v.x), std::tan(v.y), std::tan(v.z)}; }

}  // namespace Ostrivale::Game::Deform::Math
