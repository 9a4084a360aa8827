#pragma once
// The bounds Bullet's triangle mesh shape measures for itself when it is made: on each axis,
// either way, the first corner its walk over the triangles meets that lies furthest that
// way. Measured in one walk here rather than its six (one per axis and sense) and handed to
// the shape as its premade bounds, they leave the shape, and the tree built over it, as
// its own measure would, bit for bit.
#include <LinearMath/btVector3.h>

class btStridingMeshInterface;

namespace platform::physics_detail {

// `margin`: the shape's, added to the bounds as the shape adds it.
void MeasureTriangleBounds(const btStridingMeshInterface& mesh, btScalar margin, btVector3& lo, btVector3& hi);

}  // namespace platform::physics_detail
