#pragma once
// Deformers that move the whole mesh so that its pivot sits elsewhere.
#include "game/deform/deformer_component.h"

namespace Ostrivale::Game::Deform {

// Centres the mesh on the bounds handed to Modify.
class PivotToCenterDeformer : public DeformerComponent {
public:
    MeshData Modify(MeshData meshData, const TransformData& transformData, const Bounds& vertexDataBounds) override;
    bool ReadsBounds() const override { return true; }
};

// Puts the pivot at a point given by factors of the undeformed mesh's bounds (not clamped).
class PivotToBoundsDeformer : public DeformerComponent {
public:
    float x = 0.5f;
    float y = 0.5f;
    float z = 0.5f;

    void PreModify() override;
    MeshData Modify(MeshData meshData, const TransformData& transformData, const Bounds& vertexDataBounds) override;

private:
    Vector3 _offset{0.0f};
};

}  // namespace Ostrivale::Game::Deform
