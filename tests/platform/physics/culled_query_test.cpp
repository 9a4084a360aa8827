// The culled sweeps and contact tests against Bullet's own over bumpy ground: every answer
// the same to the bit.
#include "bullet_ground.h"
#include "culled_queries.h"

#include "platform/runtime/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

using namespace bullet_ground;
using platform::RandomSource;
using platform::physics_detail::CulledContactTest;
using platform::physics_detail::CulledSweepTest;
using platform::physics_detail::TouchesSeen;

namespace {

// Every touch or overlap a contact test reports (points apart are of no use to the world).
struct Touches : btCollisionWorld::ContactResultCallback {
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

// Asks only which objects are touched.
struct TouchedOnly final : Touches, TouchesSeen {
    bool Touched(const btCollisionObject& object) const override {
        return std::any_of(found.begin(), found.end(), [&](const Touch& t) { return t.b == object.getUserPointer(); });
    }
};

// Each object's first touch, in the order first touched.
std::vector<Touches::Touch> firstTouches(const std::vector<Touches::Touch>& all) {
    std::vector<Touches::Touch> out;
    for (const Touches::Touch& t : all)
        if (std::none_of(out.begin(), out.end(), [&](const Touches::Touch& o) { return o.b == t.b; })) out.push_back(t);
    return out;
}

// One sweep both ways, compared to the bit; whether Bullet found a hit, and whether it was
// offered more than one of the nearest.
struct SweepOutcome {
    bool hit = false, tied = false;
};

SweepOutcome expectSameSweep(Ground& ground, const btConvexShape& shape, const btVector3& start, const btVector3& move,
                             const btVector3& facing, const btCollisionObject* skipped, int i) {
    const btTransform from(btQuaternion::getIdentity(), start), to(btQuaternion::getIdentity(), start + move);
    Nearest culled(facing, skipped), plain(facing, skipped);
    CulledSweepTest(ground.world, shape, from, to, culled, 0.0f);
    ground.world.convexSweepTest(&shape, from, to, plain, 0.0f);
    EXPECT_EQ(culled.hit.has_value(), plain.hit.has_value()) << "sweep " << i;
    if (!plain.hit || !culled.hit) return {};
    EXPECT_EQ(culled.hit->object, plain.hit->object) << "sweep " << i;
    EXPECT_EQ(culled.hit->index, plain.hit->index) << "sweep " << i;
    EXPECT_EQ(bits(culled.hit->fraction), bits(plain.hit->fraction)) << "sweep " << i;
    EXPECT_TRUE(same(culled.hit->normal, plain.hit->normal)) << "sweep " << i;
    EXPECT_TRUE(same(culled.hit->point, plain.hit->point)) << "sweep " << i;
    EXPECT_EQ(bits(culled.m_closestHitFraction), bits(plain.m_closestHitFraction)) << "sweep " << i;
    return SweepOutcome{true, plain.offered > 1};
}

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
        const btVector3 facing = i % 2 == 0 && !move.fuzzyZero() ? move.normalized() : btVector3(0, 0, 0);
        const btCollisionObject* skipped = i % 7 == 0 ? &ground.box : nullptr;
        const SweepOutcome outcome = expectSameSweep(ground, shape, start, move, facing, skipped, i);
        if (::testing::Test::HasFatalFailure() || ::testing::Test::HasNonfatalFailure()) return;
        hits += outcome.hit;
        ties += outcome.tied;
    }
    // The draws reach the cases that matter: many hits, most among several offered.
    EXPECT_GT(hits, 1200);
    EXPECT_GT(ties, 1000);
}

// A sweep leaves out triangles that stay a few thousandths beyond a touch: sweeps that start
// or pass within a hair of that (over flat ground, where the draws are the ground's own
// height, and bumpy) still find what Bullet finds.
TEST(CulledQueryTest, SweepsFromAHairAboveTheGroundHitWhatBulletHitsToTheBit) {
    RandomSource random(3012);
    Ground ground(random);
    const btCapsuleShape capsule(0.3f, 0.5f);
    int hits = 0;
    for (int i = 0; i < 3000; ++i) {
        // Heights about the ground's (flat cells lie at zero) from a little into the slack to
        // well beyond it: the gap Bullet's own tolerance and the slack leave between them.
        const float lift = random.Range(-0.002f, 0.008f);
        const btVector3 start(random.Range(-2.4f, 2.4f), 0.55f + lift, random.Range(-2.4f, 2.4f));
        btVector3 move;
        switch (i % 4) {
            case 0: move = btVector3(0, random.Range(0.01f, 0.4f), 0); break;   // up, off the ground
            case 1: move = btVector3(random.Range(-0.15f, 0.15f), 0, random.Range(-0.15f, 0.15f)); break;   // along it
            case 2: move = btVector3(random.Range(-0.15f, 0.15f), -random.Range(0.0f, 0.01f), random.Range(-0.15f, 0.15f)); break;
            default: move = btVector3(0, -random.Range(0.001f, 0.02f), 0); break;   // down by a hair
        }
        const btVector3 facing = i % 2 == 0 ? move.normalized() : btVector3(0, 0, 0);
        const SweepOutcome outcome = expectSameSweep(ground, capsule, start, move, facing, nullptr, i);
        if (::testing::Test::HasFatalFailure() || ::testing::Test::HasNonfatalFailure()) return;
        hits += outcome.hit;
    }
    EXPECT_GT(hits, 300);
}

// Every touch in Bullet's order; asking only which objects are touched, each one's first.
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
        TouchedOnly firsts;
        CulledContactTest(ground.world, probe, culled);
        CulledContactTest(ground.world, probe, firsts, &firsts);
        ground.world.contactTest(&probe, plain);
        const std::vector<Touches::Touch> expected = firstTouches(plain.found), found = firstTouches(firsts.found);
        ASSERT_EQ(found.size(), expected.size()) << "probe " << i;
        for (size_t k = 0; k < expected.size(); ++k)
            EXPECT_TRUE(found[k].b == expected[k].b && found[k].indexB == expected[k].indexB &&
                        bits(found[k].distance) == bits(expected[k].distance))
                << "probe " << i << " object " << k;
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
