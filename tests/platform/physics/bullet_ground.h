#pragma once
// Bullet's side of fine ground, for checking and timing the world's queries against Bullet's
// own: cells of 1 x 1 and 10 x 10 quads as the game's, in a bare collision world.
#include "culled_queries.h"

#include "platform/runtime/random.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace bullet_ground {

using platform::RandomSource;
using platform::physics_detail::ClosestSweepCallback;

inline std::uint32_t bits(btScalar v) { return std::bit_cast<std::uint32_t>(v); }
inline bool same(const btVector3& a, const btVector3& b) {
    return bits(a.x()) == bits(b.x()) && bits(a.y()) == bits(b.y()) && bits(a.z()) == bits(b.z());
}
// The same triangle of the same part, its corners to the bit.
template <class Triangle>
bool sameTriangle(const Triangle& a, const Triangle& b) {
    return a.part == b.part && a.index == b.index && same(a.corners[0], b.corners[0]) && same(a.corners[1], b.corners[1]) &&
           same(a.corners[2], b.corners[2]);
}

// Ground of 1 x 1 cells of 10 x 10 quads, as the game's: some flat (where many triangles
// meet a shape at once, and ties are to be broken alike), some bumpy, one dug into a pit.
struct Cell {
    std::vector<float> positions;
    std::vector<int> indices;
    std::unique_ptr<btTriangleIndexVertexArray> arrays;
    std::unique_ptr<btBvhTriangleMeshShape> mesh;
    std::unique_ptr<btScaledBvhTriangleMeshShape> scaled;
    std::unique_ptr<btCollisionObject> object;

    // The tree over the positions and indices, scaled; the object's shape where it has one.
    void Build(const btVector3& scale) {
        arrays = std::make_unique<btTriangleIndexVertexArray>(int(indices.size() / 3), indices.data(), int(3 * sizeof(int)),
                                                              int(positions.size() / 3), positions.data(), int(3 * sizeof(float)));
        mesh = std::make_unique<btBvhTriangleMeshShape>(arrays.get(), true, true);
        scaled = std::make_unique<btScaledBvhTriangleMeshShape>(mesh.get(), scale);
        if (object) object->setCollisionShape(scaled.get());
    }
};

struct Ground {
    // `reach` cells each way from the middle one.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    std::vector<std::unique_ptr<Cell>> cells;
    std::unique_ptr<btBoxShape> boxShape;
    btCollisionObject box;
    std::vector<int> tags = std::vector<int>(256);

    explicit Ground(RandomSource& random, int reach = 2) {
        constexpr int Quads = 10;
        for (int cz = -reach; cz <= reach; ++cz)
            for (int cx = -reach; cx <= reach; ++cx) {
                auto cell = std::make_unique<Cell>();
                const bool flat = (cx + cz) % 2 == 0, pit = cx == 1 && cz == 0;
                for (int z = 0; z <= Quads; ++z)
                    for (int x = 0; x <= Quads; ++x) {
                        const float px = -0.5f + float(x) / Quads, pz = -0.5f + float(z) / Quads;
                        float y = flat ? 0.0f : random.Range(-0.04f, 0.04f) + 0.1f * std::sin(3.0f * (px + float(cx)));
                        if (pit) y -= std::max(0.0f, 0.3f - px * px - pz * pz) * 3.0f;
                        cell->positions.insert(cell->positions.end(), {px, y, pz});
                    }
                for (int z = 0; z < Quads; ++z)
                    for (int x = 0; x < Quads; ++x) {
                        const int i = z * (Quads + 1) + x, up = i + Quads + 1;
                        cell->indices.insert(cell->indices.end(), {i, up, i + 1, i + 1, up, up + 1});
                    }
                // One cell stretched, one turned: the tests run in each mesh's own frame.
                cell->Build(cx == -1 && cz == 1 ? btVector3(1.5f, 0.7f, 1.0f) : btVector3(1, 1, 1));
                cell->object = std::make_unique<btCollisionObject>();
                cell->object->setCollisionShape(cell->scaled.get());
                btTransform pose(btQuaternion::getIdentity(), btVector3(float(cx), 0.0f, float(cz)));
                if (cx == 2 && cz == -1) pose.setRotation(btQuaternion(btVector3(0, 1, 0), 0.7f) * btQuaternion(btVector3(1, 0, 0), 0.2f));
                cell->object->setWorldTransform(pose);
                cell->object->setUserPointer(&tags[cells.size()]);
                world.addCollisionObject(cell->object.get());
                cells.push_back(std::move(cell));
            }
        boxShape = std::make_unique<btBoxShape>(btVector3(0.4f, 0.3f, 0.25f));
        box.setCollisionShape(boxShape.get());
        box.setWorldTransform(btTransform(btQuaternion(btVector3(0, 1, 0), 0.4f), btVector3(-0.6f, 0.35f, 0.4f)));
        box.setUserPointer(&tags.back());
        world.addCollisionObject(&box);
        world.updateAabbs();
    }

    // A hole dug into a cell, as a dig does: the corners within `radius` of (x, z) (in the
    // cell's own frame) lowered by up to `depth`, and the tree refitted round them.
    void Dig(Cell& cell, float x, float z, float radius, float depth) {
        for (size_t v = 0; v < cell.positions.size(); v += 3) {
            const float dx = cell.positions[v] - x, dz = cell.positions[v + 2] - z;
            const float d = std::sqrt(dx * dx + dz * dz);
            if (d < radius) cell.positions[v + 1] -= depth * (1.0f - d / radius);
        }
        btVector3 lo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), hi = -lo;
        for (size_t v = 0; v < cell.positions.size(); v += 3) {
            const btVector3 p(cell.positions[v], cell.positions[v + 1], cell.positions[v + 2]);
            lo.setMin(p);
            hi.setMax(p);
        }
        cell.mesh->refitTree(lo, hi);
        world.updateSingleAabb(cell.object.get());
    }

    // The cell's mesh replaced by another over new heights.
    void Replace(Cell& cell, RandomSource& random) {
        for (size_t v = 0; v < cell.positions.size(); v += 3) cell.positions[v + 1] = random.Range(-0.1f, 0.1f);
        const btVector3 scale = cell.scaled->getLocalScaling();
        std::unique_ptr<btTriangleIndexVertexArray> arrays = std::move(cell.arrays);
        std::unique_ptr<btBvhTriangleMeshShape> mesh = std::move(cell.mesh);
        std::unique_ptr<btScaledBvhTriangleMeshShape> scaled = std::move(cell.scaled);
        cell.Build(scale);
        world.updateSingleAabb(cell.object.get());
    }
};

// Keeps the nearest hit it takes, as the world's sweeps do: moves that run along or leave a
// surface pass it, and the box may be left out.
struct Nearest final : ClosestSweepCallback {
    Nearest(const btVector3& f, const btCollisionObject* s) : facing(f), skipped(s) {}
    bool Takes(const btCollisionObject& object, int, const btVector3& normal) const override {
        if (&object == skipped) return false;
        return facing.isZero() || !(normal.normalized().dot(facing) > -0.05f);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        ++offered;
        const int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        if (r.m_hitFraction >= m_closestHitFraction || !Takes(*r.m_hitCollisionObject, index, r.m_hitNormalLocal))
            return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        hit = Hit{r.m_hitCollisionObject, index, r.m_localShapeInfo ? r.m_localShapeInfo->m_shapePart : -1, r.m_hitFraction,
                  r.m_hitNormalLocal, r.m_hitPointLocal, normalInWorldSpace};
        return r.m_hitFraction;
    }
    struct Hit {
        const btCollisionObject* object;
        int index, part;
        btScalar fraction;
        btVector3 normal, point;
        bool normalInWorldSpace;
    };
    btVector3 facing;
    const btCollisionObject* skipped;
    std::optional<Hit> hit;
    int offered = 0;
};

}  // namespace bullet_ground
