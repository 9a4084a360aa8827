#include "game/deform/deformers/sin_deformer.h"

#include "game/deform/deformer_component_manager.h"

#include <cmath>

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
    const Vector3 axisOffset = _axisOffset, position = transform.position, scale = transform.localScale;
    const Quaternion rotation = transform.rotation;
    const bool usePosition = _usePosition, useRotation = _useRotation, useScale = _useScale;
    const Axis along = _along, by = _by;
    const float offset = _offset + _speedOffset;
    auto sample = [&](const Vector3& v) {
        Vector3 s = v + axisOffset;
        if (usePosition) s += position;
        if (useRotation) s = rotation * s;
        if (useScale) s *= scale;
        return ComponentOf(s, by);
    };
    auto push = [along](Vector3& v, float d) {
        switch (along) {
            case Axis::X: v.x += d; break;
            case Axis::Y: v.y += d; break;
            default: v.z += d; break;
        }
    };
    std::vector<Vector3>& vertices = data.vertices;
    std::size_t i = 0;
    // The first solve may re-phase the wave after a change of frequency; from then on each
    // solve is the same sum with the same phase, frequency and offset, written out here.
    for (; i < vertices.size() && !_wave.Settled(); ++i) push(vertices[i], _wave.Solve(sample(vertices[i]), offset));
    const float amplitude = _wave.amplitude, phase = _wave.Phase(), frequency = _wave.PreviousFrequency();
    const float offsetTerm = offset * Math::Pi;
    const std::size_t count = vertices.size();
    if (!usePosition && !useRotation && !useScale) {
        // The usual case, kept free of the snapshot's terms.
        for (; i < count; ++i) {
            Vector3& v = vertices[i];
            push(v, amplitude * std::sin(phase + frequency * ComponentOf(v + axisOffset, by) + offsetTerm));
        }
    }
    for (; i < count; ++i) push(vertices[i], amplitude * std::sin(phase + frequency * sample(vertices[i]) + offsetTerm));
    return data;
}

}  // namespace Ostrivale::Game::Deform
