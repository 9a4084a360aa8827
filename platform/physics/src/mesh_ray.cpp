#include "mesh_ray.h"

#include "mesh_walk.h"

#include <BulletCollision/CollisionShapes/btOptimizedBvh.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btAabbUtil2.h>

#include <algorithm>
#include <cstring>

#include <emmintrin.h>

namespace platform::physics_detail {

namespace {

// Bullet's bridge from its triangle ray test to a world's ray callback: the hit's normal turned
// into the world by the object's pose, the triangle named as the shape's part.
struct Bridge final : btTriangleRaycastCallback {
    Bridge(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& c, const btCollisionObject& o,
           bool nearest)
        : btTriangleRaycastCallback(from, to, c.m_flags), callback(c), object(o), pose(o.getWorldTransform()), nearestOnly(nearest) {}

    btScalar reportHit(const btVector3& hitNormalLocal, btScalar hitFraction, int partId, int triangleIndex) override {
        btCollisionWorld::LocalShapeInfo shapeInfo;
        shapeInfo.m_shapePart = partId;
        shapeInfo.m_triangleIndex = triangleIndex;
        const btVector3 hitNormalWorld = pose.getBasis() * hitNormalLocal;
        btCollisionWorld::LocalRayResult result(&object, &shapeInfo, hitNormalWorld, hitFraction);
        const btScalar next = callback.addSingleResult(result, true);
        // A later triangle as near or farther cannot change what the caller keeps.
        return nearestOnly ? std::min(next, hitFraction) : next;
    }

    btCollisionWorld::RayResultCallback& callback;
    const btCollisionObject& object;
    const btTransform pose;
    const bool nearestOnly;
};

// Bullet's test of the ray's quantised box against a node's, all six bounds at once: a node's
// lower bounds are none above the ray box's upper ones, and its upper bounds none below the ray
// box's lower ones, where the saturated differences are all nought.
class QuantizedBox {
public:
    QuantizedBox(const unsigned short* lo, const unsigned short* hi) {
        const unsigned short upper[8] = {hi[0], hi[1], hi[2], 0xffff, 0xffff, 0xffff, 0xffff, 0xffff};
        const unsigned short lower[8] = {0, 0, 0, lo[0], lo[1], lo[2], 0, 0};
        std::memcpy(&_upper, upper, sizeof upper);
        std::memcpy(&_lower, lower, sizeof lower);
    }
    bool Meets(const btQuantizedBvhNode& node) const {
        static_assert(sizeof(btQuantizedBvhNode) == 16);
        const __m128i bounds = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&node));
        const __m128i apart = _mm_or_si128(_mm_subs_epu16(bounds, _upper), _mm_subs_epu16(_lower, bounds));
        return _mm_movemask_epi8(_mm_cmpeq_epi16(apart, _mm_setzero_si128())) == 0xffff;
    }

private:
    __m128i _upper, _lower;
};

}  // namespace

bool RayTestMesh(const btVector3& from, const btVector3& to, const btCollisionObject& object,
                 const btScaledBvhTriangleMeshShape& mesh, btCollisionWorld::RayResultCallback& callback, bool nearestOnly) {
    const btBvhTriangleMeshShape* child = mesh.getChildShape();
    if (!child || !child->getMeshInterface()) return false;
    btQuantizedBvh* tree = const_cast<btBvhTriangleMeshShape*>(child)->getOptimizedBvh();
    if (!tree || !tree->isQuantized()) return false;
    const QuantizedNodeArray& nodes = tree->getQuantizedNodeArray();
    if (nodes.size() == 0) return false;
    const int count = nodes[0].isLeafNode() ? 1 : nodes[0].getEscapeIndex();
    if (count < 1 || count > nodes.size()) return false;

    // The ray in the object's frame, then out of the scaling into the unscaled mesh's.
    const btTransform toObject = object.getWorldTransform().inverse();
    const btVector3& scale = mesh.getLocalScaling();
    const btVector3 source = (toObject * from) / scale;
    const btVector3 target = (toObject * to) / scale;
    Bridge bridge(source, target, callback, object, nearestOnly);
    bridge.m_hitFraction = callback.m_closestHitFraction;

    // The walk's ray: its direction inverted (a zero part as a huge one), its length along it.
    btVector3 direction = target - source;
    direction.safeNormalize();
    const btScalar lambdaMax = direction.dot(target - source);
    for (int i = 0; i < 3; ++i) direction[i] = direction[i] == btScalar(0.0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1.0) / direction[i];
    const unsigned int sign[3] = {direction[0] < 0.0, direction[1] < 0.0, direction[2] < 0.0};
    // The ray's box, quantised.
    btVector3 rayLo = source, rayHi = source;
    rayLo.setMin(target);
    rayHi.setMax(target);
    rayLo += btVector3(0, 0, 0);
    rayHi += btVector3(0, 0, 0);
    unsigned short queryLo[3], queryHi[3];
    tree->quantizeWithClamp(queryLo, rayLo, 0);
    tree->quantizeWithClamp(queryHi, rayHi, 1);

    const QuantizedBox box(queryLo, queryHi);

    const btStridingMeshInterface& arrays = *child->getMeshInterface();
    btVector3 triangle[3];
    for (int i = 0; i < count;) {
        const btQuantizedBvhNode& node = nodes[i];
        bool crossed = false;
        if (box.Meets(node)) {
            const btVector3 bounds[2] = {tree->unQuantize(node.m_quantizedAabbMin), tree->unQuantize(node.m_quantizedAabbMax)};
            btScalar param = 1.0;
            crossed = btRayAabb2(source, direction, sign, bounds, param, 0.0f, lambdaMax);
        }
        const bool leaf = node.isLeafNode();
        if (leaf && crossed) {
            ReadTriangle(arrays, node.getPartId(), node.getTriangleIndex(), triangle);
            bridge.processTriangle(triangle, node.getPartId(), node.getTriangleIndex());
        }
        i += crossed || leaf ? 1 : node.getEscapeIndex();
    }
    return true;
}

}  // namespace platform::physics_detail
