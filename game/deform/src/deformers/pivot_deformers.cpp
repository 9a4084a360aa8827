/*
 * Shifts all vertices so that a chosen point of the bounds becomes the origin, either the center
 * given to Modify or a point that PreModify picks between the two corners.
 */
#include "game/deform/deformers/pivot_deformers.h"

#include "game/deform/deformer_component_manager.h"

#include <glm/gtx/compatibility.hpp>

namespace Ostrivale::Game::Deform {

MeshData PivotToCenterDeformer::Modify(MeshData data, const TransformData&, const Bounds& bounds) {
    const Vector3 center = bounds.center;
    for (Vector3& v : data.vertices) v -= center;
    return data;
}

void PivotToBoundsDeformer::PreModify() {
    const DeformerComponentManager* manager = Manager();
    // Without a manager there are no bounds to read, so the previous offset stays in use.
    if (!manager) return;
    const Bounds& b = manager->GetBounds();
    const Vector3 lo = b.Min(), hi = b.Max();
    // 0 picks the low side and 1 the high side: lo.x -2, hi.x 6 and x 0.25 give an offset of 0.
    _offset = {glm::lerp(lo.x, hi.x, x), glm::lerp(lo.y, hi.y, y), glm::lerp(lo.z, hi.z, z)};
}

MeshData PivotToBoundsDeformer::Modify(MeshData data, const TransformData&, const Bounds&) {
    const Vector3 offset = _offset;
    for (Vector3& v : data.vertices) v -= offset;
    return data;
}

}  // namespace Ostrivale::Game::Deform
