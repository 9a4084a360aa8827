#pragma once
// Deformers that move each vertex by its own data, without an axis object.
#include "game/deform/deformer_component.h"

namespace Ostrivale::Game::Deform {

// Pushes each vertex along its normal.
class ScaleAlongNormalDeformer : public DeformerComponent {
public:
    float amount = 0.0f;

    void PreModify() override { _amount = amount; }
    MeshData Modify(MeshData meshData, const TransformData& transformData, const Bounds& vertexDataBounds) override;

private:
    float _amount = 0.0f;
};

// Moves, turns and scales the mesh in its local space.
class TransformDeformer : public DeformerComponent {
public:
    Vector3 position{0.0f};
    Vector3 rotation{0.0f};   // Euler degrees
    Vector3 scale{1.0f};

    void PreModify() override;
    MeshData Modify(MeshData meshData, const TransformData& transformData, const Bounds& vertexDataBounds) override;

private:
    Matrix4 _matrix{1.0f};
};

// Blends the mesh towards a sphere around the centre of the bounds handed to Modify.
class SpherifyDeformer : public DeformerComponent {
public:
    float radius = 1.0f;
    float strength = 0.0f;
    Vector3 offset{0.0f};

    void PreModify() override;
    MeshData Modify(MeshData meshData, const TransformData& transformData, const Bounds& vertexDataBounds) override;
    bool ReadsBounds() const override { return true; }

private:
    float _radius = 1.0f;
    float _strength = 0.0f;
    float _keep = 1.0f;   // 1 - strength
    Vector3 _offset{0.0f};
};

enum class ColorChannel { R = 0, G = 1, B = 2, A = 3 };

// Lets one vertex colour channel choose between the undeformed positions and the ones the
// earlier deformers produced.
class ColorMaskDeformer : public DeformerComponent {
public:
    ColorChannel channel = ColorChannel::R;
    bool invert = false;

    void PreModify() override;
    MeshData Modify(MeshData meshData, const TransformData& transformData, const Bounds& vertexDataBounds) override;

private:
    ColorChannel _channel = ColorChannel::R;
    bool _invert = false;
};

}  // namespace Ostrivale::Game::Deform
