#pragma once
// A deformer that works in the space of an axis object (a child transform), so its effect
// can be turned in the scene. PreModify makes the axis object when it is missing and caches
// the axis space A and its inverse; Modify maps p = A·v and stores A⁻¹·p'.
#include "game/deform/deformer_component.h"

#include "platform/scene/scene_object.h"

#include <limits>

namespace Ostrivale::Game::Deform {

// Smallest and largest z of the positions in a space; empty when there are none.
struct AxisRange {
    float min = std::numeric_limits<float>::max();
    float max = -std::numeric_limits<float>::max();

    // Every position on one plane: the formulas that divide by the depth do not apply.
    bool Flat() const { return !(max > min); }
    float Normalized(float z) const { return (z - min) / (max - min); }
};

class AxisDeformer : public DeformerComponent {
public:
    platform::Weak<platform::SceneObject> axis;

    void PreModify() override;

    // A has no translation, so it is kept as its 3 x 3 part.
    Matrix4 AxisSpace() const { return Matrix4(_axisSpace); }
    Matrix4 InverseAxisSpace() const { return Matrix4(_inverseAxisSpace); }

protected:
    struct AxisSetup {
        const char* name;
        Vector3 eulerDegrees;
        bool resetScale = false;     // the new axis object also gets local scale (1, 1, 1)
        bool useAxisScale = false;   // the axis object's local scale is part of the space
    };
    virtual AxisSetup Setup() const = 0;

    Vector3 ToAxis(const Vector3& v) const { return _axisSpace * v; }
    Vector3 FromAxis(const Vector3& p) const { return _inverseAxisSpace * p; }
    AxisRange RangeOf(const MeshData& data) const;
    // Replaces each position by FromAxis(change(ToAxis(v))). The matrices are copied first:
    // a store into the vertex array could otherwise be one into them, for all the compiler knows.
    template <typename Change>
    void MapInAxisSpace(MeshData& data, Change&& change) const {
        const glm::mat3 toAxis = _axisSpace, fromAxis = _inverseAxisSpace;
        for (Vector3& v : data.vertices) v = fromAxis * change(toAxis * v);
    }
    platform::Transform& AxisTransform() const { return axis->GetTransform(); }

private:
    glm::mat3 _axisSpace{1.0f};
    glm::mat3 _inverseAxisSpace{1.0f};
};

}  // namespace Ostrivale::Game::Deform
