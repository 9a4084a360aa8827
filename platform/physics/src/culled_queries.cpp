#include "culled_queries.h"

#include "triangle_cache.h"
#include "triangle_reach.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btTransformUtil.h>

#include <algorithm>
#include <functional>
#include <span>
#include <vector>

namespace platform::physics_detail {

namespace {

// One triangle's hit as Bullet's sweep finds it, tested on its own.
struct Trial final : btTriangleConvexcastCallback {
    explicit Trial(const btTriangleConvexcastCallback& real)
        : btTriangleConvexcastCallback(real.m_convexShape, real.m_convexShapeFrom, real.m_convexShapeTo, real.m_triangleToWorld,
                                       real.m_triangleCollisionMargin) {
        m_allowedPenetration = real.m_allowedPenetration;
    }
    bool Run(const PreparedTriangle& t) {
        hit = false;
        m_hitFraction = 2.0f;   // beyond any fraction of the way: every hit is reported
        btVector3 corners[3] = {t.corners[0], t.corners[1], t.corners[2]};
        processTriangle(corners, t.part, t.index);
        return hit;
    }
    btScalar reportHit(const btVector3& n, const btVector3& p, btScalar f, int, int) override {
        hit = true;
        fraction = f;
        normal = n;
        point = p;
        return m_hitFraction;
    }
    bool hit = false;
    btScalar fraction = 0;
    btVector3 normal, point;
};

// A mesh as a query sees it: the triangles that cannot change the answer are left out.
// Everything else is the mesh's own, down to its type, so Bullet takes the same paths.
class CulledMesh final : public btConcaveShape {
public:
    // `object` is the mesh's: for a sweep, whose hits `taker` judges, its triangles found in
    // `cache` where kept there; for a contact test, the triangles after its first touch are
    // left out where `seen` is given.
    CulledMesh(const btConcaveShape& mesh, const TriangleReach& reach, const btCollisionObject& object,
               const ClosestSweepCallback* taker, const TouchesSeen* seen = nullptr, TriangleCache* cache = nullptr)
        : _mesh(mesh), _reach(reach), _object(object), _taker(taker), _seen(seen), _cache(cache) {
        m_shapeType = mesh.getShapeType();
    }

    void processAllTriangles(btTriangleCallback* callback, const btVector3& lo, const btVector3& hi) const override {
        auto* sweep = _taker ? dynamic_cast<btTriangleConvexcastCallback*>(callback) : nullptr;
        if (sweep)
            nearest(*sweep, lo, hi);
        else
            inReach(*callback, lo, hi);
    }

    void getAabb(const btTransform& t, btVector3& lo, btVector3& hi) const override { _mesh.getAabb(t, lo, hi); }
    void getBoundingSphere(btVector3& centre, btScalar& radius) const override { _mesh.getBoundingSphere(centre, radius); }
    btScalar getAngularMotionDisc() const override { return _mesh.getAngularMotionDisc(); }
    btScalar getContactBreakingThreshold(btScalar factor) const override { return _mesh.getContactBreakingThreshold(factor); }
    btScalar getMargin() const override { return _mesh.getMargin(); }
    void setMargin(btScalar) override {}
    void setLocalScaling(const btVector3&) override {}
    const btVector3& getLocalScaling() const override { return _mesh.getLocalScaling(); }
    void calculateLocalInertia(btScalar mass, btVector3& inertia) const override { _mesh.calculateLocalInertia(mass, inertia); }
    const char* getName() const override { return _mesh.getName(); }

private:
    // Every triangle the shape may touch, in the mesh's order.
    void inReach(btTriangleCallback& next, const btVector3& lo, const btVector3& hi) const {
        std::span<const PreparedTriangle* const> found;
        if (_cache && _cache->Find(_object, static_cast<const btScaledBvhTriangleMeshShape&>(_mesh), lo, hi, found, false)) {
            const btScalar margin = _mesh.getMargin();
            for (const PreparedTriangle* t : found) {
                if (_seen && _seen->Touched(_object)) return;
                if (_reach.OutOfReach(t->reach, margin)) continue;
                btVector3 corners[3] = {t->corners[0], t->corners[1], t->corners[2]};
                next.processTriangle(corners, t->part, t->index);
            }
            return;
        }
        struct Cull final : btTriangleCallback {
            Cull(btTriangleCallback& n, const TriangleReach& r, btScalar m, const btCollisionObject& o, const TouchesSeen* s)
                : next(n), reach(r), margin(m), object(o), seen(s) {}
            void processTriangle(btVector3* triangle, int part, int index) override {
                if (seen && seen->Touched(object)) return;
                if (!reach.OutOfReach(triangle, margin)) next.processTriangle(triangle, part, index);
            }
            btTriangleCallback& next;
            const TriangleReach& reach;
            btScalar margin;
            const btCollisionObject& object;
            const TouchesSeen* seen;
        } cull(next, _reach, _mesh.getMargin(), _object, _seen);
        _mesh.processAllTriangles(&cull, lo, hi);
    }

    // Of a sweep, only the triangles whose hit is the nearest taken one. The hits Bullet
    // reports are those nearer than the nearest taken before this mesh, and the callback
    // ends with the first, in the mesh's order, of the nearest it takes: tested nearest
    // first, by how soon each triangle comes within reach, the rest need no test once the
    // nearest taken hit is sooner than they come within reach. How soon is first judged
    // from the bounds alone, and closely only for a triangle that comes up by that: once a
    // hit is found, most of the mesh's triangles need neither that nor a reach test.
    void nearest(btTriangleConvexcastCallback& sweep, const btVector3& lo, const btVector3& hi) const {
        const double before = sweep.m_hitFraction;
        const btScalar margin = _mesh.getMargin();
        std::span<const PreparedTriangle* const> found;
        std::vector<PreparedTriangle> read;
        std::vector<const PreparedTriangle*> listed;
        if (!_cache || !_cache->Find(_object, static_cast<const btScaledBvhTriangleMeshShape&>(_mesh), lo, hi, found)) {
            TriangleReader reader(read);
            _mesh.processAllTriangles(&reader, lo, hi);
            for (const PreparedTriangle& t : read) listed.push_back(&t);
            found = listed;
        }
        if (found.empty()) return;
        struct Entry {
            double notBefore;
            size_t triangle;
            bool closely;       // judged closely already
            double reachedBy;   // found within reach on the first this much of the way (-1: not tested)
            bool operator>(const Entry& o) const {
                return notBefore != o.notBefore ? notBefore > o.notBefore : triangle > o.triangle;
            }
        };
        std::vector<Entry> queue;
        queue.reserve(found.size());
        // Not before the whole way left to it: no hit it could give counts.
        for (size_t i = 0; i < found.size(); ++i)
            if (const double notBefore = _reach.RoughlyNotBefore(found[i]->reach, margin, before, false); notBefore < before)
                queue.push_back(Entry{notBefore, i, false, -1.0});
        std::make_heap(queue.begin(), queue.end(), std::greater<>{});
        Trial trial(sweep);
        const bool along = _reach.MovesAlongItself();
        struct Taken {
            size_t triangle;
            btVector3 normal, point;
        };
        std::vector<Taken> nearestTaken;
        bool any = false;
        btScalar best = 0;
        while (!queue.empty()) {
            std::pop_heap(queue.begin(), queue.end(), std::greater<>{});
            Entry e = queue.back();
            queue.pop_back();
            if (!(e.notBefore < before)) continue;
            if (any && e.notBefore > double(best)) break;
            const PreparedTriangle& t = *found[e.triangle];
            if (along) {
                // How soon is told closely enough that no reach test is needed.
                if (!e.closely) {
                    e.notBefore = std::max(e.notBefore, _reach.NotBefore(t.reach, margin, before, e.notBefore > 0.0));
                    e.closely = true;
                    if (!(e.notBefore < before)) continue;
                    queue.push_back(e);
                    std::push_heap(queue.begin(), queue.end(), std::greater<>{});
                    continue;
                }
            } else if (const double upTo = any ? double(best) : before; upTo < e.reachedBy || e.reachedBy < 0.0) {
                if (_reach.OutOfReach(t.reach, margin, upTo)) continue;
                e.reachedBy = upTo;
            }
            if (!along && !e.closely) {
                // Judged closely, it may come later than others: back in its place.
                e.notBefore = std::max(e.notBefore, _reach.RoughlyNotBefore(t.reach, margin, before));
                e.closely = true;
                queue.push_back(e);
                std::push_heap(queue.begin(), queue.end(), std::greater<>{});
                continue;
            }
            if (!trial.Run(t) || !(double(trial.fraction) < before)) continue;
            if (!_taker->Takes(_object, t.index, trial.normal)) continue;
            if (any && trial.fraction > best) continue;
            if (!any || trial.fraction < best) nearestTaken.clear();
            any = true;
            best = trial.fraction;
            nearestTaken.push_back(Taken{e.triangle, trial.normal, trial.point});
        }
        // Reported as Bullet's own test reports them (its answer for a triangle depends on
        // nothing else), in its order.
        std::sort(nearestTaken.begin(), nearestTaken.end(), [](const Taken& a, const Taken& b) { return a.triangle < b.triangle; });
        for (const Taken& t : nearestTaken) sweep.reportHit(t.normal, t.point, best, found[t.triangle]->part, found[t.triangle]->index);
    }

    const btConcaveShape& _mesh;
    const TriangleReach& _reach;
    const btCollisionObject& _object;
    const ClosestSweepCallback* _taker;
    const TouchesSeen* _seen;
    TriangleCache* _cache;
};

// The meshes of the game's ground; other concave shapes go to Bullet as they are.
bool culls(const btCollisionShape& shape) { return shape.getShapeType() == SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE; }

// Bullet's walk of the broadphase for a sweep: the ray of the shape's centre widened by
// its bounds, stopping once a hit at the very start is found.
struct SweepWalk final : btBroadphaseRayCallback {
    SweepWalk(const btConvexShape& s, const btTransform& f, const btTransform& t, ClosestSweepCallback& c, btScalar p,
              TriangleCache* k)
        : shape(s), from(f), to(t), callback(c), allowedPenetration(p), cache(k) {
        const btVector3 way = to.getOrigin() - from.getOrigin();
        const btVector3 direction = way.normalized();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = direction[i] == btScalar(0.0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1.0) / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0;
        }
        m_lambda_max = direction.dot(way);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (callback.m_closestHitFraction == btScalar(0.f)) return false;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!callback.needsCollision(object->getBroadphaseHandle())) return true;
        const btCollisionShape* objectShape = object->getCollisionShape();
        const btTransform& pose = object->getWorldTransform();
        if (culls(*objectShape))
            if (const std::optional<TriangleReach> reach = TriangleReach::Of(shape, from, to, pose, TriangleReach::SweepSlack)) {
                const CulledMesh culled(*static_cast<const btConcaveShape*>(objectShape), *reach, *object, &callback, nullptr, cache);
                btCollisionWorld::objectQuerySingle(&shape, from, to, object, &culled, pose, callback, allowedPenetration);
                return true;
            }
        btCollisionWorld::objectQuerySingle(&shape, from, to, object, objectShape, pose, callback, allowedPenetration);
        return true;
    }

    const btConvexShape& shape;
    const btTransform& from;
    const btTransform& to;
    ClosestSweepCallback& callback;
    btScalar allowedPenetration;
    TriangleCache* cache;
};

}  // namespace

void CulledSweepTest(const btCollisionWorld& world, const btConvexShape& shape, const btTransform& from,
                     const btTransform& to, ClosestSweepCallback& callback, btScalar allowedPenetration, TriangleCache* cache) {
    // A way too short to have a direction: Bullet's own walk, whatever it makes of it.
    if ((to.getOrigin() - from.getOrigin()).fuzzyZero()) {
        world.convexSweepTest(&shape, from, to, callback, allowedPenetration);
        return;
    }
    // The shape's bounds over its way, turning included, as Bullet widens the ray by.
    btVector3 lo, hi;
    {
        btVector3 linear, angular;
        btTransformUtil::calculateVelocity(from, to, 1.0f, linear, angular);
        btTransform turn;
        turn.setIdentity();
        turn.setRotation(from.getRotation());
        shape.calculateTemporalAabb(turn, btVector3(0, 0, 0), angular, 1.0f, lo, hi);
    }
    SweepWalk walk(shape, from, to, callback, allowedPenetration, cache);
    const_cast<btCollisionWorld&>(world).getBroadphase()->rayTest(from.getOrigin(), to.getOrigin(), walk, lo, hi);
}

void CulledContactTest(btCollisionWorld& world, btCollisionObject& probe, btCollisionWorld::ContactResultCallback& callback,
                       const TouchesSeen* seen, TriangleCache* cache) {
    struct ContactWalk final : btBroadphaseAabbCallback {
        ContactWalk(btCollisionWorld& w, btCollisionObject& p, btCollisionWorld::ContactResultCallback& c, const TouchesSeen* s,
                    TriangleCache* k)
            : world(w), probe(p), callback(c), seen(s), cache(k) {}

        bool process(const btBroadphaseProxy* proxy) override {
            auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
            if (object == &probe || !callback.needsCollision(object->getBroadphaseHandle())) return true;
            const btCollisionShape* objectShape = object->getCollisionShape();
            const btTransform& pose = object->getWorldTransform();
            const btTransform& at = probe.getWorldTransform();
            if (culls(*objectShape))
                if (const std::optional<TriangleReach> reach =
                        TriangleReach::Of(*probe.getCollisionShape(), at, at, pose, TriangleReach::ContactSlack)) {
                    // A stand-in for the mesh's object, answering to the same collider.
                    CulledMesh culled(*static_cast<const btConcaveShape*>(objectShape), *reach, *object, nullptr, seen, cache);
                    btCollisionObject standIn;
                    standIn.setCollisionShape(&culled);
                    standIn.setWorldTransform(pose);
                    standIn.setUserPointer(object->getUserPointer());
                    standIn.setCollisionFlags(object->getCollisionFlags());
                    standIn.setContactProcessingThreshold(object->getContactProcessingThreshold());
                    world.contactPairTest(&probe, &standIn, callback);
                    return true;
                }
            world.contactPairTest(&probe, object, callback);
            return true;
        }

        btCollisionWorld& world;
        btCollisionObject& probe;
        btCollisionWorld::ContactResultCallback& callback;
        const TouchesSeen* seen;
        TriangleCache* cache;
    } walk(world, probe, callback, seen, cache);
    btVector3 lo, hi;
    probe.getCollisionShape()->getAabb(probe.getWorldTransform(), lo, hi);
    world.getBroadphase()->aabbTest(lo, hi, walk);
}

}  // namespace platform::physics_detail
