#include "mesh_ray.h"

#include "mesh_walk.h"

#include <BulletCollision/CollisionShapes/btOptimizedBvh.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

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

// The tree's quantisation, which it keeps to itself: a pointer to a member is named through a
// class of its own and read from the tree.
struct TreeScale : btQuantizedBvh {
    static const btVector3& Quantization(const btQuantizedBvh& tree) { return tree.*(&TreeScale::m_bvhQuantization); }
    static const btVector3& Low(const btQuantizedBvh& tree) { return tree.*(&TreeScale::m_bvhAabbMin); }
};

__m128 lanes(const btVector3& v, float w) { return _mm_setr_ps(v.getX(), v.getY(), v.getZ(), w); }

// A node's box as Bullet's walk tests it against the ray: the quantised boxes first, then the
// ray against the node's box taken out of the quantisation. Each bound is worked out lane by lane
// with Bullet's own operations (the quantised bound over the quantisation, plus the tree's low
// corner; less the ray's start, times its inverse direction), and the ray test's comparisons
// follow in Bullet's order.
class NodeTest {
public:
    NodeTest(const btQuantizedBvh& tree, const unsigned short* lo, const unsigned short* hi, const btVector3& source,
             const btVector3& inverse, const unsigned int* sign, btScalar lambdaMax)
        : _quantization(lanes(TreeScale::Quantization(tree), 1.0f)), _low(lanes(TreeScale::Low(tree), 0.0f)),
          _source(lanes(source, 0.0f)), _inverse(lanes(inverse, 0.0f)), _lambdaMax(lambdaMax) {
        const unsigned short upper[8] = {hi[0], hi[1], hi[2], 0xffff, 0xffff, 0xffff, 0xffff, 0xffff};
        const unsigned short lower[8] = {0, 0, 0, lo[0], lo[1], lo[2], 0, 0};
        std::memcpy(&_upper, upper, sizeof upper);
        std::memcpy(&_lower, lower, sizeof lower);
        for (int i = 0; i < 3; ++i) _sign[i] = sign[i];
    }

    bool Crossed(const btQuantizedBvhNode& node) const {
        static_assert(sizeof(btQuantizedBvhNode) == 16);
        const __m128i bounds = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&node));
        // The quantised boxes meet where no node's lower bound is above the ray box's upper
        // one, nor its upper below the lower: where the saturated differences are all nought.
        const __m128i apart = _mm_or_si128(_mm_subs_epu16(bounds, _upper), _mm_subs_epu16(_lower, bounds));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(apart, _mm_setzero_si128())) != 0xffff) return false;
        const __m128i zero = _mm_setzero_si128();
        const __m128 lo = _mm_cvtepi32_ps(_mm_unpacklo_epi16(bounds, zero));
        const __m128 hi = _mm_cvtepi32_ps(_mm_unpacklo_epi16(_mm_srli_si128(bounds, 6), zero));
        const __m128 toLo = _mm_mul_ps(_mm_sub_ps(_mm_add_ps(_mm_div_ps(lo, _quantization), _low), _source), _inverse);
        const __m128 toHi = _mm_mul_ps(_mm_sub_ps(_mm_add_ps(_mm_div_ps(hi, _quantization), _low), _source), _inverse);
        float t[2][4];
        _mm_storeu_ps(t[0], toLo);
        _mm_storeu_ps(t[1], toHi);
        btScalar tmin = t[_sign[0]][0], tmax = t[1 - _sign[0]][0];
        const btScalar tymin = t[_sign[1]][1], tymax = t[1 - _sign[1]][1];
        if ((tmin > tymax) || (tymin > tmax)) return false;
        if (tymin > tmin) tmin = tymin;
        if (tymax < tmax) tmax = tymax;
        const btScalar tzmin = t[_sign[2]][2], tzmax = t[1 - _sign[2]][2];
        if ((tmin > tzmax) || (tzmin > tmax)) return false;
        if (tzmin > tmin) tmin = tzmin;
        if (tzmax < tmax) tmax = tzmax;
        return (tmin < _lambdaMax) && (tmax > btScalar(0.0f));
    }

private:
    __m128i _upper, _lower;
    __m128 _quantization, _low, _source, _inverse;
    unsigned int _sign[3];
    btScalar _lambdaMax;
};

}  // namespace

bool WalkRay(const btBvhTriangleMeshShape& mesh, const btVector3& source, const btVector3& target, btTriangleCallback& callback) {
    if (!mesh.getMeshInterface()) return false;
    btQuantizedBvh* tree = const_cast<btBvhTriangleMeshShape&>(mesh).getOptimizedBvh();
    const int count = WalkedNodes(tree);
    if (count == 0) return false;
    const QuantizedNodeArray& nodes = tree->getQuantizedNodeArray();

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
    const NodeTest test(*tree, queryLo, queryHi, source, direction, sign, lambdaMax);

    TriangleCorners corners(*mesh.getMeshInterface());
    btVector3 triangle[3];
    for (int i = 0; i < count;) {
        const btQuantizedBvhNode& node = nodes[i];
        const bool crossed = test.Crossed(node);
        const bool leaf = node.isLeafNode();
        if (leaf && crossed) {
            corners.Read(node.getPartId(), node.getTriangleIndex(), triangle);
            callback.processTriangle(triangle, node.getPartId(), node.getTriangleIndex());
        }
        i += crossed || leaf ? 1 : node.getEscapeIndex();
    }
    return true;
}

bool RayTestMesh(const btVector3& from, const btVector3& to, const btCollisionObject& object,
                 const btScaledBvhTriangleMeshShape& mesh, btCollisionWorld::RayResultCallback& callback, bool nearestOnly) {
    const btBvhTriangleMeshShape* child = mesh.getChildShape();
    if (!child) return false;
    // The ray in the object's frame, then out of the scaling into the unscaled mesh's.
    const btTransform toObject = object.getWorldTransform().inverse();
    const btVector3& scale = mesh.getLocalScaling();
    const btVector3 source = (toObject * from) / scale;
    const btVector3 target = (toObject * to) / scale;
    Bridge bridge(source, target, callback, object, nearestOnly);
    bridge.m_hitFraction = callback.m_closestHitFraction;
    return WalkRay(*child, source, target, bridge);
}

}  // namespace platform::physics_detail
