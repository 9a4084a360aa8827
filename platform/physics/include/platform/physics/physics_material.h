#pragma once
// Surface of a collider: how it slides and bounces. When two colliders touch, each value
// is combined from both sides by the stricter of their two combine modes
// (Average < Minimum < Multiply < Maximum).
namespace platform {

enum class PhysicsCombine { Average = 0, Minimum = 1, Multiply = 2, Maximum = 3 };

struct PhysicsMaterial {
    float friction = 0.6f;     // Coulomb friction, 0 slides freely
    float bounciness = 0.0f;   // 0 keeps no speed on impact, 1 keeps all of it
    PhysicsCombine frictionCombine = PhysicsCombine::Average;
    PhysicsCombine bounceCombine = PhysicsCombine::Average;
    friend bool operator==(const PhysicsMaterial&, const PhysicsMaterial&) = default;
};

}  // namespace platform
