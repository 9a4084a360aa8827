#pragma once
// Deformers that displace the mesh by 3D noise sampled at each vertex.
#include "game/deform/deformer_component.h"
#include "game/deform/noise/gradient_noise.h"

namespace Ostrivale::Game::Deform {

enum class NoiseSpace { Spherical = 0, Local = 1, Normal = 2, Tangent = 3 };

class NoiseDeformerComponent : public DeformerComponent {
public:
    bool abs = false;
    bool usePosition = false;
    bool useRotation = false;
    bool useScale = false;
    float globalMagnitude = 1.0f;
    Vector3 magnitude{1.0f};
    Vector3 offset{0.0f};
    Vector3 speed{0.0f};
    NoiseSpace space = NoiseSpace::Spherical;

    virtual float GetFrequency() const = 0;

    void PreModify() override;
    MeshData Modify(MeshData meshData, const TransformData& transformData, const Bounds& vertexDataBounds) override;

    Vector3 EffectiveMagnitude() const { return _magnitude; }
    Vector3 SpeedOffset() const { return _speedOffset; }

protected:
    // The noise at a sample point (Modify, under this deformer's lock).
    virtual float Sample(const Vector3& point) const = 0;
    // The step that moves one vertex by its noise value n.
    Vector3 Displace(const MeshData& data, std::size_t i, float n) const;
    // The same with one noise value per component.
    Vector3 Displace(const MeshData& data, std::size_t i, Vector3 n) const;
    Vector3 SamplePoint(const Vector3& v, const TransformData& transform) const;

private:
    Vector3 _magnitude{1.0f};
    Vector3 _speedOffset{0.0f};
    Vector3 _offset{0.0f};
    bool _abs = false, _usePosition = false, _useRotation = false, _useScale = false;
    NoiseSpace _space = NoiseSpace::Spherical;
};

class NoiseDeformer : public NoiseDeformerComponent {
public:
    Noise::NoiseType noiseType = Noise::NoiseType::Value;
    Noise::Interp interp = Noise::Interp::Linear;
    float frequency = 1.0f;
    int octaves = 2;
    float lacunarity = 2.0f;
    float gain = 0.5f;

    float GetFrequency() const override { return frequency; }
    void PreModify() override;

    const Noise::GradientNoise& Generator() const { return _generator; }

protected:
    float Sample(const Vector3& point) const override { return _generator.GetNoise(point.x, point.y, point.z); }

private:
    Noise::GradientNoise _generator{Noise::GradientNoise::DefaultSeed};
};

}  // namespace Ostrivale::Game::Deform
