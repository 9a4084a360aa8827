#include "game/coins/coin_ground_keeper.h"

#include "platform/physics/rigid_body.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

#include <bit>
#include <cstdint>

namespace Ostrivale::Game {

namespace {
// The look down starts this far above the coin's middle: more than a coin sinks in a step.
constexpr float LookFrom = 1.0f;
// Far more than a ray's rounding: across the line, and below the depth that counts as sunk.
constexpr float LineRoom = 1e-3f;
constexpr float DepthRoom = 0.01f;

bool sameBits(const platform::Vector3& a, const platform::Vector3& b) {
    return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
           std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y) &&
           std::bit_cast<std::uint32_t>(a.z) == std::bit_cast<std::uint32_t>(b.z);
}
}  // namespace

void CoinGroundKeeper::SetTemplateParts(float bodyRadius, platform::LayerMask groundMask) {
    _bodyRadius = bodyRadius;
    _groundMask = groundMask;
    _saw = {};
}

void CoinGroundKeeper::Awake() { _body = GetComponent<platform::RigidBody>(); }

void CoinGroundKeeper::FixedUpdate(float) {
    if (!_physics || !_body || _body->IsKinematic() || _body->IsSleeping() || _groundMask == platform::NoLayers) return;
    platform::Transform& t = GetTransform();
    const platform::Vector3 p = t.Position();
    // The world is brought up to date as the look would bring it, whether or not it is made.
    _physics->SyncForQueries();
    const std::uint64_t ground = _physics->LayersChanged(_groundMask);
    if (_saw.valid && _saw.ground == ground && sameBits(_saw.from, p)) return;
    // The look can only find the coin sunk where some ground is above a quarter radius under its
    // middle, on the line it looks along. Where the bounds of all ground stay clear of that line
    // (with room for rounding), as over flat ground or in the air, it would find nothing to mend.
    const platform::Vector3 lineLo{p.x - LineRoom, p.y - _bodyRadius * 0.25f - DepthRoom, p.z - LineRoom};
    const platform::Vector3 lineHi{p.x + LineRoom, p.y + LookFrom + LineRoom, p.z + LineRoom};
    if (!_physics->AnyBoundsMeet(lineLo, lineHi, _groundMask)) {
        _saw = {true, p, ground};
        return;
    }
    // Down to a little below the middle: a sunk coin has its middle under the surface.
    const auto hit = _physics->Raycast({p.x, p.y + LookFrom, p.z}, {0.0f, -1.0f, 0.0f}, LookFrom + _bodyRadius, _groundMask);
    if (!hit || !HasSunk(p.y, hit->point.y, _bodyRadius)) {
        _saw = {true, p, ground};
        return;
    }
    _saw = {};
    t.SetPosition({p.x, hit->point.y + _bodyRadius, p.z});
    const platform::Vector3 v = _body->Velocity();
    _body->SetVelocity({v.x, v.y > 0.0f ? v.y : 0.0f, v.z});
}

}  // namespace Ostrivale::Game
