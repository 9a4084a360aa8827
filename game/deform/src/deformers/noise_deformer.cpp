/*
 * Displaces each vertex by a noise value sampled at a point derived from its position. PreModify
 * copies the settings and advances the scroll offset by the synced frame time. Modify then builds
 * the sample point for each vertex, draws one value through Sample and lets Displace apply it in
 * the chosen space. NoiseDeformer also loads its generator before each such pass.
 */
#include "game/deform/deformers/noise_deformer.h"

#include "game/deform/deformer_component_manager.h"

#include <cmath>

namespace Ostrivale::Game::Deform {

namespace {
constexpr float SmallestFrequency = 0.0001f;
}

void NoiseDeformerComponent::PreModify() {
    _magnitude = magnitude * globalMagnitude;
    float frequency = GetFrequency();
    // The frequency is a divisor below, so it is pushed away from zero with its sign kept:
    // -0.00001 becomes -0.0001. Only this local value changes.
    if (frequency > -SmallestFrequency && frequency < SmallestFrequency)
        frequency = frequency < 0.0f ? -SmallestFrequency : SmallestFrequency;
    const DeformerComponentManager* manager = Manager();
    // Adding up steps, instead of multiplying total time by speed, keeps the noise from jumping
    // when speed changes. Without a manager the scroll stands still.
    _speedOffset += speed * (manager ? manager->SyncedDeltaTime : 0.0f) / frequency;
    _offset = offset;
    _abs = abs;
    _usePosition = usePosition;
    _useRotation = useRotation;
    _useScale = useScale;
    _space = space;
}

Vector3 NoiseDeformerComponent::SamplePoint(const Vector3& v, const TransformData& transform) const {
    // Both offsets are added before the rotation, so with _useRotation set the scroll direction
    // turns with the object.
    Vector3 s = v + _speedOffset + _offset;
    if (_useRotation) s = transform.rotation * s;
    if (_usePosition) s += transform.position;
    if (_useScale) s *= transform.localScale;
    return s;
}

Vector3 NoiseDeformerComponent::Displace(const MeshData& data, std::size_t i, float n) const {
    return Displace(data, i, Vector3{n});
}

Vector3 NoiseDeformerComponent::Displace(const MeshData& data, std::size_t i, Vector3 n) const {
    if (_abs) n = glm::abs(n);
    const Vector3& v = data.vertices[i];
    switch (_space) {
        case NoiseSpace::Local: return v + n * _magnitude - _magnitude;
        case NoiseSpace::Normal: return v + data.NormalAt(i) * (_magnitude * n);
        case NoiseSpace::Tangent: return v + Vector3(data.TangentAt(i)) * (_magnitude * n);
        case NoiseSpace::Spherical: break;
    }
    // Scales the vertex from the origin: n 0.5 with magnitude 0.2 multiplies it by 1.1, and a
    // vertex at the origin cannot move.
    return v * (Vector3{1.0f} + n * _magnitude);
}

MeshData NoiseDeformerComponent::Modify(MeshData data, const TransformData& transform, const Bounds&) {
    for (std::size_t i = 0; i < data.Size(); ++i) {
        const float n = Sample(SamplePoint(data.vertices[i], transform));
        data.vertices[i] = Displace(data, i, n);
    }
    return data;
}

void NoiseDeformer::PreModify() {
    NoiseDeformerComponent::PreModify();
    _generator.SetNoiseType(noiseType);
    _generator.SetFrequency(frequency);
    _generator.SetFractalOctaves(octaves);
    _generator.SetFractalLacunarity(lacunarity);
    _generator.SetFractalGain(gain);
    _generator.SetInterp(interp);
}

}  // namespace Ostrivale::Game::Deform
