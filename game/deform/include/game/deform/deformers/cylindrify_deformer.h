#pragma once
// Pulls the mesh towards a cylinder about the axis's z.
#include "game/deform/deformers/axis_deformer.h"

namespace Ostrivale::Game::Deform {

class CylindrifyDeformer : public AxisDeformer {
public:
    float strength = 0.0f;
    float radius = 1.0f;

    void PreModify() override;
    MeshData Modify(MeshData meshData, const TransformData& transformData, const Bounds& vertexDataBounds) override;

protected:
    AxisSetup Setup() const override { return {"CylindrifyAxis", {-90.0f, 0.0f, 0.0f}}; }

private:
    float _strength = 0.0f;
    float _radius = 1.0f;
};

}  // namespace Ostrivale::Game::Deform
