/*
 * Measures a mesh's box in a single walk over its triangles. The callback keeps, for each of six
 * directions, the corner lying furthest that way, and Bounds then reads the box from those corners
 * and widens it by the margin.
 */
#include "triangle_bounds.h"

#include <BulletCollision/CollisionShapes/btStridingMeshInterface.h>
#include <BulletCollision/CollisionShapes/btTriangleCallback.h>
#include <LinearMath/btAabbUtil2.h>
#include <LinearMath/btTransform.h>

namespace platform::physics_detail {
namespace {

// The six directions in the shape's order: +x, -x, +y, -y, +z, -z.
class FurthestCorners final : public btInternalTriangleIndexCallback {
public:
    FurthestCorners() {
        const btMatrix3x3& basis = btTransform::getIdentity().getBasis();
        for (int axis = 0; axis < 3; ++axis)
            for (int sense = 0; sense < 2; ++sense) {
                btVector3 direction(btScalar(0.), btScalar(0.), btScalar(0.));
                direction[axis] = sense == 0 ? btScalar(1.) : btScalar(-1.);
                // Even slots hold the positive sense and odd ones the negative: axis 1 with sense
                // 1 is slot 3, -y.
                Way& way = _ways[axis * 2 + sense];
                way.direction = direction * basis;   // into the shape's own frame, as it does
                way.furthest = btScalar(-BT_LARGE_FLOAT);
                way.corner.setValue(btScalar(0.), btScalar(0.), btScalar(0.));
            }
    }

    void internalProcessTriangleIndex(btVector3* triangle, int, int) override {
        // The shape walks all triangles within a box of BT_LARGE_FLOAT either way.
        const btVector3 far(btScalar(BT_LARGE_FLOAT), btScalar(BT_LARGE_FLOAT), btScalar(BT_LARGE_FLOAT));
        // The mesh interface's walk does not filter by the box passed to it, so triangles outside
        // are dropped here.
        if (!TestTriangleAgainstAabb2(triangle, -far, far)) return;
        for (Way& way : _ways)
            for (int i = 0; i < 3; ++i) {
                const btScalar along = way.direction.dot(triangle[i]);
                // Strict, so a tie keeps the corner met earlier.
                if (along > way.furthest) {
                    way.furthest = along;
                    way.corner = triangle[i];
                }
            }
    }

    // Reads the corner's own coordinate, not the distance along the direction, whose sign is
    // flipped in odd slots. With x from -2 to 5 and margin 0.5, this gives -2.5 to 5.5. If no
    // triangle was taken the corners are still zero, and the box runs from -margin to +margin.
    void Bounds(btScalar margin, btVector3& lo, btVector3& hi) const {
        for (int axis = 0; axis < 3; ++axis) {
            hi[axis] = _ways[axis * 2].corner[axis] + margin;
            lo[axis] = _ways[axis * 2 + 1].corner[axis] - margin;
        }
    }

private:
    struct Way {
        btVector3 direction;
        btScalar furthest;
        btVector3 corner;
    };
    Way _ways[6];
};

}  // namespace

void MeasureTriangleBounds(const btStridingMeshInterface& mesh, btScalar margin, btVector3& lo, btVector3& hi) {
    FurthestCorners corners;
    const btVector3 far(btScalar(BT_LARGE_FLOAT), btScalar(BT_LARGE_FLOAT), btScalar(BT_LARGE_FLOAT));
    mesh.InternalProcessAllTriangles(&corners, -far, far);
    corners.Bounds(margin, lo, hi);
    // Bounds writes only x, y and z, so w would otherwise keep whatever the caller's vectors held.
    lo.setW(btScalar(0.));
    hi.setW(btScalar(0.));
}

}  // namespace platform::physics_detail
