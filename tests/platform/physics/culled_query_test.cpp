// The culled sweeps and contact tests against Bullet's own over bumpy ground: every answer
// the same to the bit.
#include "culled_queries.h"

#include "platform/runtime/random.h"

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

using platform::RandomSource;
using platform::physics_detail::ClosestSweepCallback;
using platform::physics_detail::CulledContactTest;
using platform::physics_detail::CulledSweepTest;

namespace {

std::uint32_t bits(btScalar v) { return std::bit_cast<std::uint32_t>(v); }
bool same(const btVector3& a, const btVector3& b) {
    return bits(a.x()) == bits(b.x()) && bits(a.y()) == bits(b.y()) && bits(a.z()) == bits(b.z());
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
};

struct Ground {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    std::vector<std::unique_ptr<Cell>> cells;
    std::unique_ptr<btBoxShape> boxShape;
    btCollisionObject box;
    int tags[64] = {};

    explicit Ground(RandomSource& random) {
        constexpr int Quads = 10;
        for (int cz = -2; cz <= 2; ++cz)
            for (int cx = -2; cx <= 2; ++cx) {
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
                cell->arrays = std::make_unique<btTriangleIndexVertexArray>(
                    int(cell->indices.size() / 3), cell->indices.data(), int(3 * sizeof(int)), int(cell->positions.size() / 3),
                    cell->positions.data(), int(3 * sizeof(float)));
                cell->mesh = std::make_unique<btBvhTriangleMeshShape>(cell->arrays.get(), true, true);
                // One cell stretched, one turned: the tests run in each mesh's own frame.
                const btVector3 scale = cx == -1 && cz == 1 ? btVector3(1.5f, 0.7f, 1.0f) : btVector3(1, 1, 1);
                cell->scaled = std::make_unique<btScaledBvhTriangleMeshShape>(cell->mesh.get(), scale);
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
        box.setUserPointer(&tags[63]);
        world.addCollisionObject(&box);
        world.updateAabbs();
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
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
        ++offered;
        const int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        if (r.m_hitFraction >= m_closestHitFraction || !Takes(*r.m_hitCollisionObject, index, r.m_hitNormalLocal))
            return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        hit = Hit{r.m_hitCollisionObject, index, r.m_hitFraction, r.m_hitNormalLocal, r.m_hitPointLocal};
        return r.m_hitFraction;
    }
    struct Hit {
        const btCollisionObject* object;
        int index;
        btScalar fraction;
        btVector3 normal, point;
    };
    btVector3 facing;
    const btCollisionObject* skipped;
    std::optional<Hit> hit;
    int offered = 0;
};

// Every touch or overlap a contact test reports (points apart are of no use to the world).
struct Touches final : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& p, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
        if (p.getDistance() > 0.0f) return 0;
        found.push_back(Touch{a->getCollisionObject()->getUserPointer(), b->getCollisionObject()->getUserPointer(), indexA,
                              indexB, p.getDistance(), p.m_normalWorldOnB});
        return 0;
    }
    struct Touch {
        void *a, *b;
        int indexA, indexB;
        btScalar distance;
        btVector3 normal;
    };
    std::vector<Touch> found;
};

}  // namespace

TEST(CulledQueryTest, SweepsOverBumpyGroundHitWhatBulletHitsToTheBit) {
    RandomSource random(20261230);
    Ground ground(random);
    const btCapsuleShape capsule(0.3f, 0.5f);
    const btSphereShape sphere(0.25f);
    int hits = 0, ties = 0;
    for (int i = 0; i < 4000; ++i) {
        const btConvexShape& shape = i % 4 == 3 ? static_cast<const btConvexShape&>(sphere) : capsule;
        const float bottom = i % 4 == 3 ? 0.25f : 0.55f;
        // Resting a skin above the ground (as a walker does), a little into it, or higher up.
        const float lift = i % 3 == 0 ? 0.02f : i % 3 == 1 ? random.Range(-0.05f, 0.05f) : random.Range(0.0f, 1.5f);
        const btVector3 start(random.Range(-2.4f, 2.4f), bottom + lift, random.Range(-2.4f, 2.4f));
        btVector3 move;
        switch (i % 5) {
            case 0: move = btVector3(0, -random.Range(0.05f, 1.0f), 0); break;   // down to the ground
            case 1: move = btVector3(0, random.Range(0.05f, 0.4f), 0); break;    // up a step
            case 2: move = btVector3(random.Range(-0.15f, 0.15f), 0, random.Range(-0.15f, 0.15f)); break;   // a slide
            case 3: move = btVector3(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 0.5f), random.Range(-1.0f, 1.0f)); break;
            default: move = btVector3(random.Range(-1e-3f, 1e-3f), random.Range(-1e-3f, 1e-3f), 0); break;   // next to nothing
        }
        const btTransform from(btQuaternion::getIdentity(), start), to(btQuaternion::getIdentity(), start + move);
        const btVector3 facing = i % 2 == 0 && !move.fuzzyZero() ? move.normalized() : btVector3(0, 0, 0);
        const btCollisionObject* skipped = i % 7 == 0 ? &ground.box : nullptr;
        Nearest culled(facing, skipped), plain(facing, skipped);
        CulledSweepTest(ground.world, shape, from, to, culled, 0.0f);
        ground.world.convexSweepTest(&shape, from, to, plain, 0.0f);
        ASSERT_EQ(culled.hit.has_value(), plain.hit.has_value()) << "sweep " << i;
        if (!plain.hit) continue;
        ++hits;
        ties += plain.offered > 1;
        EXPECT_EQ(culled.hit->object, plain.hit->object) << "sweep " << i;
        EXPECT_EQ(culled.hit->index, plain.hit->index) << "sweep " << i;
        EXPECT_EQ(bits(culled.hit->fraction), bits(plain.hit->fraction)) << "sweep " << i;
        EXPECT_TRUE(same(culled.hit->normal, plain.hit->normal)) << "sweep " << i;
        EXPECT_TRUE(same(culled.hit->point, plain.hit->point)) << "sweep " << i;
        EXPECT_EQ(bits(culled.m_closestHitFraction), bits(plain.m_closestHitFraction)) << "sweep " << i;
    }
    // The draws reach the cases that matter: many hits, most among several offered.
    EXPECT_GT(hits, 1200);
    EXPECT_GT(ties, 1000);
}

TEST(CulledQueryTest, ContactTestsOverBumpyGroundFindWhatBulletFindsInItsOrder) {
    RandomSource random(30122026);
    Ground ground(random);
    const btCapsuleShape capsule(0.3f, 0.5f);
    const btSphereShape small(0.3f), large(1.6f);
    int touching = 0;
    for (int i = 0; i < 3000; ++i) {
        btCollisionShape* shapes[] = {const_cast<btCapsuleShape*>(&capsule), const_cast<btSphereShape*>(&small),
                                      const_cast<btSphereShape*>(&large)};
        btCollisionShape* shape = shapes[i % 3];
        const float bottom = i % 3 == 0 ? 0.55f : i % 3 == 1 ? 0.3f : 1.6f;
        const float lift = i % 2 == 0 ? random.Range(-0.06f, 0.06f) : random.Range(-0.5f, 1.0f);
        btCollisionObject probe;
        probe.setCollisionShape(shape);
        probe.setWorldTransform(
            btTransform(btQuaternion::getIdentity(), btVector3(random.Range(-2.4f, 2.4f), bottom + lift, random.Range(-2.4f, 2.4f))));
        Touches culled, plain;
        CulledContactTest(ground.world, probe, culled);
        ground.world.contactTest(&probe, plain);
        ASSERT_EQ(culled.found.size(), plain.found.size()) << "probe " << i;
        touching += !plain.found.empty();
        for (size_t k = 0; k < plain.found.size(); ++k) {
            const auto &c = culled.found[k], &p = plain.found[k];
            EXPECT_TRUE(c.a == p.a && c.b == p.b && c.indexA == p.indexA && c.indexB == p.indexB) << "probe " << i << " point " << k;
            EXPECT_EQ(bits(c.distance), bits(p.distance)) << "probe " << i << " point " << k;
            EXPECT_TRUE(same(c.normal, p.normal)) << "probe " << i << " point " << k;
        }
    }
    EXPECT_GT(touching, 1000);
}
