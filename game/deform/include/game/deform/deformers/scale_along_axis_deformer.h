#pragma once
// Scales the mesh component-wise in the axis's space.
#include "game/deform/deformers/axis_deformer.h"

namespace Ostrivale::Game::Deform {

class ScaleAlongAxisDeformer : public AxisDeformer {
public:
    Vector3 scale{1.0f};

    void PreModify() override;
    MeshData Modify(MeshData meshData, const TransformData& transformData, const Bounds& vertexDataBounds) override;

protected:
    AxisSetup Setup() const override { return {"ScaleAxis", {-90.0f, 0.0f, 0.0f}}; }

private:
    Vector3 _scale{1.0f};
};

}  // namespace Ostrivale::Game::Deform
