/*
 * Checks what the physics queries report: which colliders, in what order, and at what distance.
 * Most tests place boxes by hand, so the expected numbers follow from their faces, and many query
 * without running a frame first. The later tests change the scene between queries, or ask one
 * question by two routes, to show that a quicker answer equals a full one. Two tests need no
 * engine and cover only the reading of the layer matrix.
 */
#include "physics_fixture.h"

#include "platform/runtime/log.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>

using namespace physics_test;

namespace {
using QueryTest = PhysicsFixture;
const Vector3 Down(0.0f, -1.0f, 0.0f);
}  // namespace

TEST_F(QueryTest, RaycastFindsTheNearestAndRaycastAllEveryColliderInOrder) {
    // The low box is made first, so a list in creation order would fail below. From a start at 10
    // the tops lie at 3.5, 2.0 and 0.5, which gives distances of 6.5 for high, 8.0 for zone and
    // 9.5 for low.
    auto& low = box("low", Vector3(0.0f, 0.0f, 0.0f), Vector3(1.0f));
    auto& high = box("high", Vector3(0.0f, 3.0f, 0.0f), Vector3(1.0f));
    auto& zone = box("zone", Vector3(0.0f, 1.5f, 0.0f), Vector3(1.0f), true);

    const auto first = physics.Raycast(Vector3(0.0f, 10.0f, 0.0f), Down);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->collider, &high);
    EXPECT_EQ(first->object, &high.Object());
    EXPECT_NEAR(first->distance, 6.5f, 1e-3f);
    EXPECT_NEAR(first->normal.y, 1.0f, 1e-4f);

    // Triggers are left out unless asked for, so zone is missing here although the ray runs
    // through it.
    const auto all = physics.RaycastAll(Vector3(0.0f, 10.0f, 0.0f), Down);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider, &high);
    EXPECT_EQ(all[1].collider, &low);

    const auto withTriggers = physics.RaycastAll(Vector3(0.0f, 10.0f, 0.0f), Down, 100.0f, AllLayers, QueryTriggers::Collide);
    ASSERT_EQ(withTriggers.size(), 3u);
    EXPECT_EQ(withTriggers[1].collider, &zone);
}

TEST_F(QueryTest, MasksAndLengthLimitWhatIsHit) {
    auto& ground = box("ground", Vector3(0.0f), Vector3(1.0f));
    ground.Object().SetLayer(8);
    auto& stone = box("stone", Vector3(0.0f, 2.0f, 0.0f), Vector3(1.0f));
    stone.Object().SetLayer(2);
    struct Case {
        LayerMask mask;
        float length;
        Collider* expected;
    };
    const Case cases[] = {
        {AllLayers, 100.0f, &stone},
        {LayerBit(8), 100.0f, &ground},
        {LayerBit(5), 100.0f, nullptr},
        {AllLayers, 2.0f, nullptr},    // stops short of the stone's top at 2.5 below the start
        {LayerBit(8), 4.6f, &ground},
    };
    for (const Case& c : cases) {
        const auto hit = physics.Raycast(Vector3(0.0f, 5.0f, 0.0f), Down, c.length, c.mask);
        EXPECT_EQ(hit ? hit->collider : nullptr, c.expected) << "mask " << c.mask << " length " << c.length;
    }
}

TEST_F(QueryTest, OverlapSphereListsTouchingCollidersInTheOrderAdded) {
    // The near faces of a and the trigger are 0.5 from the centre, inside a radius of 0.8 and
    // outside one of 0.3. The trigger is made between the two solid colliders so that its place in
    // the longer list shows the order.
    auto& a = box("a", Vector3(1.0f, 0.0f, 0.0f), Vector3(1.0f));
    auto& trigger = box("t", Vector3(0.0f, 0.0f, 1.0f), Vector3(1.0f), true);
    box("far", Vector3(5.0f, 0.0f, 0.0f), Vector3(1.0f));
    auto& b = object("b", Vector3(-1.0f, 0.0f, 0.0f)).AddComponent<SphereCollider>();

    EXPECT_EQ(physics.OverlapSphere(Vector3(0.0f), 0.8f), (std::vector<Collider*>{&a, &b}));
    EXPECT_EQ(physics.OverlapSphere(Vector3(0.0f), 0.8f, AllLayers, QueryTriggers::Collide),
              (std::vector<Collider*>{&a, &trigger, &b}));
    EXPECT_TRUE(physics.OverlapSphere(Vector3(0.0f), 0.3f).empty());
}

TEST_F(QueryTest, ACollidersBodyIsHitThroughItsOwnCollider) {
    SceneObject& root = object("body", Vector3(0.0f, 1.0f, 0.0f));
    // The child's collider belongs to an object below the one with the body. It stands at 1 + 1 =
    // 2 in the world, above the box at 1, so the ray meets it first.
    auto& top = root.CreateChild("top").AddComponent<SphereCollider>();
    top.GetTransform().SetLocalPosition(Vector3(0.0f, 1.0f, 0.0f));
    auto& bottom = root.AddComponent<BoxCollider>();
    root.AddComponent<RigidBody>().SetKinematic(true);
    const auto all = physics.RaycastAll(Vector3(0.0f, 10.0f, 0.0f), Down);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider, &top);
    EXPECT_EQ(all[1].collider, &bottom);
    // The box ends at 1.5, so a sphere reaching down to 1.9 touches the child alone: overlaps too
    // name the single collider and not the whole body.
    EXPECT_EQ(physics.OverlapSphere(Vector3(0.0f, 2.0f, 0.0f), 0.1f), (std::vector<Collider*>{&top}));
}

TEST_F(QueryTest, SphereCastStopsAtTheFirstSurface) {
    box("wall", Vector3(5.0f, 0.0f, 0.0f), Vector3(1.0f, 4.0f, 4.0f));
    // The distance is how far the sphere's centre travels, not how far the surface is. The wall's
    // face is at 5 - 0.5 = 4.5, and the radius takes off another 0.5, leaving 4.0. A cast of
    // length 3 therefore ends before contact.
    const auto hit = physics.SphereCast(Vector3(0.0f), 0.5f, Vector3(1.0f, 0.0f, 0.0f), 10.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 4.0f, 0.02f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-3f);
    EXPECT_FALSE(physics.SphereCast(Vector3(0.0f), 0.5f, Vector3(1.0f, 0.0f, 0.0f), 3.0f));
}

TEST_F(QueryTest, DisabledAndDestroyedCollidersAreNotHit) {
    auto& a = box("a", Vector3(0.0f), Vector3(1.0f));
    // No frame is run between the changes and the casts, so switching off, switching on and
    // destroying must each show in the very next query.
    a.SetEnabled(false);
    EXPECT_FALSE(physics.Raycast(Vector3(0.0f, 5.0f, 0.0f), Down));
    a.SetEnabled(true);
    EXPECT_TRUE(physics.Raycast(Vector3(0.0f, 5.0f, 0.0f), Down));
    // The reference a is dead from here on, so only the cast may follow.
    engine.DestroyImmediate(a.Object());
    EXPECT_FALSE(physics.Raycast(Vector3(0.0f, 5.0f, 0.0f), Down));
}

TEST(LayerCollisionMatrix, ReadsTheIgnoredPairsFromDesignerData) {
    LayerCollisionMatrix m;
    // One pair names a layer with itself, the other two different layers. The second is read back
    // as (8, 3) to show that the order within a pair does not matter.
    ASSERT_TRUE(LayerCollisionMatrix::FromJsonText(R"({"ignore": [[2, 2], [3, 8]]})", m));
    EXPECT_FALSE(m.Collide(2, 2));
    EXPECT_FALSE(m.Collide(8, 3));
    EXPECT_TRUE(m.Collide(2, 3));
    EXPECT_EQ(m.Row(3), AllLayers & ~LayerBit(8));
}

TEST(LayerCollisionMatrix, RefusesMalformedDataAndKeepsWhatItHad) {
    LayerCollisionMatrix m;
    // A setting that differs from the default makes a failed read visible if it resets the matrix
    // or leaves it half written.
    m.SetCollide(1, 1, false);
    const LayerCollisionMatrix before = m;
    LogCapture log;
    // In turn: a list where an object is expected, a layer number too high, a pair with one
    // member, a number where a list is expected, and text that breaks off. Each must log exactly
    // one error, hence the five counted at the end.
    for (const char* text : {"[]", R"({"ignore": [[2, 40]]})", R"({"ignore": [[2]]})", R"({"ignore": 3})", "{"}) {
        EXPECT_FALSE(LayerCollisionMatrix::FromJsonText(text, m)) << text;
        EXPECT_EQ(m, before) << text;
    }
    EXPECT_EQ(log.Errors().size(), 5u);
}

// A still collider is not looked at again, but one moved, turned or rescaled through any of
// its ancestors is found where it now stands.
TEST_F(QueryTest, ACollidersAncestorMovingMovesTheCollider) {
    SceneObject& island = object("island");
    SceneObject& part = island.CreateChild("part");
    auto& crate = part.CreateChild("crate").AddComponent<BoxCollider>();
    ASSERT_TRUE(physics.Raycast(Vector3(0.0f, 10.0f, 0.0f), Down));
    // The frame lets the crate come to rest in the world before an ancestor moves. Without it the
    // test would not cover a collider that had been still.
    steps(1);

    island.GetTransform().SetPosition(Vector3(5.0f, 0.0f, 0.0f));
    steps(1);
    EXPECT_FALSE(physics.Raycast(Vector3(0.0f, 10.0f, 0.0f), Down));
    ASSERT_TRUE(physics.Raycast(Vector3(5.0f, 10.0f, 0.0f), Down));
    EXPECT_EQ(physics.Raycast(Vector3(5.0f, 10.0f, 0.0f), Down)->collider, &crate);

    // Scaling the middle object stretches the unit box to a height of 4 about its centre, so its
    // top rises to 2 and the ray from 10 travels 8.
    part.GetTransform().SetLocalScale(Vector3(1.0f, 4.0f, 1.0f));
    steps(1);
    const auto tall = physics.Raycast(Vector3(5.0f, 10.0f, 0.0f), Down);
    ASSERT_TRUE(tall);
    EXPECT_NEAR(tall->distance, 8.0f, 1e-3f);

    SceneObject& elsewhere = object("elsewhere", Vector3(-5.0f, 0.0f, 0.0f));
    // With false the crate keeps its local pose, so it jumps from 5 to the new parent's place at
    // -5. Its own transform is never written, only its chain of parents changes.
    crate.Object().SetParent(&elsewhere, false);
    steps(1);
    EXPECT_FALSE(physics.Raycast(Vector3(5.0f, 10.0f, 0.0f), Down));
    EXPECT_TRUE(physics.Raycast(Vector3(-5.0f, 10.0f, 0.0f), Down));
}

// A cast or an overlap test made again at the same place may be answered from what the last
// one found; it must still see every change round it that a query made afresh would.
TEST_F(QueryTest, AQueryMadeAgainSeesEveryChangeRoundIt) {
    // The grid's vertices are 0.4 apart with one at the origin, so this point lies inside a
    // triangle and the ray avoids edges and corners.
    const Vector3 from(0.1f, 3.0f, 0.05f);
    const auto cast = [&](LayerMask mask = AllLayers) { return physics.SphereCast(from, 0.3f, Down, 10.0f, mask); };
    const auto ray = [&](LayerMask mask = AllLayers) { return physics.Raycast(from, Down, 10.0f, mask); };
    const auto overlaps = [&](LayerMask mask = AllLayers) {
        return !physics.OverlapSphere(Vector3(0.1f, 0.1f, 0.05f), 0.3f, mask).empty();
    };
    // Round the middle only: the ground's bounds stay as they were (its corner stands lower).
    const auto lowered = [](const Mesh& mesh, float by) {
        // Works on a copy, so the mesh itself changes only when the caller sets the vertices. The
        // middle drops to -0.5, which stays between the untouched rim at 0 and the corner at -1.
        std::vector<Vector3> vertices = mesh.Vertices();
        for (Vector3& v : vertices)
            if (glm::length(Vector2(v.x, v.z)) < 1.0f) v.y -= by;
        return vertices;
    };
    struct Case {
        const char* change;
        std::function<void(MeshCollider&, Mesh&)> apply;
        // Holds for the ray and the sphere cast alike. Over flat ground the ray travels 3.0 and
        // the sphere 3.0 - 0.3 = 2.7; with the stone's top at 1 they travel 2.0 and 1.7, both 1.0
        // less.
        std::optional<float> further;   // than the first hit; none: nothing is hit
        // Only the layer case narrows this: the ground is hit at first, and drops out of the same
        // mask once it is put on layer 3.
        LayerMask mask = AllLayers;
    };
    const Case cases[] = {
        {"nothing", [](MeshCollider&, Mesh&) {}, 0.0f},
        {"the ground lowered in place", [&](MeshCollider& c, Mesh& m) { m.SetVertices(lowered(m, 0.5f)); c.Rebuild(); }, 0.5f},
        {"the ground moved by code", [&](MeshCollider& c, Mesh&) {
             c.GetTransform().SetPosition(Vector3(0.0f, -0.25f, 0.0f));
             // A transform written by code is taken into the world here, as no frame runs between
             // the change and the next query.
             physics.SyncTransforms();
         },
         0.25f},
        {"the ground on another layer", [](MeshCollider& c, Mesh&) { c.Object().SetLayer(3); }, std::nullopt, ~LayerBit(3)},
        {"the ground made a trigger", [](MeshCollider& c, Mesh&) { c.SetTrigger(true); }, std::nullopt},
        {"the ground switched off", [](MeshCollider& c, Mesh&) { c.SetEnabled(false); }, std::nullopt},
        {"a stone put on the ground", [&](MeshCollider&, Mesh&) { box("stone", Vector3(0.0f, 0.5f, 0.0f), Vector3(1.0f)); },
         -1.0f},
    };
    for (const Case& c : cases) {
        auto mesh = GridMesh(10, 4.0f);
        std::vector<Vector3> corner = mesh->Vertices();
        // The first vertex is the corner at (-2, -2), far outside the circle that gets lowered.
        corner.front().y = -1.0f;
        mesh->SetVertices(corner);
        MeshCollider& ground = meshGround(mesh);
        ground.Rebuild();   // bounds as a refit gives them, so that a later refit keeps them
        const auto first = cast(c.mask);
        ASSERT_TRUE(first) << c.change;
        // Asking twice before the change matters: it gives the query something to be answered
        // from, which the change must then make void. Equality is exact, since nothing has moved
        // yet.
        ASSERT_TRUE(cast(c.mask)) << c.change;
        EXPECT_EQ(cast(c.mask)->distance, first->distance) << c.change;
        EXPECT_TRUE(overlaps(c.mask)) << c.change;
        EXPECT_TRUE(overlaps(c.mask)) << c.change;
        const auto firstRay = ray(c.mask);
        ASSERT_TRUE(firstRay) << c.change;
        EXPECT_EQ(ray(c.mask)->distance, firstRay->distance) << c.change;
        c.apply(ground, *mesh);
        const auto rayAgain = ray(c.mask);
        EXPECT_EQ(rayAgain.has_value(), c.further.has_value()) << c.change;
        if (rayAgain && c.further) {
            EXPECT_NEAR(rayAgain->distance - firstRay->distance, *c.further, 1e-3f) << c.change;
        }
        // Only what stands on the ground still reaches the sphere resting in it.
        EXPECT_EQ(overlaps(c.mask), c.further && *c.further <= 0.0f) << c.change;
        // The sphere cast is asked again after the ray and the overlap test, with the same
        // arguments as before the change.
        const auto again = cast(c.mask);
        if (!c.further) {
            EXPECT_FALSE(again) << c.change;
        } else {
            ASSERT_TRUE(again) << c.change;
            EXPECT_NEAR(again->distance - first->distance, *c.further, 1e-3f) << c.change;
        }
        while (!scene().Roots().empty()) engine.DestroyImmediate(*scene().Roots().front());
    }
}

// An overlap test over ground cells is answered from the neighbours it gathers, meshes among
// them; with a body within that reach it is not, and goes through the broadphase's whole walk.
// The two find the same colliders, over few cells and over more than a layer lists one by one,
// for balls over faces, edges and the cells' borders, resting, sunk in and floating above.
TEST_F(QueryTest, OverlapsOfGroundCellsFindWhatTheBroadphasesWalkFinds) {
    // Nothing is put on layer 23. Adding it to a mask makes a different query that can meet only
    // the same colliders.
    constexpr int Ground = 9, Empty = 23;
    for (const int side : {5, 9}) {   // 25 cells, then 81
        std::vector<SceneObject*> made;
        // One mesh serves all the cells. It is as wide as their spacing, so unturned neighbours
        // meet at their borders, with height steps of at most 0.12.
        const auto cellMesh = GridMesh(4, 1.0f);
        for (int z = 0; z < side; ++z)
            for (int x = 0; x < side; ++x) {
                // Steps between cells, and some cells turned, so the balls meet edges of all kinds.
                MeshCollider& cell = meshGround(cellMesh, Vector3(float(x), 0.03f * float((x * 7 + z * 3) % 5), float(z)));
                if ((x + z) % 4 == 1) cell.Object().GetTransform().SetRotation(glm::angleAxis(0.3f, Vector3(0.0f, 1.0f, 0.0f)));
                cell.Object().SetLayer(Ground);
                made.push_back(&cell.Object());
            }
        steps(1);
        int touching = 0, apart = 0;
        for (int i = 0; i < 60; ++i) {
            // Radii run from 0.15 to 0.75, and the lift is the height of the ball's lowest point.
            // At 0.2 it clears even the highest cell at 0.12, so those 20 of the 60 balls touch
            // nothing. For i = 2 the radius is 0.35 and the centre stands at 0.55.
            const float radius = 0.15f + 0.1f * float(i % 7);
            const float lift = i % 3 == 0 ? 0.0f : i % 3 == 1 ? -0.05f : 0.2f;
            const Vector3 at(0.37f * float(i % 11) + 0.5f * float(i % 2), radius + lift, 0.29f * float(i % 13) + 0.5f);
            // Keeps the order found, so the comparison below checks the order of the colliders as
            // well as which they are.
            const auto names = [&](const std::vector<Collider*>& found) {
                std::vector<SceneObject*> out;
                for (Collider* c : found) out.push_back(&c->Object());
                return out;
            };
            const std::vector<SceneObject*> gathered = names(physics.OverlapSphere(at, radius, LayerBit(Ground)));
            // A small body on the layer just beyond the ball's reach: the same query is not
            // answered from gathered neighbours then.
            RigidBody& witness = ball("witness", at + Vector3(radius + 0.04f, 0.0f, 0.0f), 0.01f);
            // Kinematic, so that it does not fall during the frame. Its near side stays 0.04 -
            // 0.01 = 0.03 clear of the ball and it never joins the result.
            witness.SetKinematic(true);
            witness.Object().SetLayer(Ground);
            steps(1);
            const std::vector<SceneObject*> walked = names(physics.OverlapSphere(at, radius, LayerBit(Ground) | LayerBit(Empty)));
            EXPECT_EQ(gathered, walked) << side << " cells a side, ball " << i;
            // The witness must be gone before the next ball, whose first query is meant to run
            // with no body near.
            engine.DestroyImmediate(witness.Object());
            steps(1);
            touching += !gathered.empty();
            apart += gathered.empty();
        }
        // Two empty lists also compare equal, so these counts make sure that both touching and
        // floating balls were really tried.
        EXPECT_GT(touching, 20) << side;
        EXPECT_GT(apart, 5) << side;
        // The smaller field is cleared before the larger one is laid over the same place.
        for (SceneObject* o : made) engine.DestroyImmediate(*o);
        steps(1);
    }
}
