#pragma once
// Rings of waves running out from the axis's z, fading with the distance from it.
#include "game/deform/deformers/axis_deformer.h"
#include "game/deform/math/trig_object.h"

#include "platform/mesh/animation_curve.h"

namespace Ostrivale::Game::Deform {

class RippleDeformer : public AxisDeformer {
public:
    RippleDeformer();

    float speed = 0.0f;
    float falloff = 1.0f;
    platform::AnimationCurve falloffCurve = platform::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);
    float offset = 0.0f;
    Vector2 positionOffset{0.0f};
    // Amplitude and frequency of the rings.
    Math::Sin sin;

    void PreModify() override;
    MeshData Modify(MeshData meshData, const TransformData& transformData, const Bounds& vertexDataBounds) override;

    float SpeedOffset() const { return _speedOffset; }
    float FinalOffset() const { return _finalOffset; }
    const TransformData& AxisSnapshot() const { return _axisSnapshot; }

protected:
    AxisSetup Setup() const override { return {"RippleAxis", {-90.0f, 0.0f, 0.0f}}; }

private:
    float _speedOffset = 0.0f;
    float _finalOffset = 0.0f;
    TransformData _axisSnapshot;
    Vector2 _positionOffset{0.0f};
    float _falloff = 1.0f;
    platform::AnimationCurve _falloffCurve;
    // The wave Modify solves: keeps its phase across frequency changes, and is only
    // touched under this deformer's lock.
    Math::Sin _wave;
};

}  // namespace Ostrivale::Game::Deform
