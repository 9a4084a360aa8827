/*
 * Small per-object behaviours that override a transform, switch an object off or change a
 * collision rule. Those that follow something moving work in the frame updates, while the one-time
 * settings are made in Awake.
 */
#include "wexmoorly/utils/behaviours/placement.h"

#include "platform/camera/camera.h"
#include "platform/physics/physics_world.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"

namespace Wexmoorly::Utils {

void LookAtCamera::Update(float dt) {
    platform::Camera* camera = _camera.Get();
    // Looks the camera up again once the remembered one is gone, disabled or no longer main.
    if (!camera || !camera->IsMain() || !camera->IsActiveAndEnabled()) {
        camera = platform::Camera::Main(GetEngine());
        _camera = camera;
    }
    if (!camera) return;
    const platform::Transform& view = camera->GetTransform();
    GetTransform().SetRotation(platform::math::LookRotation(view.Forward(), view.Up()));
}

void FixPosition::Awake() { _startPos = GetTransform().Position(); }

// Runs late, so moves made during the frame's updates are undone on the flagged axes.
void FixPosition::LateUpdate(float dt) {
    // Writing an unchanged position back through the parent chain would still drift it.
    if (!_x && !_y && !_z) return;
    platform::Vector3 p = GetTransform().Position();
    if (_x) p.x = _startPos.x;
    if (_y) p.y = _startPos.y;
    if (_z) p.z = _startPos.z;
    GetTransform().SetPosition(p);
}

void InactivateOnStart::Awake() { Object().SetActive(false); }

}  // namespace Wexmoorly::Utils

void SetPhysicsLayersMatrix::Awake() { _physics->SetLayersCollide(Layer, Layer, false); }

namespace MAIN::Scripts::Utils {

namespace {
constexpr float CastHeight = 100.0f;
constexpr float CastLength = 1000.0f;
}  // namespace

void FixCoordYOnCollider::Update(float dt) {
    // With a timer of 0.1 and frames of 0.04, three frames bring the sum to 0.12 and the fourth
    // snaps. A timer of zero snaps every frame.
    if (_updateTimer > _dt) {
        _dt += dt;
        return;
    }
    _dt = 0.0f;
    if (_targetColliderLayerMask == platform::NoLayers) return;
    platform::Transform& t = GetTransform();
    const platform::Vector3 p = t.Position();
    // The ray runs from world height 100 down to -900 whatever the object's own height, and a miss
    // leaves the object where it is.
    const auto hit = _physics->Raycast({p.x, CastHeight, p.z}, {0.0f, -1.0f, 0.0f}, CastLength, _targetColliderLayerMask);
    if (hit) t.SetPosition({p.x, hit->point.y, p.z});
}

}  // namespace MAIN::Scripts::Utils
