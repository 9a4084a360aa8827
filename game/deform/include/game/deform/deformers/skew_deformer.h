#pragma once
// Shifts each vertex along the axis's z in proportion to its height on the axis's y.
#include "game/deform/deformers/axis_deformer.h"

namespace Ostrivale::Game::Deform {

class SkewDeformer : public AxisDeformer {
public:
    float amount = 1.0f;

    void PreModify() override;
    MeshData Modify(MeshData meshData, const TransformData& transformData, const Bounds& vertexDataBounds) override;

protected:
    AxisSetup Setup() const override { return {"SkewAxis", {0.0f, -90.0f, 0.0f}}; }

private:
    float _amount = 1.0f;
};

}  // namespace Ostrivale::Game::Deform
