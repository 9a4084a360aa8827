#include "culled_queries.h"

#include "mesh_walk.h"
#include "triangle_cache.h"
#include "triangle_reach.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btTransformUtil.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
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

// What a sweep does with a mesh's triangles, given the cast Bullet sets up for them and the
// box, in the mesh's frame, it looks for them in.
struct SweepPart {
    virtual void Cast(btTriangleConvexcastCallback& cast, const btVector3& lo, const btVector3& hi) = 0;

protected:
    ~SweepPart() = default;
};

// A mesh as a query sees it: the triangles that cannot change the answer are left out.
// Everything else is the mesh's own, down to its type, so Bullet takes the same paths.
class CulledMesh final : public btConcaveShape {
public:
    // `object` is the mesh's. A sweep's cast goes to `sweep`; for a contact test, the triangles
    // after the object's first touch are left out where `seen` is given, and its triangles are
    // found in `cache` where kept there.
    CulledMesh(const btConcaveShape& mesh, const TriangleReach& reach, const btCollisionObject& object, SweepPart* sweep,
               const TouchesSeen* seen = nullptr, TriangleCache* cache = nullptr)
        : _mesh(mesh), _reach(reach), _object(object), _sweep(sweep), _seen(seen), _cache(cache) {
        m_shapeType = mesh.getShapeType();
    }

    void processAllTriangles(btTriangleCallback* callback, const btVector3& lo, const btVector3& hi) const override {
        // A sweep's view is handed only to Bullet's sweep of one object, which casts against the
        // triangles of a mesh of this type through a convex-cast callback.
        if (_sweep)
            _sweep->Cast(*static_cast<btTriangleConvexcastCallback*>(callback), lo, hi);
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
                if (_reach.OutOfReach(t->Reach(), margin)) continue;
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
        // Once the object is touched its other triangles are passed by: the walk may stop there.
        struct Touched final : WalkDone {
            Touched(const TouchesSeen& s, const btCollisionObject& o) : seen(s), object(o) {}
            bool operator()() const override { return seen.Touched(object); }
            const TouchesSeen& seen;
            const btCollisionObject& object;
        };
        if (_seen && WalkTriangles(static_cast<const btScaledBvhTriangleMeshShape&>(_mesh), lo, hi, cull,
                                   Touched(*_seen, _object)))
            return;
        _mesh.processAllTriangles(&cull, lo, hi);
    }

    const btConcaveShape& _mesh;
    const TriangleReach& _reach;
    const btCollisionObject& _object;
    SweepPart* _sweep;
    const TouchesSeen* _seen;
    TriangleCache* _cache;
};

// The meshes of the game's ground; other concave shapes go to Bullet as they are.
bool culls(const btCollisionShape& shape) { return shape.getShapeType() == SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE; }

// Of a sweep over meshes, only the triangles whose hit may be the nearest taken one are
// tested. A sweep ends with the first taken hit, in Bullet's order of the objects met and of
// each mesh's triangles, among the nearest taken (Bullet hands on only hits nearer than the
// nearest taken before, and a triangle's hit depends on nothing else): tested nearest first,
// by how soon each triangle comes within reach, the rest need no test once the nearest taken
// hit is sooner than they come within reach, whichever mesh either is of. How soon is first
// judged from the bounds alone, and closely only for a triangle that comes up by that: once a
// hit is found, most triangles need neither that nor a reach test.
class MeshSweep final : SweepPart {
public:
    struct Mesh {
        btCollisionObject* object = nullptr;
        TriangleReach reach;
        btScalar margin = 0;
        std::optional<Trial> trial;            // the cast Bullet sets up for its triangles
        size_t begin = 0, end = 0;             // its triangles in the sweep's list
        std::vector<PreparedTriangle> read;    // where the cache does not keep them: as Bullet read them
    };
    struct Taken {
        std::uint32_t triangle;   // in the sweep's list
        std::uint32_t mesh;
        btVector3 normal, point;
        btScalar fraction;
    };
    // A triangle as it waits its turn: how soon it may be touched, and its place in the list.
    struct Turn {
        double notBefore;
        std::uint32_t triangle;
        bool operator>(const Turn& o) const { return notBefore != o.notBefore ? notBefore > o.notBefore : triangle > o.triangle; }
    };
    // How far a triangle was judged.
    struct Judged {
        std::uint32_t mesh;
        bool closely;       // how soon, judged closely already
        double reachedBy;   // found within reach on the first this much of the way (-1: not tested)
    };
    // What the sweeps work in, kept for its storage.
    struct Storage {
        std::vector<Mesh> meshes;   // the first `used` of them; reserved ahead, so the triangles read stay put
        size_t used = 0;
        std::vector<const PreparedTriangle*> triangles;   // of every mesh added, in the order met
        std::vector<Turn> queue;
        std::vector<Judged> judged;   // by triangle
        std::vector<Taken> taken;
    };

    MeshSweep(const btConvexShape& shape, const btTransform& from, const btTransform& to, ClosestSweepCallback& callback,
              btScalar allowedPenetration, TriangleCache* cache, Storage& storage)
        : _shape(shape), _from(from), _to(to), _callback(callback), _allowedPenetration(allowedPenetration), _cache(cache),
          _s(storage) {}

    // Room for this many meshes, asked before any is added.
    void Expect(size_t meshes) { _s.meshes.reserve(meshes); }

    // Takes in the triangles of the mesh, the shape of `object`, that Bullet's test of it
    // would meet, with the cast it sets up for them.
    void Add(btCollisionObject& object, const TriangleReach& reach) {
        if (_s.used == _s.meshes.size()) _s.meshes.emplace_back();
        Mesh& m = _s.meshes[_s.used++];
        m.object = &object;
        m.reach = reach;
        m.margin = object.getCollisionShape()->getMargin();
        query(m);
    }

    // The nearest taken hits among the meshes added, handed to the callback as Bullet's own
    // test of the mesh holding the first of them hands them on; the meshes are then let go.
    void ReportNearest() {
        nearest();
        if (!_s.taken.empty()) {
            const std::uint32_t first = _s.taken.front().mesh;
            for (const Taken& t : _s.taken)
                if (t.mesh == first) report(*_s.meshes[first].object, t);
        }
        _s.used = 0;
        _s.triangles.clear();
    }

private:
    // Bullet's test of the mesh, through a view of it that hands its cast to Cast.
    void query(Mesh& m) {
        const CulledMesh culled(static_cast<const btConcaveShape&>(*m.object->getCollisionShape()), m.reach, *m.object, this);
        btCollisionWorld::objectQuerySingle(&_shape, _from, _to, m.object, &culled, m.object->getWorldTransform(), _callback,
                                            _allowedPenetration);
    }

    // A hit handed on as Bullet's test of a mesh hands on each of its triangles' hits: with the
    // triangle's part and index, the normal in world space, and only while no nearer is taken.
    void report(const btCollisionObject& object, const Taken& t) {
        if (!(t.fraction <= _callback.m_closestHitFraction)) return;
        const PreparedTriangle& triangle = *_s.triangles[t.triangle];
        btCollisionWorld::LocalShapeInfo info;
        info.m_shapePart = triangle.part;
        info.m_triangleIndex = triangle.index;
        btCollisionWorld::LocalConvexResult result(&object, &info, t.normal, t.point, t.fraction);
        _callback.addSingleResult(result, true);
    }

    void Cast(btTriangleConvexcastCallback& cast, const btVector3& lo, const btVector3& hi) override {
        Mesh& m = _s.meshes[_s.used - 1];
        m.trial.emplace(cast);
        m.begin = _s.triangles.size();
        const auto& mesh = static_cast<const btScaledBvhTriangleMeshShape&>(*m.object->getCollisionShape());
        std::span<const PreparedTriangle* const> found;
        // A mesh newly kept takes the place of the one least lately used: never one of this sweep's.
        if (_cache && _cache->Find(*m.object, mesh, lo, hi, found, _s.used <= _cache->Meshes())) {
            _s.triangles.insert(_s.triangles.end(), found.begin(), found.end());
        } else {
            m.read.clear();
            TriangleReader reader(m.read);
            mesh.processAllTriangles(&reader, lo, hi);
            for (const PreparedTriangle& t : m.read) _s.triangles.push_back(&t);
        }
        m.end = _s.triangles.size();
    }

    // Into `taken`: the taken hits as near as the nearest, in Bullet's order.
    void nearest() {
        const double before = _callback.m_closestHitFraction;
        std::vector<Turn>& queue = _s.queue;
        std::vector<Judged>& judged = _s.judged;
        std::vector<Taken>& taken = _s.taken;
        const auto& triangles = _s.triangles;
        queue.clear();
        taken.clear();
        judged.resize(triangles.size());
        // Not before the whole way left to it: no hit it could give counts.
        for (size_t m = 0; m < _s.used; ++m) {
            const Mesh& mesh = _s.meshes[m];
            for (size_t i = mesh.begin; i < mesh.end; ++i)
                if (const double notBefore = mesh.reach.RoughlyNotBefore(triangles[i]->Reach(), mesh.margin, before, false);
                    notBefore < before) {
                    queue.push_back(Turn{notBefore, std::uint32_t(i)});
                    judged[i] = Judged{std::uint32_t(m), false, -1.0};
                }
        }
        std::make_heap(queue.begin(), queue.end(), std::greater<>{});
        bool any = false;
        btScalar best = 0;
        while (!queue.empty()) {
            std::pop_heap(queue.begin(), queue.end(), std::greater<>{});
            Turn e = queue.back();
            queue.pop_back();
            if (!(e.notBefore < before)) continue;
            if (any && e.notBefore > double(best)) break;
            Judged& j = judged[e.triangle];
            Mesh& m = _s.meshes[j.mesh];
            const PreparedTriangle& t = *triangles[e.triangle];
            const bool along = m.reach.MovesAlongItself();
            if (along) {
                // How soon is told closely enough that no reach test is needed.
                if (!j.closely) {
                    e.notBefore = std::max(e.notBefore, m.reach.NotBefore(t.Reach(), m.margin, before, e.notBefore > 0.0));
                    j.closely = true;
                    if (!(e.notBefore < before)) continue;
                    queue.push_back(e);
                    std::push_heap(queue.begin(), queue.end(), std::greater<>{});
                    continue;
                }
            } else if (const double upTo = any ? double(best) : before; upTo < j.reachedBy || j.reachedBy < 0.0) {
                if (m.reach.OutOfReach(t.Reach(), m.margin, upTo)) continue;
                j.reachedBy = upTo;
            }
            if (!along && !j.closely) {
                // Judged closely, it may come later than others: back in its place.
                e.notBefore = std::max(e.notBefore, m.reach.RoughlyNotBefore(t.Reach(), m.margin, before));
                j.closely = true;
                queue.push_back(e);
                std::push_heap(queue.begin(), queue.end(), std::greater<>{});
                continue;
            }
            Trial& trial = *m.trial;
            if (!trial.Run(t) || !(double(trial.fraction) < before)) continue;
            if (!_callback.Takes(*m.object, t.index, trial.normal)) continue;
            if (any && trial.fraction > best) continue;
            if (!any || trial.fraction < best) taken.clear();
            any = true;
            best = trial.fraction;
            taken.push_back(Taken{e.triangle, j.mesh, trial.normal, trial.point, trial.fraction});
        }
        std::sort(taken.begin(), taken.end(), [](const Taken& a, const Taken& b) { return a.triangle < b.triangle; });
    }

    const btConvexShape& _shape;
    const btTransform& _from;
    const btTransform& _to;
    ClosestSweepCallback& _callback;
    btScalar _allowedPenetration;
    TriangleCache* _cache;
    Storage& _s;
};

// Bullet's walk of the broadphase for a sweep, the ray of the shape's centre widened by its
// bounds: the objects the callback would test, in the order met.
struct SweepWalk final : btBroadphaseRayCallback {
    SweepWalk(const btVector3& way, const ClosestSweepCallback& c, std::vector<btCollisionObject*>& into)
        : callback(c), met(into) {
        met.clear();
        const btVector3 direction = way.normalized();
        for (int i = 0; i < 3; ++i) {
            m_rayDirectionInverse[i] = direction[i] == btScalar(0.0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1.0) / direction[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0;
        }
        m_lambda_max = direction.dot(way);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (callback.needsCollision(object->getBroadphaseHandle())) met.push_back(object);
        return true;
    }

    const ClosestSweepCallback& callback;
    std::vector<btCollisionObject*>& met;
};

}  // namespace

struct SweepScratch::Parts {
    std::vector<btCollisionObject*> met;
    MeshSweep::Storage meshes;
};

SweepScratch::SweepScratch() : _parts(std::make_unique<Parts>()) {}
SweepScratch::~SweepScratch() = default;

void CulledSweepTest(const btCollisionWorld& world, const btConvexShape& shape, const btTransform& from,
                     const btTransform& to, ClosestSweepCallback& callback, btScalar allowedPenetration, TriangleCache* cache,
                     SweepScratch* scratch) {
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
    std::optional<SweepScratch> own;
    SweepScratch::Parts& parts = scratch ? scratch->parts() : own.emplace().parts();
    SweepWalk walk(to.getOrigin() - from.getOrigin(), callback, parts.met);
    const_cast<btCollisionWorld&>(world).getBroadphase()->rayTest(from.getOrigin(), to.getOrigin(), walk, lo, hi);
    const auto reachOf = [&](const btCollisionObject& object) {
        return TriangleReach::Of(shape, from, to, object.getWorldTransform(), TriangleReach::SweepSlack);
    };
    MeshSweep meshes(shape, from, to, callback, allowedPenetration, cache, parts.meshes);
    meshes.Expect(walk.met.size());
    // Nothing but meshes the shape's way can be told for: their triangles nearest first, all
    // together. (Whether it can be told depends on the shape and its way alone.)
    if (!walk.met.empty() &&
        std::all_of(walk.met.begin(), walk.met.end(), [](const btCollisionObject* o) { return culls(*o->getCollisionShape()); }))
        if (const std::optional<TriangleReach> first = reachOf(*walk.met.front())) {
            meshes.Add(*walk.met.front(), *first);
            for (auto it = walk.met.begin() + 1; it != walk.met.end(); ++it) meshes.Add(**it, *reachOf(**it));
            meshes.ReportNearest();
            return;
        }
    // Else each object in turn, as Bullet's walk tests it, stopping at a hit at the very start.
    for (btCollisionObject* object : walk.met) {
        if (callback.m_closestHitFraction == btScalar(0.f)) break;
        if (culls(*object->getCollisionShape()))
            if (const std::optional<TriangleReach> reach = reachOf(*object)) {
                meshes.Add(*object, *reach);
                meshes.ReportNearest();
                continue;
            }
        btCollisionWorld::objectQuerySingle(&shape, from, to, object, object->getCollisionShape(), object->getWorldTransform(),
                                            callback, allowedPenetration);
    }
}

void CulledContactPair(btCollisionWorld& world, btCollisionObject& probe, btCollisionObject& object,
                       btCollisionWorld::ContactResultCallback& callback, const TouchesSeen* seen, TriangleCache* cache) {
    const btCollisionShape* objectShape = object.getCollisionShape();
    const btTransform& pose = object.getWorldTransform();
    const btTransform& at = probe.getWorldTransform();
    if (culls(*objectShape))
        if (const std::optional<TriangleReach> reach =
                TriangleReach::Of(*probe.getCollisionShape(), at, at, pose, TriangleReach::ContactSlack)) {
            // A stand-in for the mesh's object, answering to the same collider.
            CulledMesh culled(*static_cast<const btConcaveShape*>(objectShape), *reach, object, nullptr, seen, cache);
            btCollisionObject standIn;
            standIn.setCollisionShape(&culled);
            standIn.setWorldTransform(pose);
            standIn.setUserPointer(object.getUserPointer());
            standIn.setCollisionFlags(object.getCollisionFlags());
            standIn.setContactProcessingThreshold(object.getContactProcessingThreshold());
            world.contactPairTest(&probe, &standIn, callback);
            return;
        }
    world.contactPairTest(&probe, &object, callback);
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
            CulledContactPair(world, probe, *object, callback, seen, cache);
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
