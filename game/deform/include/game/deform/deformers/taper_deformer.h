#pragma once
// Narrows or widens the mesh across the axis's z, from `top` at the near end to `bottom`
// at the far end, shaped by a curve.
#include "game/deform/deformers/axis_deformer.h"

#include "platform/mesh/animation_curve.h"

namespace Ostrivale::Game::Deform {

class TaperDeformer : public AxisDeformer {
public:
    float top = 1.0f;
    float bottom = 1.0f;
    platform::AnimationCurve curve = platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    void PreModify() override;
    MeshData Modify(MeshData meshData, const TransformData& transformData, const Bounds& vertexDataBounds) override;

protected:
    AxisSetup Setup() const override { return {"TaperAxis", {90.0f, 0.0f, 0.0f}}; }

private:
    float _top = 1.0f;
    float _bottom = 1.0f;
    platform::AnimationCurve _curve;
};

}  // namespace Ostrivale::Game::Deform
