#pragma once
// Lifts each vertex along the axis's y by a curve of its depth along the axis's z.
#include "game/deform/deformers/axis_deformer.h"

#include "platform/mesh/animation_curve.h"

namespace Ostrivale::Game::Deform {

class CurveDeformer : public AxisDeformer {
public:
    float strength = 1.0f;
    platform::AnimationCurve curve{{{0.0f, 1.0f}, {0.5f, 0.5f}, {1.0f, 1.0f}}};

    void PreModify() override;
    MeshData Modify(MeshData meshData, const TransformData& transformData, const Bounds& vertexDataBounds) override;

protected:
    AxisSetup Setup() const override { return {"CurveAxis", {0.0f, 90.0f, 0.0f}, true}; }

private:
    float _strength = 1.0f;
    platform::AnimationCurve _curve;
};

}  // namespace Ostrivale::Game::Deform
