#include "game/deform/deformers/sin_deformer.h"

#include "game/deform/deformer_component_manager.h"

namespace Ostrivale::Game::Deform {

namespace {
constexpr float ZeroFrequencyStandIn = 0.0001f;

float ComponentOf(const Vector3& v, Axis axis) {
    switch (axis) {
        case Axis::X: return v.x;
        case Axis::Y: return v.y;
        case Axis::Z: return v.z;
    }
    return 0.0f;
}
}  // namespace

SinDeformer::SinDeformer() {
    // Made as a default wave and then set, so the first Solve re-phases to frequency 5.
    sin.amplitude = 0.25f;
    sin.frequency = 5.0f;
    _wave = sin;
}

void SinDeformer::PreModify() {
    const DeformerComponentManager* manager = Manager();
    _speedOffset += (manager ? manager->SyncedDeltaTime : 0.0f) * speed;
    if (sin.frequency == 0.0f) sin.frequency = ZeroFrequencyStandIn;
    switch (along) {
        case Axis::X: _axisOffset = Vector3{1.0f, 0.0f, 0.0f} * offset / sin.frequency; break;
        case Axis::Y: _axisOffset = Vector3{0.0f, 1.0f, 0.0f} * offset / sin.frequency; break;
        case Axis::Z: _axisOffset = Vector3{0.0f, 0.0f, 1.0f} * offset / sin.frequency; break;
    }
    _offset = offset;
    _usePosition = usePosition;
    _useRotation = useRotation;
    _useScale = useScale;
    _along = along;
    _by = by;
    _wave.amplitude = sin.amplitude;
    _wave.frequency = sin.frequency;
}

MeshData SinDeformer::Modify(MeshData data, const TransformData& transform, const Bounds&) {
    for (Vector3& v : data.vertices) {
        Vector3 s = v + _axisOffset;
        if (_usePosition) s += transform.position;
        if (_useRotation) s = transform.rotation * s;
        if (_useScale) s *= transform.localScale;
        const float d = _wave.Solve(ComponentOf(s, _by), _offset + _speedOffset);
        switch (_along) {
            case Axis::X: v.x += d; break;
            case Axis::Y: v.y += d; break;
            default: v.z += d; break;
        }
    }
    return data;
}

}  // namespace Ostrivale::Game::Deform
