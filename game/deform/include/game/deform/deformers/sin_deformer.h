#pragma once
// Offsets the mesh along one local axis by a sine of the position along another.
#include "game/deform/deformer_component.h"
#include "game/deform/math/trig_object.h"

namespace Ostrivale::Game::Deform {

enum class Axis { X = 0, Y = 1, Z = 2 };

class SinDeformer : public DeformerComponent {
public:
    SinDeformer();

    float offset = 0.0f;
    float speed = 0.0f;
    bool usePosition = false;
    bool useRotation = false;
    bool useScale = false;
    Axis along = Axis::X;
    Axis by = Axis::Y;
    Math::Sin sin;

    void PreModify() override;
    MeshData Modify(MeshData meshData, const TransformData& transformData, const Bounds& vertexDataBounds) override;

    float SpeedOffset() const { return _speedOffset; }
    Vector3 AxisOffset() const { return _axisOffset; }

private:
    float _speedOffset = 0.0f;
    Vector3 _axisOffset{0.0f};
    float _offset = 0.0f;
    bool _usePosition = false, _useRotation = false, _useScale = false;
    Axis _along = Axis::X, _by = Axis::Y;
    Math::Sin _wave;   // solved by Modify under this deformer's lock
};

}  // namespace Ostrivale::Game::Deform
