#pragma once
// Periodic functions with an amplitude and a frequency whose phase follows frequency
// changes, so a wave stays continuous when its frequency is changed while it runs.
#include "platform/math/types.h"

namespace Ostrivale::Game::Deform::Math {

enum class TrigType { Sin = 0, Cos = 1, Tan = 2 };

// Single-precision constants, so results match the float arithmetic the waves were tuned with.
inline constexpr float Pi = 3.1415927f;
inline constexpr float TwoPi = 6.2831855f;

class TrigObject {
public:
    TrigObject() = default;
    TrigObject(float amplitude, float frequency) : amplitude(amplitude), frequency(frequency), _previousFrequency(frequency) {}
    virtual ~TrigObject() = default;

    float amplitude = 0.25f;
    float frequency = 10.0f;

    virtual float TrigFunction(float t) const = 0;
    // amplitude * f(phase + frequency * t + offset * pi), re-phased first when the
    // frequency changed since the last call.
    float Solve(float t, float offset);

    float Phase() const { return _phase; }
    float PreviousFrequency() const { return _previousFrequency; }
    // Whether the next Solve takes the frequency as it stands, without re-phasing: then it is
    // amplitude * f(Phase() + PreviousFrequency() * t + offset * Pi).
    bool Settled() const { return frequency == _previousFrequency; }

private:
    float _phase = 0.0f;
    float _previousFrequency = 10.0f;
};

class Sin : public TrigObject {
public:
    using TrigObject::TrigObject;
    float TrigFunction(float t) const override;
};

class Cos : public TrigObject {
public:
    using TrigObject::TrigObject;
    float TrigFunction(float t) const override;
};

class Tan : public TrigObject {
public:
    using TrigObject::TrigObject;
    float TrigFunction(float t) const override;
};

// Sine, cosine or tangent chosen by `trigType`.
class Trig : public TrigObject {
public:
    using TrigObject::TrigObject;
    TrigType trigType = TrigType::Sin;
    float TrigFunction(float t) const override;
};

// The functions applied to each component of a vector.
platform::Vector3 Sin3(const platform::Vector3& v);
platform::Vector3 Cos3(const platform::Vector3& v);
platform::Vector3 Tan3(const platform::Vector3& v);

}  // namespace Ostrivale::Game::Deform::Math
