/*
 * Gives deformers a frame to work in, set by a separate axis object. PreModify creates that object
 * if there is none and stores the matrix from the mesh's local space to the axis's, with its
 * inverse; RangeOf relies on that matrix, so PreModify must run first.
 */
#include "game/deform/deformers/axis_deformer.h"

#include "platform/scene/scene_object.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace Ostrivale::Game::Deform {

void AxisDeformer::PreModify() {
    const AxisSetup setup = Setup();
    if (!axis) {
        platform::SceneObject& made = Object().CreateChild(setup.name);
        platform::Transform& t = made.GetTransform();
        t.SetLocalPosition(Vector3{0.0f});
        t.SetLocalRotation(t.LocalRotation() * platform::math::FromEuler(setup.eulerDegrees));
        if (setup.resetScale) t.SetLocalScale(Vector3{1.0f});
        axis = &made;
    }
    const platform::Transform& axisTransform = axis->GetTransform();
    // Goes from local to world to axis space; if both objects are turned alike, this is the
    // identity.
    const Quaternion rotation = glm::inverse(axisTransform.Rotation()) * GetTransform().Rotation();
    const Vector3 scale = setup.useAxisScale ? axisTransform.LocalScale() : Vector3{1.0f};
    // The scale acts first, along the mesh's own local axes.
    _axisSpace = glm::mat3_cast(rotation) * glm::mat3(glm::scale(Matrix4{1.0f}, scale));
    _inverseAxisSpace = glm::inverse(_axisSpace);
}

AxisRange AxisDeformer::RangeOf(const MeshData& data) const {
    AxisRange range;
    const glm::mat3 toAxis = _axisSpace;
    for (const Vector3& v : data.vertices) {
        const float z = (toAxis * v).z;
        range.min = std::min(range.min, z);
        range.max = std::max(range.max, z);
    }
    return range;
}

}  // namespace Ostrivale::Game::Deform
