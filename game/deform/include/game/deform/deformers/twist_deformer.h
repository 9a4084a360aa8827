#pragma once
// Turns each vertex about the axis's z by an angle that grows with its depth along it.
#include "game/deform/deformers/axis_deformer.h"

namespace Ostrivale::Game::Deform {

class TwistDeformer : public AxisDeformer {
public:
    float angle = 0.0f;
    float offset = 0.0f;

    void PreModify() override;
    MeshData Modify(MeshData meshData, const TransformData& transformData, const Bounds& vertexDataBounds) override;

    const TransformData& AxisSnapshot() const { return _axisSnapshot; }

protected:
    AxisSetup Setup() const override { return {"TwistAxis", {-90.0f, 0.0f, 0.0f}}; }

private:
    float _angle = 0.0f;
    float _offset = 0.0f;
    TransformData _axisSnapshot;
};

}  // namespace Ostrivale::Game::Deform
