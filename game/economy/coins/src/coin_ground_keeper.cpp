#include "game/coins/coin_ground_keeper.h"

#include "platform/physics/rigid_body.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Ostrivale::Game {

namespace {
// The look down starts this far above the coin's middle: more than a coin sinks in a step.
constexpr float LookFrom = 1.0f;
// Far more than a ray's rounding, below the depth that counts as sunk.
constexpr float DepthRoom = 0.01f;
}  // namespace

void CoinGroundKeeper::SetTemplateParts(float bodyRadius, platform::LayerMask groundMask) {
    _bodyRadius = bodyRadius;
    _groundMask = groundMask;
}

void CoinGroundKeeper::Awake() { _body = GetComponent<platform::RigidBody>(); }

void CoinGroundKeeper::FixedUpdate(float) {
    if (!_physics || !_body || _body->IsKinematic() || _body->IsSleeping() || _groundMask == platform::NoLayers) return;
    platform::Transform& t = GetTransform();
    const platform::Vector3 p = t.Position();
    // Down to a little below the middle: a sunk coin has its middle under the surface. Only a
    // surface above a quarter radius under the middle counts, so only a hit that near is
    // wanted: over flat ground or in the air the world need not look at all.
    const auto hit = _physics->RaycastFor(LookFrom + _bodyRadius * 0.25f + DepthRoom, {p.x, p.y + LookFrom, p.z},
                                          {0.0f, -1.0f, 0.0f}, LookFrom + _bodyRadius, _groundMask);
    if (!hit || !HasSunk(p.y, hit->point.y, _bodyRadius)) return;
    t.SetPosition({p.x, hit->point.y + _bodyRadius, p.z});
    const platform::Vector3 v = _body->Velocity();
    _body->SetVelocity({v.x, v.y > 0.0f ? v.y : 0.0f, v.z});
}

}  // namespace Ostrivale::Game
