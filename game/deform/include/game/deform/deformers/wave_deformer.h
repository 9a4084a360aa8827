#pragma once
// A trochoidal wave rolling along the axis's x.
#include "game/deform/deformers/axis_deformer.h"

namespace Ostrivale::Game::Deform {

class WaveDeformer : public AxisDeformer {
public:
    float steepness = 0.25f;
    float waveLength = 2.0f;
    float speed = 1.0f;
    float offset = 0.0f;

    void PreModify() override;
    MeshData Modify(MeshData meshData, const TransformData& transformData, const Bounds& vertexDataBounds) override;

protected:
    AxisSetup Setup() const override { return {"WaveAxis", {0.0f, 0.0f, 0.0f}, false, true}; }

private:
    float _steepness = 0.25f;
    float _waveLength = 2.0f;
    float _speed = 1.0f;
    float _offset = 0.0f;
    float _time = 0.0f;   // the manager's frame time at PreModify
};

}  // namespace Ostrivale::Game::Deform
