#include "game/deform/deformers/sin_deformer.h"

#include "game/deform/deformer_component_manager.h"

#include <cmath>
#include <vector>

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
bool isAxis(Axis axis) { return axis == Axis::X || axis == Axis::Y || axis == Axis::Z; }

struct SettledSine {
    float amplitude, phase, frequency, offsetTerm;
};

// Adds to component `Along` of each vertex from `from` on the settled wave of its component
// `By` (after the axis offset): the same sums as the general loop, with the axes fixed.
template <int Along, int By>
void plainSine(std::vector<Vector3>& vertices, std::size_t from, const Vector3& axisOffset, const SettledSine& w) {
    const Vector3 offset = axisOffset;
    const float amplitude = w.amplitude, phase = w.phase, frequency = w.frequency, offsetTerm = w.offsetTerm;
    Vector3* const v = vertices.data();
    const std::size_t count = vertices.size();
    for (std::size_t i = from; i < count; ++i) {
        const Vector3 s = v[i] + offset;
        v[i][Along] += amplitude * std::sin(phase + frequency * s[By] + offsetTerm);
    }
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
    const SettledSine wave{amplitude, phase, frequency, offsetTerm};
    if (!usePosition && !useRotation && !useScale && isAxis(along) && isAxis(by)) {
        // The usual case, kept free of the snapshot's terms and of the choice of axes.
        static constexpr void (*plain[3][3])(std::vector<Vector3>&, std::size_t, const Vector3&, const SettledSine&) = {
            {plainSine<0, 0>, plainSine<0, 1>, plainSine<0, 2>},
            {plainSine<1, 0>, plainSine<1, 1>, plainSine<1, 2>},
            {plainSine<2, 0>, plainSine<2, 1>, plainSine<2, 2>}};
        plain[static_cast<int>(along)][static_cast<int>(by)](vertices, i, axisOffset, wave);
        return data;
    }
    for (; i < count; ++i) push(vertices[i], amplitude * std::sin(phase + frequency * sample(vertices[i]) + offsetTerm));
    return data;
}

}  // namespace Ostrivale::Game::Deform
