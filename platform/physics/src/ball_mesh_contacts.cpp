#include "ball_mesh_contacts.h"

#include "triangle_cache.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/SphereTriangleDetector.h>
#include <BulletCollision/CollisionDispatch/btConvexConcaveCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btSphereTriangleCollisionAlgorithm.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <LinearMath/btAabbUtil2.h>
#include <LinearMath/btPoolAllocator.h>

#include <algorithm>
#include <cmath>
#include <new>

namespace platform::physics_detail {

namespace {

// How much larger than the ball's bounds the kept box is, each way: a ball at rest or rolling
// slowly stays inside it for many steps.
constexpr btScalar KeptBoxGrowth = 0.05f;

// As TestTriangleAgainstAabb2, from the bounds the triangle was kept with (each a corner's
// coordinate, which the box's compare with alike in double precision).
bool meets(const PreparedTriangle& t, const btVector3& boxLo, const btVector3& boxHi) {
    const TriangleReach::Point& lo = t.Reach().lo;
    const TriangleReach::Point& hi = t.Reach().hi;
    if (lo.x > boxHi.x() || hi.x < boxLo.x()) return false;
    if (lo.z > boxHi.z() || hi.z < boxLo.z()) return false;
    if (lo.y > boxHi.y() || hi.y < boxLo.y()) return false;
    return true;
}

TriangleReach::Point toPoint(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// The square of how far the point lies from the triangle's bounds: never more than its distance
// from the triangle, and for the triangles round a ball on fine ground, most of which are out
// of reach sideways, nearly as much; found for a fraction of the price.
double boxGapSquared(const TriangleReach::Point& p, const TriangleReach::Triangle& t) {
    const auto gap = [](double v, double lo, double hi) { return v < lo ? lo - v : v > hi ? v - hi : 0.0; };
    const double x = gap(p.x, t.lo.x, t.hi.x), y = gap(p.y, t.lo.y, t.hi.y), z = gap(p.z, t.lo.z, t.hi.z);
    return x * x + y * y + z * z;
}

// How far the point lies from the triangle's plane (no more than from the triangle); nothing
// for a triangle too thin to have a plane.
double planeGap(const TriangleReach::Point& p, const TriangleReach::Triangle& t) {
    if (t.sliver) return 0.0;
    return std::fabs((p.x - t.a.x) * t.unit.x + (p.y - t.a.y) * t.unit.y + (p.z - t.a.z) * t.unit.z);
}

// Bullet's convex-versus-mesh pass for a ball, step for step, but for where the triangles come
// from: the manifold is made and kept as Bullet's pass makes and keeps it, and each triangle
// goes through Bullet's own per-triangle test.
class BallMeshAlgorithm final : public btActivatingCollisionAlgorithm {
public:
    BallMeshAlgorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
                      const btCollisionObjectWrapper* body1, bool swapped, bool ownTest)
        : btActivatingCollisionAlgorithm(info, body0, body1), _triangles(info.m_dispatcher1, body0, body1, swapped),
          _swapped(swapped), _ownTest(ownTest) {}

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& dispatchInfo, btManifoldResult* resultOut) override {
        const btCollisionObjectWrapper* ball = _swapped ? body1 : body0;
        const btCollisionObjectWrapper* mesh = _swapped ? body0 : body1;
        if (!mesh->getCollisionShape()->isConcave() || !ball->getCollisionShape()->isConvex()) return;
        const auto* concave = static_cast<const btConcaveShape*>(mesh->getCollisionShape());
        resultOut->setPersistentManifold(_triangles.m_manifoldPtr);
        _triangles.setTimeStepAndCounters(concave->getMargin(), dispatchInfo, ball, mesh, resultOut);
        _triangles.m_manifoldPtr->setBodies(ball->getCollisionObject(), mesh->getCollisionObject());
        feedTriangles(*concave, *ball, *mesh, dispatchInfo, *resultOut);
        resultOut->refreshContactPoints();
        _triangles.clearWrapperData();
    }

    // The world steps discretely; only continuous dispatch asks an algorithm for a time of impact.
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&, btManifoldResult*) override {
        return btScalar(1.);
    }

    void getAllContactManifolds(btManifoldArray& manifolds) override {
        if (_triangles.m_manifoldPtr) manifolds.push_back(_triangles.m_manifoldPtr);
    }

private:
    void feedTriangles(const btConcaveShape& concave, const btCollisionObjectWrapper& ball, const btCollisionObjectWrapper& mesh,
                       const btDispatcherInfo& dispatchInfo, btManifoldResult& resultOut) {
        const btVector3& lo = _triangles.getAabbMin();
        const btVector3& hi = _triangles.getAabbMax();
        const bool finite = std::isfinite(lo.x()) && std::isfinite(lo.y()) && std::isfinite(lo.z()) && std::isfinite(hi.x()) &&
                            std::isfinite(hi.y()) && std::isfinite(hi.z());
        if (!finite) {
            // Bullet's own way for a ball gone astray.
            concave.processAllTriangles(&_triangles, lo, hi);
            return;
        }
        if (!_kept.Hold(*mesh.getCollisionShape(), lo, hi)) {
            // Every triangle the mesh gives for a box it gives for any box around it, in the same
            // order; those it gives beyond the ball's bounds fail the bounds test below, as they
            // would the same test at the start of Bullet's own per-triangle pass.
            const btVector3 growth(KeptBoxGrowth, KeptBoxGrowth, KeptBoxGrowth);
            _kept.Read(concave, lo - growth, hi + growth);
        }
        // Bullet's ball-triangle test adds a point only where the triangle comes within the ball's
        // radius and the manifold's breaking distance of its centre (and never otherwise touches
        // the manifold). Triangles clearly farther off are left out; the margin covers rounding.
        const auto* sphere = static_cast<const btSphereShape*>(ball.getCollisionShape());
        const bool sphereTest = ball.getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE &&
                                resultOut.m_closestPointDistanceThreshold == btScalar(0.);
        const btTransform inMesh = mesh.getWorldTransform().inverseTimes(ball.getWorldTransform());
        const TriangleReach::Point centre = toPoint(inMesh.getOrigin());
        double reach = -1.0;   // none: every triangle that meets the box is tested
        if (sphereTest) {
            const double scale = 1.0 + std::max({std::fabs(centre.x), std::fabs(centre.y), std::fabs(centre.z)});
            reach = double(sphere->getRadius()) + double(_triangles.m_manifoldPtr->getContactBreakingThreshold()) + 1e-3 +
                    1e-5 * scale;
        }
        btVector3 corners[3];
        for (const PreparedTriangle& t : _kept.Triangles()) {
            if (!meets(t, lo, hi)) continue;
            if (reach > 0.0 && (boxGapSquared(centre, t.Reach()) > reach * reach || planeGap(centre, t.Reach()) > reach ||
                                TriangleReach::Distance(centre, t.Reach()) > reach))
                continue;
            corners[0] = t.corners[0];
            corners[1] = t.corners[1];
            corners[2] = t.corners[2];
            if (_ownTest && sphereTest)
                touch(corners, t.part, t.index, ball, mesh, concave.getMargin(), dispatchInfo, resultOut);
            else
                _triangles.processTriangle(corners, t.part, t.index);
        }
    }

    // Bullet's pass over one triangle (btConvexTriangleCallback::processTriangle) for a ball and
    // the dispatcher's ball-triangle algorithm, the algorithm's own pass (btSphereTriangle-
    // CollisionAlgorithm::processCollision, with the pair's manifold) done in place: the same
    // test of the same triangle into the same manifold, without making and freeing the algorithm.
    void touch(btVector3* corners, int part, int index, const btCollisionObjectWrapper& ball, const btCollisionObjectWrapper& mesh,
               btScalar margin, const btDispatcherInfo& dispatchInfo, btManifoldResult& resultOut) {
        if (!TestTriangleAgainstAabb2(corners, _triangles.getAabbMin(), _triangles.getAabbMax())) return;
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        triangle.setMargin(margin);
        btCollisionObjectWrapper triangleWrap(&mesh, &triangle, mesh.getCollisionObject(), mesh.getWorldTransform(), part, index);
        const bool meshFirst = resultOut.getBody0Internal() == mesh.getCollisionObject();
        const btCollisionObjectWrapper* meshWrap = meshFirst ? resultOut.getBody0Wrap() : resultOut.getBody1Wrap();
        if (meshFirst) {
            resultOut.setBody0Wrap(&triangleWrap);
            resultOut.setShapeIdentifiersA(part, index);
        } else {
            resultOut.setBody1Wrap(&triangleWrap);
            resultOut.setShapeIdentifiersB(part, index);
        }
        btPersistentManifold* manifold = _triangles.m_manifoldPtr;
        resultOut.setPersistentManifold(manifold);
        auto* sphere = const_cast<btSphereShape*>(static_cast<const btSphereShape*>(ball.getCollisionShape()));
        SphereTriangleDetector detector(sphere, &triangle, manifold->getContactBreakingThreshold() + resultOut.m_closestPointDistanceThreshold);
        btDiscreteCollisionDetectorInterface::ClosestPointInput input;
        input.m_maximumDistanceSquared = btScalar(BT_LARGE_FLOAT);
        input.m_transformA = ball.getWorldTransform();
        input.m_transformB = triangleWrap.getWorldTransform();
        detector.getClosestPoints(input, resultOut, dispatchInfo.m_debugDraw, false);
        if (meshFirst)
            resultOut.setBody0Wrap(meshWrap);
        else
            resultOut.setBody1Wrap(meshWrap);
    }

    btConvexTriangleCallback _triangles;
    bool _swapped;
    bool _ownTest;         // the dispatcher's ball-triangle algorithm is Bullet's own: its test is done in place
    KeptTriangles _kept;   // of the mesh, for a box round the ball
};

}  // namespace

btCollisionAlgorithm* BallMeshContacts::CreateFunc::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                                             const btCollisionObjectWrapper* body0,
                                                                             const btCollisionObjectWrapper* body1) {
    void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(BallMeshAlgorithm));
    return new (memory) BallMeshAlgorithm(info, body0, body1, m_swapped, ownTest);
}

bool BallMeshContacts::Install(btCollisionDispatcher& dispatcher) {
    // The dispatcher hands out algorithms from a pool of blocks of one size.
    const btPoolAllocator* pool = dispatcher.getCollisionConfiguration()->getCollisionAlgorithmPool();
    if (!pool || pool->getElementSize() < static_cast<int>(sizeof(BallMeshAlgorithm))) return false;
    _meshFirst.m_swapped = true;
    // The dispatcher takes its ball-triangle algorithm from the configuration (the world puts
    // no other in its place): only Bullet's own algorithm's test can be done in place.
    btCollisionAlgorithmCreateFunc* ballTriangle =
        dispatcher.getCollisionConfiguration()->getCollisionAlgorithmCreateFunc(SPHERE_SHAPE_PROXYTYPE, TRIANGLE_SHAPE_PROXYTYPE);
    const bool ownTest = dynamic_cast<btSphereTriangleCollisionAlgorithm::CreateFunc*>(ballTriangle) != nullptr && !ballTriangle->m_swapped;
    _ballFirst.ownTest = ownTest;
    _meshFirst.ownTest = ownTest;
    dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE, &_ballFirst);
    dispatcher.registerCollisionCreateFunc(SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &_meshFirst);
    return true;
}

}  // namespace platform::physics_detail
