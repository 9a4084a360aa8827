// Rays through a scaled mesh, tested by the world's own walk of the mesh's tree.
#include "bullet_ground.h"
#include "mesh_ray.h"
#include "triangle_cache.h"

#include "platform/runtime/random.h"

#include <gtest/gtest.h>

#include <vector>

using namespace bullet_ground;
using namespace platform::physics_detail;

namespace {

// Every hit offered, in the order offered; the nearest alone is let through where `nearest`.
struct Offered final : btCollisionWorld::RayResultCallback {
    explicit Offered(bool n) : nearest(n) {}
    struct Hit {
        const btCollisionObject* object;
        int part, index;
        btScalar fraction;
        btVector3 normal;
    };
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool inWorld) override {
        EXPECT_TRUE(inWorld);
        hits.push_back(Hit{r.m_collisionObject, r.m_localShapeInfo->m_shapePart, r.m_localShapeInfo->m_triangleIndex, r.m_hitFraction,
                           r.m_hitNormalLocal});
        if (!nearest) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
    bool nearest;
    std::vector<Hit> hits;
};

bool sameHit(const Offered::Hit& a, const Offered::Hit& b) {
    return a.object == b.object && a.part == b.part && a.index == b.index && bits(a.fraction) == bits(b.fraction) &&
           same(a.normal, b.normal);
}

// The hit a caller keeping only the nearest keeps: of two as near, the first offered.
const Offered::Hit* nearestOf(const std::vector<Offered::Hit>& hits) {
    const Offered::Hit* best = nullptr;
    for (const Offered::Hit& h : hits)
        if (!best || h.fraction < best->fraction) best = &h;
    return best;
}

// A ray in the world's frame: straight down, slanted, level, or along a cell's border or its
// quads' edges, long or short, from above or inside the ground.
void pickRay(RandomSource& random, int i, btVector3& from, btVector3& to) {
    const float x = random.Range(-2.6f, 2.6f), z = random.Range(-2.6f, 2.6f);
    switch (i % 6) {
    case 0:   // down
        from = btVector3(x, random.Range(0.0f, 1.0f), z);
        to = from - btVector3(0, random.Range(0.05f, 2.0f), 0);
        break;
    case 1:   // down along a border or a quads' edge, where two triangles share the hit
        from = btVector3(std::nearbyint(x * 10.0f) / 10.0f + (i % 12 == 1 ? 0.5f : 0.0f), 0.6f, std::nearbyint(z * 2.0f) / 2.0f);
        to = from - btVector3(0, 1.5f, 0);
        break;
    case 2:   // level, through the bumps and the pit
        from = btVector3(x, random.Range(-0.5f, 0.15f), -2.7f);
        to = btVector3(random.Range(-2.6f, 2.6f), from.y(), 2.7f);
        break;
    default:   // slanted, either way
        from = btVector3(x, random.Range(-0.3f, 1.2f), z);
        to = from + btVector3(random.Range(-1.5f, 1.5f), random.Range(-1.5f, 0.5f), random.Range(-1.5f, 1.5f));
        break;
    }
}

}  // namespace

// Over rays of every kind through every cell (stretched, turned, mirrored, dug into, replaced),
// the walk offers the hits Bullet's own ray test offers, in its order and to the bit (fractions,
// normals, triangles), for callers keeping every hit and callers keeping the nearest; a caller
// that keeps only each object's nearest hit is offered that hit.
TEST(MeshRayTest, OffersWhatBulletsRayTestOffersInItsOrder) {
    RandomSource random(3012);
    Ground ground(random);
    ground.cells[7]->Build(btVector3(-1.2f, 1.0f, 0.8f));
    ground.cells[13]->Build(btVector3(0.9f, -1.1f, -1.0f));
    ground.world.updateAabbs();
    int hit = 0, several = 0;
    for (int i = 0; i < 6000; ++i) {
        if (i % 500 == 250) {
            Cell& cell = *ground.cells[size_t(random.Range(0, int(ground.cells.size())))];
            ground.Dig(cell, random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f), 0.3f, 0.2f);
        }
        if (i % 1500 == 1000) ground.Replace(*ground.cells[size_t(random.Range(0, int(ground.cells.size())))], random);
        btVector3 from, to;
        pickRay(random, i, from, to);
        const btTransform fromPose(btMatrix3x3::getIdentity(), from), toPose(btMatrix3x3::getIdentity(), to);
        for (const auto& cell : ground.cells) {
            const btCollisionObject& object = *cell->object;
            for (const bool nearest : {false, true}) {
                Offered bullet(nearest), walked(nearest), kept(false);
                btCollisionWorld::rayTestSingle(fromPose, toPose, cell->object.get(), cell->scaled.get(), object.getWorldTransform(),
                                                bullet);
                ASSERT_TRUE(RayTestMesh(from, to, object, *cell->scaled, walked, false));
                ASSERT_EQ(walked.hits.size(), bullet.hits.size()) << "ray " << i;
                for (size_t k = 0; k < walked.hits.size(); ++k) ASSERT_TRUE(sameHit(walked.hits[k], bullet.hits[k])) << "ray " << i;
                if (nearest) continue;
                ASSERT_TRUE(RayTestMesh(from, to, object, *cell->scaled, kept, true));
                const Offered::Hit *want = nearestOf(bullet.hits), *got = nearestOf(kept.hits);
                ASSERT_EQ(want == nullptr, got == nullptr) << "ray " << i;
                if (want) {
                    ASSERT_TRUE(sameHit(*want, *got)) << "ray " << i;
                }
                hit += !bullet.hits.empty();
                several += bullet.hits.size() > 1;
            }
        }
    }
    EXPECT_GT(hit, 3000);
    EXPECT_GT(several, 300);
}

// The walk meets the triangles Bullet's walk of the tree meets for a ray, in its order and with
// its corners to the bit: those whose every node on the way the ray's box and the ray enter,
// whether or not the ray goes on to hit them.
TEST(MeshRayTest, MeetsWhatBulletsRayWalkMeetsInItsOrder) {
    RandomSource random(1230);
    Ground ground(random);
    int met = 0;
    for (int i = 0; i < 6000; ++i) {
        Cell& cell = *ground.cells[size_t(random.Range(0, int(ground.cells.size())))];
        if (i % 500 == 250) ground.Dig(cell, random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f), 0.3f, 0.2f);
        if (i % 1500 == 1000) ground.Replace(cell, random);
        // The ray in the mesh's own frame: the world's rays made local to a cell round the middle.
        btVector3 from, to;
        pickRay(random, i, from, to);
        const btVector3 centre(std::nearbyint(from.x()), 0.0f, std::nearbyint(from.z()));
        from -= centre;
        to -= centre;
        std::vector<PreparedTriangle> bullet, walked;
        TriangleReader byBullet(bullet), byWalk(walked);
        cell.mesh->performRaycast(&byBullet, from, to);
        ASSERT_TRUE(WalkRay(*cell.mesh, from, to, byWalk)) << "ray " << i;
        ASSERT_EQ(walked.size(), bullet.size()) << "ray " << i;
        for (size_t k = 0; k < walked.size(); ++k)
            ASSERT_TRUE(sameTriangle(walked[k], bullet[k])) << "ray " << i << " triangle " << k;
        met += !bullet.empty();
    }
    EXPECT_GT(met, 2000);
}
