#pragma once
// Stretches the mesh along the axis's z and keeps its volume by squeezing it across,
// most in the middle of its depth.
#include "game/deform/deformers/axis_deformer.h"

namespace Ostrivale::Game::Deform {

class SquashAndStretchDeformer : public AxisDeformer {
public:
    float amount = 0.0f;
    float curvature = 0.75f;

    void PreModify() override;
    MeshData Modify(MeshData meshData, const TransformData& transformData, const Bounds& vertexDataBounds) override;

protected:
    AxisSetup Setup() const override { return {"SquashAxis", {-90.0f, 0.0f, 0.0f}, true}; }

private:
    float _factor = 1.0f;           // F
    float _inverse = 1.0f;          // 1 / F
    float _oneMinusInverse = 0.0f;  // 1 - 1 / F
    float _curvature = 0.75f;       // curvature / F
    float _bulge = 12.0f;           // 16 * curvature / F
};

}  // namespace Ostrivale::Game::Deform
