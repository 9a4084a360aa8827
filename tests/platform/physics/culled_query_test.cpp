// The culled sweeps and contact tests against Bullet's own over bumpy ground: every answer
// the same to the bit.
#include "bullet_ground.h"
#include "culled_queries.h"
#include "triangle_cache.h"
#include "triangle_reach.h"

#include "platform/runtime/random.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

using namespace bullet_ground;
using platform::RandomSource;
using platform::physics_detail::CulledContactTest;
using platform::physics_detail::CulledSweepTest;
using platform::physics_detail::PreparedTriangle;
using platform::physics_detail::TouchesSeen;
using platform::physics_detail::TriangleCache;
using platform::physics_detail::TriangleReach;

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

// Asking only which objects are touched finds each one's first touch in Bullet's order (the
// object, the triangle and the distance, to the bit).
void expectSameFirstTouches(Ground& ground, btCollisionObject& probe, const Touches& plain, TriangleCache* cache, int i) {
    TouchedOnly firsts;
    CulledContactTest(ground.world, probe, firsts, &firsts, cache);
    const std::vector<Touches::Touch> expected = firstTouches(plain.found), found = firstTouches(firsts.found);
    ASSERT_EQ(found.size(), expected.size()) << "probe " << i;
    for (size_t k = 0; k < expected.size(); ++k)
        EXPECT_TRUE(found[k].b == expected[k].b && found[k].indexB == expected[k].indexB &&
                    bits(found[k].distance) == bits(expected[k].distance))
            << "probe " << i << " object " << k;
}

// Every point of a contact test through the culled path is Bullet's own, in its order, to the bit.
void expectSameTouches(const Touches& culled, const Touches& plain, int i) {
    ASSERT_EQ(culled.found.size(), plain.found.size()) << "probe " << i;
    for (size_t k = 0; k < plain.found.size(); ++k) {
        const auto &c = culled.found[k], &p = plain.found[k];
        EXPECT_TRUE(c.a == p.a && c.b == p.b && c.indexA == p.indexA && c.indexB == p.indexB) << "probe " << i << " point " << k;
        EXPECT_EQ(bits(c.distance), bits(p.distance)) << "probe " << i << " point " << k;
        EXPECT_TRUE(same(c.normal, p.normal)) << "probe " << i << " point " << k;
    }
}

// One sweep both ways, compared to the bit; whether Bullet found a hit, and whether it was
// offered more than one of the nearest.
struct SweepOutcome {
    bool hit = false, tied = false;
};

SweepOutcome expectSameSweep(Ground& ground, const btConvexShape& shape, const btVector3& start, const btVector3& move,
                             const btVector3& facing, const btCollisionObject* skipped, int i, TriangleCache* cache = nullptr) {
    const btTransform from(btQuaternion::getIdentity(), start), to(btQuaternion::getIdentity(), start + move);
    Nearest culled(facing, skipped), plain(facing, skipped);
    CulledSweepTest(ground.world, shape, from, to, culled, 0.0f, cache);
    ground.world.convexSweepTest(&shape, from, to, plain, 0.0f);
    EXPECT_EQ(culled.hit.has_value(), plain.hit.has_value()) << "sweep " << i;
    if (!plain.hit || !culled.hit) return {};
    EXPECT_EQ(culled.hit->object, plain.hit->object) << "sweep " << i;
    EXPECT_EQ(culled.hit->index, plain.hit->index) << "sweep " << i;
    EXPECT_EQ(culled.hit->part, plain.hit->part) << "sweep " << i;
    EXPECT_EQ(culled.hit->normalInWorldSpace, plain.hit->normalInWorldSpace) << "sweep " << i;
    EXPECT_EQ(bits(culled.hit->fraction), bits(plain.hit->fraction)) << "sweep " << i;
    EXPECT_TRUE(same(culled.hit->normal, plain.hit->normal)) << "sweep " << i;
    EXPECT_TRUE(same(culled.hit->point, plain.hit->point)) << "sweep " << i;
    EXPECT_EQ(bits(culled.m_closestHitFraction), bits(plain.m_closestHitFraction)) << "sweep " << i;
    return SweepOutcome{true, plain.offered > 1};
}

// The ground's builds as the world numbers them: each cell's tag holds its own, bumped by
// whoever digs into or replaces the cell.
struct Builds {
    explicit Builds(Ground& g) : ground(g) {
        for (size_t c = 0; c < ground.cells.size(); ++c) ground.tags[c] = static_cast<int>(c) + 1;
    }
    static std::uint64_t Of(const btCollisionObject& object) { return std::uint64_t(*static_cast<const int*>(object.getUserPointer())); }
    void Bump(size_t cell) { ground.tags[cell] = next++; }
    Ground& ground;
    int next = 1000;
};

// Where a walker on the ground stands: a skin above it at (x, z), found by Bullet's own sweep.
std::optional<btVector3> standing(Ground& ground, const btConvexShape& shape, float x, float z) {
    const btTransform high(btQuaternion::getIdentity(), btVector3(x, 3.0f, z)), low(btQuaternion::getIdentity(), btVector3(x, -2.0f, z));
    Nearest down(btVector3(0, -1, 0), nullptr);
    ground.world.convexSweepTest(&shape, high, low, down, 0.0f);
    if (!down.hit) return std::nullopt;
    return btVector3(x, 3.0f - 5.0f * down.hit->fraction + 0.02f, z);
}

}  // namespace

TEST(CulledQueryTest, SweepsOverBumpyGroundHitWhatBulletHitsToTheBit) {
    RandomSource random(20261230);
    Ground ground(random);
    Builds builds(ground);
    // Fewer meshes kept than a long sweep meets: those it met first are not let go for later ones.
    TriangleCache kept(&Builds::Of, 2);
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
        expectSameSweep(ground, shape, start, move, facing, skipped, i, &kept);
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

// What the sweeps' slack stands on: Bullet's sweep hits a triangle only once the shape is
// within its thousandth of it, rounding aside. Every hit of every triangle, for capsules and
// spheres moving up, down and by a hair over every cell (stretched and turned ones too), comes
// no sooner than the shape comes within a thousandth and a tenth of the triangle: the
// rounding is well inside the tenth, and the sweeps' slack of two thousandths.
TEST(CulledQueryTest, BulletsSweepHitsATriangleOnlyOnceWithinAThousandthOfIt) {
    // One triangle's hit as Bullet's sweep finds it.
    struct Cast final : btTriangleConvexcastCallback {
        using btTriangleConvexcastCallback::btTriangleConvexcastCallback;
        btScalar reportHit(const btVector3&, const btVector3&, btScalar f, int, int) override {
            hit = true;
            fraction = f;
            return m_hitFraction;
        }
        bool hit = false;
        btScalar fraction = 0;
    };
    RandomSource random(2002);
    Ground ground(random);
    const btCapsuleShape capsule(0.3f, 0.5f);
    const btSphereShape sphere(0.25f);
    constexpr double Within = 0.0011;
    int hits = 0;
    for (int i = 0; i < 400; ++i) {
        const bool round = i % 3 == 2;
        const btConvexShape& shape = round ? static_cast<const btConvexShape&>(sphere) : capsule;
        const float bottom = round ? 0.25f : 0.55f;
        const btVector3 start(random.Range(-2.4f, 2.4f), bottom + random.Range(-0.005f, 0.6f), random.Range(-2.4f, 2.4f));
        const float length = i % 4 == 3 ? random.Range(0.001f, 0.02f) : random.Range(0.05f, 0.9f);
        const btVector3 move = round && i % 2 == 0 ? btVector3(random.Range(-1.0f, 1.0f), -1.0f, random.Range(-1.0f, 1.0f)).normalized() * length
                                                   : btVector3(0, i % 5 == 1 ? length : -length, 0);
        const btTransform from(btQuaternion::getIdentity(), start), to(btQuaternion::getIdentity(), start + move);
        for (const auto& cell : ground.cells) {
            const btTransform& pose = cell->object->getWorldTransform();
            if (std::fabs(pose.getOrigin().x() - start.x()) > 1.5f || std::fabs(pose.getOrigin().z() - start.z()) > 1.5f) continue;
            const std::optional<TriangleReach> reach = TriangleReach::Of(shape, from, to, pose, Within);
            ASSERT_TRUE(reach && reach->MovesAlongItself());
            std::vector<PreparedTriangle> triangles;
            platform::physics_detail::TriangleReader reader(triangles);
            const btVector3 everywhere(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
            cell->scaled->processAllTriangles(&reader, -everywhere, everywhere);
            const btScalar margin = cell->scaled->getMargin();
            for (const PreparedTriangle& t : triangles) {
                Cast cast(&shape, from, to, pose, margin);
                cast.m_hitFraction = 2.0f;
                btVector3 corners[3] = {t.corners[0], t.corners[1], t.corners[2]};
                cast.processTriangle(corners, t.part, t.index);
                if (!cast.hit) continue;
                ++hits;
                ASSERT_GE(double(cast.fraction), reach->NotBefore(t.Reach(), margin, 1.0)) << "sweep " << i << " triangle " << t.index;
                ASSERT_GE(double(cast.fraction), reach->RoughlyNotBefore(t.Reach(), margin, 1.0, false))
                    << "sweep " << i << " triangle " << t.index;
            }
        }
    }
    EXPECT_GT(hits, 1000);
}

// The quick bound a sweep's triangles are queued by never comes after the first time the shape
// comes within reach of a triangle (told closely, by NotBefore), and says "never" only where
// that does: for capsules and balls moving straight along an axis of the mesh's frame, up,
// down and sideways, past triangles of every tilt beside, under and across their way.
TEST(CulledQueryTest, TheQuickBoundOfAMoveAlongAnAxisComesNoLaterThanTheFirstTouch) {
    RandomSource random(4242);
    const btCapsuleShape capsule(0.3f, 0.5f);
    const btSphereShape sphere(0.25f);
    const btTransform pose = btTransform::getIdentity();
    int sooner = 0, never = 0;
    for (int i = 0; i < 20000; ++i) {
        const bool round = i % 3 == 2;
        const btConvexShape& shape = round ? static_cast<const btConvexShape&>(sphere) : capsule;
        const btVector3 start(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
        const int along = round ? random.Range(0, 3) : 1;
        btVector3 move(0, 0, 0);
        move[along] = (i % 2 == 0 ? 1.0f : -1.0f) * random.Range(0.001f, 1.5f);
        const btTransform from(btQuaternion::getIdentity(), start), to(btQuaternion::getIdentity(), start + move);
        const std::optional<TriangleReach> reach = TriangleReach::Of(shape, from, to, pose, TriangleReach::SweepSlack);
        ASSERT_TRUE(reach && reach->MovesAlongItself());
        // A small triangle somewhere near the way, or a large one across it.
        const float size = i % 4 == 0 ? 2.0f : 0.3f;
        const btVector3 at = start + move * random.Range(-0.5f, 1.5f) +
                             btVector3(random.Range(-0.8f, 0.8f), random.Range(-0.8f, 0.8f), random.Range(-0.8f, 0.8f));
        btVector3 corners[3];
        for (btVector3& c : corners) c = at + btVector3(random.Range(-size, size), random.Range(-size, size), random.Range(-size, size));
        const TriangleReach::Triangle t = TriangleReach::Prepare(corners);
        const btScalar margin = i % 5 == 0 ? 0.04f : 0.0f;
        const double closely = reach->NotBefore(t, margin, 1.0), quickly = reach->RoughlyNotBefore(t, margin, 1.0, false);
        ASSERT_LE(quickly, closely * (1.0 + 1e-8) + 1e-12) << "move " << i;
        sooner += quickly > 0.0 && quickly < 1.0;
        never += quickly == 1.0;
    }
    // Both a bound along the way and a "never" are met often.
    EXPECT_GT(sooner, 1000);
    EXPECT_GT(never, 1000);
}

// Every touch in Bullet's order; asking only which objects are touched, each one's first. With
// the triangles that a walker's sweeps keep too (the probes use what is kept and keep nothing
// themselves), while now and then a cell is dug into.
TEST(CulledQueryTest, ContactTestsOverBumpyGroundFindWhatBulletFindsInItsOrder) {
    RandomSource random(30122026), digs(99);
    Ground ground(random);
    Builds builds(ground);
    TriangleCache kept(&Builds::Of);
    const btCapsuleShape capsule(0.3f, 0.5f);
    const btSphereShape small(0.3f), large(1.6f);
    int touching = 0;
    for (int i = 0; i < 3000; ++i) {
        if (i % 200 == 100) {
            const size_t c = size_t(digs.Range(0, int(ground.cells.size())));
            ground.Dig(*ground.cells[c], digs.Range(-0.4f, 0.4f), digs.Range(-0.4f, 0.4f), 0.3f, 0.15f);
            builds.Bump(c);
        }
        btCollisionShape* shapes[] = {const_cast<btCapsuleShape*>(&capsule), const_cast<btSphereShape*>(&small),
                                      const_cast<btSphereShape*>(&large)};
        btCollisionShape* shape = shapes[i % 3];
        const float bottom = i % 3 == 0 ? 0.55f : i % 3 == 1 ? 0.3f : 1.6f;
        const float lift = i % 2 == 0 ? random.Range(-0.06f, 0.06f) : random.Range(-0.5f, 1.0f);
        btCollisionObject probe;
        probe.setCollisionShape(shape);
        probe.setWorldTransform(
            btTransform(btQuaternion::getIdentity(), btVector3(random.Range(-2.4f, 2.4f), bottom + lift, random.Range(-2.4f, 2.4f))));
        Touches plain;
        ground.world.contactTest(&probe, plain);
        // A walker's sweep down to where the probe is, keeping the meshes under it.
        const btVector3 at = probe.getWorldTransform().getOrigin();
        Nearest down(btVector3(0, -1, 0), nullptr);
        CulledSweepTest(ground.world, capsule, btTransform(btQuaternion::getIdentity(), at + btVector3(0, 1, 0)),
                        btTransform(btQuaternion::getIdentity(), at), down, 0.0f, &kept);
        touching += !plain.found.empty();
        for (TriangleCache* cache : {static_cast<TriangleCache*>(nullptr), &kept}) {
            Touches culled;
            CulledContactTest(ground.world, probe, culled, nullptr, cache);
            expectSameFirstTouches(ground, probe, plain, cache, i);
            expectSameTouches(culled, plain, i);
        }
    }
    EXPECT_GT(touching, 1000);
}

// Balls resting on flat ground exactly, a little into it or a little above it (within the
// distance at which Bullet still gives a point, which is no touch): over a triangle's face, on
// an edge between two and on a corner where six meet, the touched objects and each one's first
// touching triangle are Bullet's own.
TEST(CulledQueryTest, BallsRestingOnFlatGroundTouchWhatBulletSaysTheyTouch) {
    RandomSource random(7);
    Ground ground(random);
    Builds builds(ground);
    TriangleCache kept(&Builds::Of);
    const btSphereShape small(0.3f), middle(0.5f), large(1.6f);
    const btSphereShape* balls[] = {&small, &middle, &large};
    // In the middle cell, flat at height 0, whose corners lie every tenth.
    const float places[][2] = {{0.05f, 0.03f}, {0.0f, 0.03f}, {0.0f, 0.0f}, {0.3f, -0.2f}};
    int i = 0, touching = 0, apart = 0;
    for (const btSphereShape* ball : balls)
        for (const auto& place : places) {
            const btScalar r = ball->getRadius();
            for (const btScalar height : {r, std::nextafter(r, 1.0f), std::nextafter(r, 0.0f), r + 0.005f, r - 0.005f}) {
                btCollisionObject probe;
                probe.setCollisionShape(const_cast<btSphereShape*>(ball));
                probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(place[0], height, place[1])));
                Touches plain;
                ground.world.contactTest(&probe, plain);
                touching += !plain.found.empty();
                apart += plain.found.empty();
                // Kept as a walker's sweep down to it keeps them.
                Nearest down(btVector3(0, -1, 0), nullptr);
                CulledSweepTest(ground.world, small, btTransform(btQuaternion::getIdentity(), btVector3(place[0], 1.0f, place[1])),
                                btTransform(btQuaternion::getIdentity(), btVector3(place[0], 0.3f, place[1])), down, 0.0f, &kept);
                for (TriangleCache* cache : {static_cast<TriangleCache*>(nullptr), &kept}) expectSameFirstTouches(ground, probe, plain, cache, i);
                ++i;
            }
        }
    // Both outcomes are met: a ball exactly at rest touches, one just above does not.
    EXPECT_GT(touching, 0);
    EXPECT_GT(apart, 0);
}

// A walker's probe where it stands on the ground (a skin above it, as the controller leaves it),
// sunk by less than the skin, by just the skin and by a little more, and across the cells'
// borders, in stretched and turned cells: with the meshes under it kept, what it touches is
// Bullet's own, point for point, whether it touches nothing (mostly) or the ground.
TEST(CulledQueryTest, AWalkersProbeWhereItStandsFindsWhatBulletFinds) {
    RandomSource random(2612);
    Ground ground(random);
    Builds builds(ground);
    TriangleCache kept(&Builds::Of);
    const btCapsuleShape capsule(0.3f, 0.5f), thin(0.05f, 0.9f);
    int i = 0, touching = 0, apart = 0;
    for (int place = 0; place < 400; ++place) {
        const btCapsuleShape& shape = place % 4 == 3 ? thin : capsule;
        // Now and then right on a border between cells, where two meshes lie under it.
        const float x = place % 5 == 0 ? 0.5f + float(place % 3 - 1) : random.Range(-2.3f, 2.3f);
        const float z = place % 7 == 0 ? -0.5f : random.Range(-2.3f, 2.3f);
        const std::optional<btVector3> p = standing(ground, shape, x, z);
        if (!p) continue;
        if (place % 50 == 25) {
            const size_t c = size_t(random.Range(0, int(ground.cells.size())));
            ground.Dig(*ground.cells[c], random.Range(-0.4f, 0.4f), random.Range(-0.4f, 0.4f), 0.3f, 0.15f);
            builds.Bump(c);
        }
        // The walker's sweep down onto the ground keeps the meshes under it.
        Nearest down(btVector3(0, -1, 0), nullptr);
        CulledSweepTest(ground.world, shape, btTransform(btQuaternion::getIdentity(), *p + btVector3(0, 0.3f, 0)),
                        btTransform(btQuaternion::getIdentity(), *p), down, 0.0f, &kept);
        for (const float sunk : {0.0f, 0.009f, 0.0095f, 0.01f, 0.02f, 0.021f, 0.03f}) {
            btCollisionObject probe;
            probe.setCollisionShape(const_cast<btCapsuleShape*>(&shape));
            probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), *p - btVector3(0, sunk, 0)));
            Touches plain, culled;
            ground.world.contactTest(&probe, plain);
            CulledContactTest(ground.world, probe, culled, nullptr, &kept);
            expectSameTouches(culled, plain, i);
            expectSameFirstTouches(ground, probe, plain, &kept, i);
            if (::testing::Test::HasFailure()) return;
            touching += !plain.found.empty();
            apart += plain.found.empty();
            ++i;
        }
    }
    EXPECT_GT(touching, 300);
    EXPECT_GT(apart, 300);
}

// A shape that stands still is told out of reach of a triangle exactly when the same shape
// setting out on a move, judged over none of its way, is: capsules upright and tilted and balls,
// against triangles round them of every slope, near and far, flat along an axis and slivers.
TEST(CulledQueryTest, AStillShapeIsOutOfReachWhereAMovingOneIsOverNoneOfItsWay) {
    RandomSource random(3012);
    const btCapsuleShape capsule(0.3f, 0.5f);
    const btSphereShape ball(0.4f);
    const btTransform meshPose(btQuaternion(btVector3(0, 1, 0), 0.3f), btVector3(1.0f, -0.5f, 2.0f));
    int out = 0, in = 0;
    for (int i = 0; i < 20000; ++i) {
        const btCollisionShape& shape = i % 3 == 2 ? static_cast<const btCollisionShape&>(ball) : capsule;
        const btQuaternion turn = i % 3 == 1 ? btQuaternion(btVector3(1, 0, 0.5f).normalized(), random.Range(-1.0f, 1.0f))
                                             : btQuaternion::getIdentity();
        const btTransform at(turn, btVector3(random.Range(-1.0f, 1.0f), random.Range(0.0f, 1.0f), random.Range(-1.0f, 1.0f)));
        const btTransform moved(turn, at.getOrigin() + btVector3(random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f), 0.1f));
        const double slack = i % 2 ? TriangleReach::ContactSlack : TriangleReach::SweepSlack;
        const std::optional<TriangleReach> still = TriangleReach::Of(shape, at, at, meshPose, slack);
        const std::optional<TriangleReach> moving = TriangleReach::Of(shape, at, moved, meshPose, slack);
        ASSERT_TRUE(still && moving);
        const btVector3 near = meshPose.invXform(at.getOrigin());
        const float spread = i % 4 == 0 ? 0.05f : i % 4 == 1 ? 0.4f : 1.5f;
        btVector3 corners[3];
        for (btVector3& c : corners)
            c = near + btVector3(random.Range(-spread, spread), random.Range(-spread, spread) - 0.6f, random.Range(-spread, spread));
        if (i % 7 == 0) corners[2] = corners[0] + (corners[1] - corners[0]) * 0.5f;   // a sliver
        if (i % 7 == 1) corners[1].setY(corners[0].y()), corners[2].setY(corners[0].y());   // flat
        const TriangleReach::Triangle t = TriangleReach::Prepare(corners);
        const btScalar margin = i % 5 == 0 ? 0.04f : 0.0f;
        const bool verdict = still->OutOfReach(t, margin);
        ASSERT_EQ(verdict, moving->OutOfReach(t, margin, 0.0)) << "triangle " << i;
        out += verdict;
        in += !verdict;
    }
    EXPECT_GT(out, 2000);
    EXPECT_GT(in, 2000);
}

// The walk over a mesh's tree that the kept triangles are found by meets what Bullet's meets,
// in its order and with the same corners, over boxes of every size in every cell (stretched and
// turned ones too), while cells are dug into and replaced and fewer are kept than are met.
TEST(CulledQueryTest, KeptTrianglesAreThoseBulletsWalkMeetsInItsOrder) {
    RandomSource random(5150);
    Ground ground(random);
    Builds builds(ground);
    TriangleCache cache(&Builds::Of, 4);
    std::span<const PreparedTriangle* const> kept;
    int met = 0;
    for (int i = 0; i < 4000; ++i) {
        // Mostly near one place, as a walker's sweeps are; now and then anywhere. Some boxes
        // stand out past the mesh's bounds, which its tree clamps them to.
        const size_t c = i % 50 < 40 ? size_t(12 + (i / 200) % 3) : size_t(random.Range(0, int(ground.cells.size())));
        Cell& cell = *ground.cells[c];
        if (i % 300 == 150) {
            ground.Dig(cell, random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f), 0.3f, 0.2f);
            builds.Bump(c);
        } else if (i % 1000 == 700) {
            ground.Replace(cell, random);
            builds.Bump(c);
        }
        const btVector3 centre(random.Range(-0.7f, 0.7f), random.Range(-0.12f, 0.12f), random.Range(-0.7f, 0.7f));
        const float size = i % 3 == 0 ? random.Range(0.0f, 0.05f) : random.Range(0.05f, 0.8f);
        const btVector3 half(random.Range(0.0f, size), random.Range(0.13f, 0.2f), random.Range(0.0f, size));
        std::vector<PreparedTriangle> walked;
        platform::physics_detail::TriangleReader bullet(walked);
        cell.scaled->processAllTriangles(&bullet, centre - half, centre + half);
        ASSERT_TRUE(cache.Find(*cell.object, *cell.scaled, centre - half, centre + half, kept)) << "box " << i;
        ASSERT_EQ(kept.size(), walked.size()) << "box " << i;
        for (size_t k = 0; k < kept.size(); ++k) {
            const PreparedTriangle &a = *kept[k], &b = walked[k];
            ASSERT_TRUE(a.part == b.part && a.index == b.index && same(a.corners[0], b.corners[0]) &&
                        same(a.corners[1], b.corners[1]) && same(a.corners[2], b.corners[2]))
                << "box " << i << " triangle " << k;
        }
        met += !kept.empty();
    }
    EXPECT_GT(met, 2400);
    // Kept, not read again each time.
    EXPECT_LT(cache.Reads(), 2000u);
}

// A walker's sweeps as the controller makes them (up a step, along, back down) on a long walk
// over the ground, across the cells' borders, through one cache: each hits what Bullet's own
// hits, to the bit, while the cells it walks over are dug into between its steps and one of
// them replaced.
TEST(CulledQueryTest, AWalkersSweepsWithKeptTrianglesHitWhatBulletHitsWhileTheGroundIsDug) {
    RandomSource random(777);
    Ground ground(random);
    Builds builds(ground);
    TriangleCache cache(&Builds::Of);
    const btCapsuleShape capsule(0.3f, 0.5f);
    int i = 0, hits = 0;
    for (int walk = 0; walk < 6; ++walk) {
        btVector3 at(random.Range(-2.2f, 2.2f), 0.0f, random.Range(-2.2f, 2.2f));
        const btVector3 heading = btVector3(random.Range(-1.0f, 1.0f), 0.0f, random.Range(-1.0f, 1.0f)).normalized() * 0.09f;
        for (int step = 0; step < 60; ++step, at += heading) {
            if (std::fabs(at.x()) > 2.3f || std::fabs(at.z()) > 2.3f) break;
            const std::optional<btVector3> p = standing(ground, capsule, at.x(), at.z());
            if (!p) continue;
            // The cell under the walker, now and then dug right where it stands or replaced.
            const int cx = int(std::lround(at.x())), cz = int(std::lround(at.z()));
            const size_t c = size_t((cz + 2) * 5 + (cx + 2));
            if (step % 7 == 3) {
                const btVector3 local = ground.cells[c]->object->getWorldTransform().invXform(*p);
                ground.Dig(*ground.cells[c], local.x(), local.z(), 0.25f, 0.1f);
                builds.Bump(c);
            } else if (walk == 2 && step == 20) {
                ground.Replace(*ground.cells[c], random);
                builds.Bump(c);
            }
            const btVector3 up(0, 0.3f, 0), down(0, -0.62f, 0);
            for (const auto& [start, move] : {std::pair{*p, up}, std::pair{*p + up, heading}, std::pair{*p + up + heading, down},
                                              std::pair{*p, heading}}) {
                const SweepOutcome outcome = expectSameSweep(ground, capsule, start, move, move.normalized(), nullptr, i++, &cache);
                if (::testing::Test::HasFatalFailure() || ::testing::Test::HasNonfatalFailure()) return;
                hits += outcome.hit;
            }
        }
    }
    EXPECT_GT(i, 600);
    EXPECT_GT(hits, i / 4);
}
