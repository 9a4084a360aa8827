/*
 * Rolls vertices around small circles in the axis-space xy plane to form a travelling water wave,
 * with PreModify taking the settings and the synced time that Modify turns into a phase per
 * vertex.
 */
#include "game/deform/deformers/wave_deformer.h"

#include "game/deform/deformer_component_manager.h"

#include <cmath>

namespace Ostrivale::Game::Deform {

namespace {
constexpr float TwoPi = 6.2831855f;
constexpr float Gravity = 9.8f;
constexpr float ShortestWave = 0.001f;
}  // namespace

void WaveDeformer::PreModify() {
    AxisDeformer::PreModify();
    // Keeps the division by _waveLength finite and the wave number positive for the square root.
    if (waveLength < ShortestWave) waveLength = ShortestWave;
    _steepness = steepness;
    _waveLength = waveLength;
    _speed = speed;
    _offset = offset;
    const DeformerComponentManager* manager = Manager();
    _time = manager ? manager->SyncedTime : 0.0f;
}

MeshData WaveDeformer::Modify(MeshData data, const TransformData&, const Bounds&) {
    const float k = TwoPi / _waveLength;
    // The deep-water relation: longer waves travel faster. A wave length of TwoPi gives k 1 and c
    // about 3.13.
    const float c = std::sqrt(Gravity / k);
    const float a = _steepness / k;
    MapInAxisSpace(data, [&](const Vector3& p) {
        const float f = _offset + k * (p.x - c * _time * _speed);
        return Vector3{p.x + a * std::cos(f), p.y + a * std::sin(f), p.z};
    });
    return data;
}

}  // namespace Ostrivale::Game::Deform
