#pragma once
// Turns each vertex about the axis's z by a share of `angle` that grows with its squared
// distance from the axis origin.
#include "game/deform/deformers/axis_deformer.h"

namespace Ostrivale::Game::Deform {

class BendDeformer : public AxisDeformer {
public:
    float angle = 0.0f;

    void PreModify() override;
    MeshData Modify(MeshData meshData, const TransformData& transformData, const Bounds& vertexDataBounds) override;

protected:
    AxisSetup Setup() const override { return {"BendAxis", {0.0f, 180.0f, 180.0f}}; }

private:
    float _angle = 0.0f;
};

}  // namespace Ostrivale::Game::Deform
