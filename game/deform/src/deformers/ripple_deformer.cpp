/*
 * Moves vertices along the axis in rings that run out from it. PreModify advances the running
 * offset and refreshes the wave, and Modify measures the mesh's largest squared distance from the
 * axis, then solves the wave at each vertex's share of it and fades the result by the falloff
 * curve.
 */
#include "game/deform/deformers/ripple_deformer.h"

#include "game/deform/deformer_component_manager.h"

#include <algorithm>

namespace Ostrivale::Game::Deform {

namespace {
constexpr float SmallestFrequency = 0.001f;
}

RippleDeformer::RippleDeformer() {
    // Made as a default wave and then set, so the first Solve re-phases to frequency 1.
    sin.amplitude = 0.2f;
    sin.frequency = 1.0f;
    _wave = sin;
}

void RippleDeformer::PreModify() {
    // The limit is written back to the public setting, because the divisions below and the wave
    // itself must use the same nonzero frequency.
    if (sin.frequency > -SmallestFrequency && sin.frequency < SmallestFrequency)
        sin.frequency = sin.frequency < 0.0f ? -SmallestFrequency : SmallestFrequency;
    AxisDeformer::PreModify();
    _axisSnapshot = TransformData::From(AxisTransform());
    const DeformerComponentManager* manager = Manager();
    const float deltaTime = manager ? manager->SyncedDeltaTime : 0.0f;
    _speedOffset += deltaTime * speed / sin.frequency;
    _finalOffset = _speedOffset + (sin.frequency != 0.0f ? offset / sin.frequency : 0.0f);
    _positionOffset = positionOffset;
    _falloff = falloff;
    _falloffCurve = falloffCurve;
    // Only these two fields are copied. Assigning the whole of sin would overwrite the phase that
    // _wave has built up in Solve.
    _wave.amplitude = sin.amplitude;
    _wave.frequency = sin.frequency;
}

MeshData RippleDeformer::Modify(MeshData data, const TransformData&, const Bounds&) {
    float largest = 0.0f;
    for (const Vector3& v : data.vertices) {
        const Vector3 p = ToAxis(v);
        largest = std::max(largest, p.x * p.x + p.y * p.y);
    }
    if (largest == 0.0f) return data;   // every vertex on the axis: no rings to run out
    MapInAxisSpace(data, [&](Vector3 p) {
        const Vector2 across = Vector2{p.x, p.y} + _positionOffset;
        const float d2 = glm::dot(across, across);
        // Distances stay squared, so the rings crowd together outwards. With largest 4, a vertex 1
        // from the axis sits at 0.25; _positionOffset can push the share past 1.
        const float s = _wave.Solve(_finalOffset + d2 / largest, 0.0f);
        p.z += s * _falloffCurve.Evaluate(d2 * _falloff);
        return p;
    });
    return data;
}

}  // namespace Ostrivale::Game::Deform
