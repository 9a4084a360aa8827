#pragma once
// Rotation helpers designers put on props: a constant spin, a ping-pong scale and a random
// start angle that keeps repeated props from looking stamped.
#include "platform/math/types.h"
#include "platform/runtime/random.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace Wexmoorly::Utils {

// Spins about the flagged own axes at `_rotateSpeed` degrees per second.
class RotateOnStart : public platform::Component {
public:
    float _rotateSpeed = 360.0f;
    bool _xAxis = true, _yAxis = true, _zAxis = true;

    void Update(float dt) override;
};

// Turns once, when it starts, by a random angle per own axis.
class SetRandomStartRotation : public platform::Component {
public:
    struct Config {
        bool Axis = true;
        float AngleMin = -10.0f;
        float AngleMax = 10.0f;
        float Step = 5.0f;
    };
    Config _x, _y, _z;

    // With a step, a whole number of steps from the minimum up to (not including) the
    // maximum; without one (step 0.001 or less), a free angle times the step. An empty
    // range of steps gives the minimum's step count.
    static float Angle(const Config& config, platform::RandomSource& random);

    void Inject(platform::RandomSource& random) { _random = &random; }
    void Start() override;

private:
    platform::RandomSource* _random = nullptr;   // the run's one source, owned by the project container
};

}  // namespace Wexmoorly::Utils

// Spins by `amount` degrees per second about the axes of `space`.
class ConstantRotate : public platform::Component {
public:
    platform::Vector3 amount{0.0f};
    platform::Space space = platform::Space::World;

    void Update(float dt) override;
};

// Scale swinging between `a` and `b` with the game clock.
class SinScale : public platform::Component {
public:
    platform::Vector3 a{1.0f}, b{1.0f};
    float speed = 1.0f;

    void Update(float dt) override;
};
