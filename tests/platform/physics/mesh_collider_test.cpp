#include "physics_fixture.h"

#include "platform/runtime/log.h"

#include <algorithm>

using namespace physics_test;

namespace {

using MeshColliderTest = PhysicsFixture;

// Lowers every vertex within `radius` of (x, z) by `depth`, as a dig does.
void dig(Mesh& mesh, float x, float z, float radius, float depth) {
    std::vector<Vector3> vertices = mesh.Vertices();
    for (Vector3& v : vertices)
        if (glm::length(Vector2(v.x - x, v.z - z)) <= radius) v.y -= depth;
    mesh.SetVertices(vertices);
}

std::optional<RaycastHit> down(PhysicsWorld& physics, float x, float z) {
    return physics.Raycast(Vector3(x, 5.0f, z), Vector3(0.0f, -1.0f, 0.0f), 20.0f);
}

}  // namespace

TEST_F(MeshColliderTest, ARayHitsTheRebuiltColliderAfterADeformation) {
    auto mesh = GridMesh(20, 1.0f);
    MeshCollider& collider = meshGround(mesh);
    ASSERT_TRUE(down(physics, 0.0f, 0.0f));
    EXPECT_NEAR(down(physics, 0.0f, 0.0f)->point.y, 0.0f, 1e-4f);

    dig(*mesh, 0.0f, 0.0f, 0.2f, 0.6f);
    EXPECT_NEAR(down(physics, 0.0f, 0.0f)->point.y, 0.0f, 1e-4f) << "the collider keeps its shape until rebuilt";
    ASSERT_TRUE(collider.Rebuild());
    EXPECT_EQ(collider.RefitCount(), 1);
    EXPECT_EQ(collider.BuiltVersion(), mesh->Version());
    const auto hit = down(physics, 0.0f, 0.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, -0.6f, 1e-4f);
    EXPECT_EQ(hit->collider, &collider);
    EXPECT_NEAR(down(physics, 0.45f, 0.45f)->point.y, 0.0f, 1e-4f);
}

TEST_F(MeshColliderTest, ADeformationBelowTheOldBoundsIsStillHit) {
    auto mesh = GridMesh(4, 1.0f);
    MeshCollider& collider = meshGround(mesh, Vector3(10.0f, 0.0f, 0.0f));
    dig(*mesh, 0.0f, 0.0f, 2.0f, 3.0f);   // every vertex, far below where the tree was built
    ASSERT_TRUE(collider.Rebuild());
    const auto hit = down(physics, 10.0f, 0.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, -3.0f, 1e-4f);
}

// Digs within the bounds the tree was last refitted to measure only the moved triangles;
// the tree must end as a whole refit of the same corners leaves it, bit for bit.
TEST_F(MeshColliderTest, APartialRefitLeavesTheTreeAWholeRefitWould) {
    struct Case {
        const char* what;
        std::vector<Vector3> digs;   // x, z, depth; the first sets the lowest point
        int partial;
    };
    const Case cases[] = {
        {"a shallower dig elsewhere", {{-4.0f, -4.0f, 2.0f}, {3.0f, 2.5f, 0.5f}}, 1},
        {"digs on the same spot", {{-4.0f, -4.0f, 3.0f}, {1.0f, 1.0f, 0.5f}, {1.2f, 1.0f, 0.5f}}, 2},
        {"a dig below the bounds", {{2.0f, 2.0f, 0.5f}, {-2.0f, 1.0f, 1.5f}}, 0},
        {"a dig that moves nothing", {{1.0f, 1.0f, 1.0f}, {50.0f, 50.0f, 1.0f}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto mesh = GridMesh(24, 12.0f);
        auto& collider = object(c.what).AddComponent<MeshCollider>();
        collider.SetMesh(mesh);
        for (const Vector3& d : c.digs) {
            dig(*mesh, d.x, d.y, 1.0f, d.z);
            ASSERT_TRUE(collider.Rebuild());
        }
        EXPECT_EQ(collider.PartialRefitCount(), c.partial);
        EXPECT_EQ(collider.RefitCount(), static_cast<int>(c.digs.size()));
        // The same tree built from the undug grid, refitted once as a whole to the dug corners.
        auto undug = GridMesh(24, 12.0f);
        auto& whole = object(std::string(c.what) + " whole").AddComponent<MeshCollider>();
        whole.SetMesh(undug);
        undug->SetVertices(mesh->Vertices());
        ASSERT_TRUE(whole.Rebuild());
        EXPECT_EQ(whole.PartialRefitCount(), 0);
        EXPECT_EQ(collider.TreeDigest(), whole.TreeDigest());
        const Vector3& last = c.digs.back();
        if (last.x < 10.0f) {
            const auto hit = down(physics, last.x, last.y);
            ASSERT_TRUE(hit);
            EXPECT_LT(hit->point.y, -0.1f);
        }
        collider.Object().SetActive(false);
        whole.Object().SetActive(false);
    }
}

TEST_F(MeshColliderTest, NewTrianglesBuildANewTree) {
    auto mesh = GridMesh(2, 1.0f);
    MeshCollider& collider = meshGround(mesh);
    EXPECT_EQ(collider.TriangleCount(), 8);
    *mesh = *GridMesh(4, 2.0f);
    ASSERT_TRUE(collider.Rebuild());
    EXPECT_EQ(collider.RefitCount(), 0);
    EXPECT_EQ(collider.TriangleCount(), 32);
    EXPECT_TRUE(down(physics, 0.9f, 0.9f));
}

// A tree built ahead (on a worker, at start-up) is taken only for exactly the mesh it was
// built from; anything else, a zero's sign included, gets the collider's own tree.
TEST_F(MeshColliderTest, APrebuiltTreeIsTakenOnlyForTheSameMesh) {
    auto mesh = GridMesh(4, 1.0f);
    dig(*mesh, 0.0f, 0.0f, 0.3f, 0.5f);
    const std::shared_ptr<const Mesh> same = std::make_shared<Mesh>(*mesh);
    auto other = std::make_shared<Mesh>(*mesh);
    std::vector<Vector3> moved = other->Vertices();
    const auto zero = std::find_if(moved.begin(), moved.end(), [](const Vector3& v) { return v.y == 0.0f; });
    ASSERT_NE(zero, moved.end());
    zero->y = -0.0f;
    other->SetVertices(moved);
    struct Case {
        const char* what;
        std::shared_ptr<const Mesh> mesh;
        int prebuiltTaken;
    };
    for (const Case& c : {Case{"the same mesh", same, 1}, Case{"one zero turned negative", other, 0}}) {
        SCOPED_TRACE(c.what);
        MeshCollider::Prebuilt tree = MeshCollider::Prebuild(*mesh);
        ASSERT_FALSE(tree.Empty());
        auto& collider = object(c.what, Vector3(0.0f)).AddComponent<MeshCollider>();
        collider.SetMesh(c.mesh, std::move(tree));
        EXPECT_EQ(collider.PrebuiltCount(), c.prebuiltTaken);
        EXPECT_EQ(collider.TriangleCount(), 32);
        EXPECT_EQ(collider.BuiltVersion(), c.mesh->Version());
        const auto hit = down(physics, 0.0f, 0.0f);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->point.y, -0.5f, 1e-4f);
        collider.Object().SetActive(false);
    }
    auto empty = std::make_shared<Mesh>();
    EXPECT_TRUE(MeshCollider::Prebuild(*empty).Empty());
}

// A tree that knows the mesh it was built from is taken for that mesh without a compare;
// a change to the mesh since, or a source that is not the mesh built from, falls back to
// the compare, and a collider that holds these triangles already refits them as before.
TEST_F(MeshColliderTest, APrebuiltTreeThatKnowsItsMeshIsTakenOnlyWhileThatMeshIsUnchanged) {
    const auto dug = [] {
        auto m = GridMesh(4, 1.0f);
        dig(*m, 0.0f, 0.0f, 0.3f, 0.5f);
        return m;
    };
    auto& fresh = object("fresh", Vector3(0.0f)).AddComponent<MeshCollider>();
    fresh.SetMesh(dug());
    const std::uint64_t freshTree = fresh.TreeDigest();
    fresh.Object().SetActive(false);

    struct Case {
        const char* what;
        bool changeAfter;     // the mesh is dug again after its tree was built
        bool wrongSource;     // the source named is another mesh (the one then given)
        int prebuiltTaken;
        float depth;
    };
    const Case cases[] = {
        {"its own mesh, unchanged", false, false, 1, -0.5f},
        {"its own mesh, dug since", true, false, 0, -1.0f},
        {"another mesh named as its source", false, true, 0, -0.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::shared_ptr<Mesh> mesh = dug();
        std::shared_ptr<Mesh> given = mesh;
        MeshCollider::Prebuilt tree;
        if (c.wrongSource) {
            given = GridMesh(4, 1.0f);
            dig(*given, 0.0f, 0.0f, 0.3f, 0.7f);
            tree = MeshCollider::Prebuild(*mesh, given);
        } else {
            tree = MeshCollider::Prebuild(*mesh, mesh);
        }
        if (c.changeAfter) dig(*mesh, 0.0f, 0.0f, 0.3f, 0.5f);
        auto& collider = object(c.what, Vector3(0.0f)).AddComponent<MeshCollider>();
        collider.SetMesh(given, std::move(tree));
        EXPECT_EQ(collider.PrebuiltCount(), c.prebuiltTaken);
        EXPECT_EQ(collider.BuiltVersion(), given->Version());
        if (!c.changeAfter && !c.wrongSource) EXPECT_EQ(collider.TreeDigest(), freshTree);
        const auto hit = down(physics, 0.0f, 0.0f);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->point.y, c.depth, 1e-4f);
        collider.Object().SetActive(false);
    }

    // Holding the same triangles already, the collider refits them to the new mesh.
    auto& held = object("held", Vector3(0.0f)).AddComponent<MeshCollider>();
    held.SetMesh(GridMesh(4, 1.0f));
    std::shared_ptr<Mesh> next = dug();
    held.SetMesh(next, MeshCollider::Prebuild(*next, next));
    EXPECT_EQ(held.PrebuiltCount(), 0);
    EXPECT_EQ(held.RefitCount(), 1);
    const auto hit = down(physics, 0.0f, 0.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, -0.5f, 1e-4f);
}

// Cells made from one template start with the same triangles: each takes a copy of the
// template's tree, which must be the tree it would build itself and refit on its own.
TEST_F(MeshColliderTest, ACopiedTreeIsTheTreeABuildGivesAndEachCopyRefitsAlone) {
    const std::shared_ptr<Mesh> shape = GridMesh(8, 4.0f);
    const MeshCollider::Prebuilt tree = MeshCollider::Prebuild(*shape, shape);
    auto& built = object("built", Vector3(-10.0f, 0.0f, 0.0f)).AddComponent<MeshCollider>();
    built.SetMesh(std::make_shared<Mesh>(*shape));

    auto copied = [&](const char* name, float x) -> std::pair<MeshCollider*, std::shared_ptr<Mesh>> {
        auto mesh = std::make_shared<Mesh>(*shape);
        auto& collider = object(name, Vector3(x, 0.0f, 0.0f)).AddComponent<MeshCollider>();
        collider.SetMesh(mesh, tree.Copy());
        return {&collider, mesh};
    };
    auto [first, firstMesh] = copied("first", 0.0f);
    auto [second, secondMesh] = copied("second", 10.0f);
    for (const MeshCollider* c : {first, second}) {
        EXPECT_EQ(c->PrebuiltCount(), 1);
        EXPECT_EQ(c->TreeDigest(), built.TreeDigest());
        EXPECT_EQ(c->TriangleCount(), built.TriangleCount());
    }

    // Digging one copy refits it alone, as the built tree refits to the same dig.
    dig(*firstMesh, 0.0f, 0.0f, 0.6f, 0.8f);
    ASSERT_TRUE(first->Rebuild());
    auto builtMesh = std::const_pointer_cast<Mesh>(built.GetMesh());
    dig(*builtMesh, 0.0f, 0.0f, 0.6f, 0.8f);
    ASSERT_TRUE(built.Rebuild());
    EXPECT_EQ(first->RefitCount(), 1);
    EXPECT_EQ(first->TreeDigest(), built.TreeDigest());
    EXPECT_NE(second->TreeDigest(), first->TreeDigest());
    EXPECT_NEAR(down(physics, 0.0f, 0.0f)->point.y, -0.8f, 1e-4f);
    EXPECT_NEAR(down(physics, 10.0f, 0.0f)->point.y, 0.0f, 1e-4f);
    EXPECT_NEAR(down(physics, -10.0f, 0.0f)->point.y, -0.8f, 1e-4f);

    // The tree copied from is as it was: a collider taking it gets the undug tree.
    auto& later = object("later", Vector3(20.0f, 0.0f, 0.0f)).AddComponent<MeshCollider>();
    later.SetMesh(std::make_shared<Mesh>(*shape), tree.Copy());
    EXPECT_EQ(later.TreeDigest(), second->TreeDigest());
    EXPECT_TRUE(MeshCollider::Prebuilt().Copy().Empty());
}

TEST_F(MeshColliderTest, FollowsItsObjectWhenCodeMovesIt) {
    MeshCollider& collider = meshGround(GridMesh(2, 1.0f));
    collider.GetTransform().SetPosition(Vector3(0.0f, 1.5f, 0.0f));
    collider.GetTransform().SetLocalScale(Vector3(2.0f, 1.0f, 2.0f));
    steps(1);
    const auto hit = down(physics, 0.9f, 0.0f);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 1.5f, 1e-4f);
}

TEST_F(MeshColliderTest, BadTrianglesAreRefusedAndTheOldShapeKept) {
    MeshCollider& collider = meshGround(GridMesh(2, 1.0f));
    const std::vector<Vector3> points{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    LogCapture log;
    EXPECT_FALSE(collider.SetTriangles(points, std::vector<std::uint32_t>{0, 1, 7}));
    EXPECT_FALSE(collider.SetTriangles(points, std::vector<std::uint32_t>{0, 1}));
    EXPECT_EQ(log.Errors().size(), 2u);
    EXPECT_EQ(collider.TriangleCount(), 8);
    EXPECT_TRUE(down(physics, 0.4f, 0.4f));
}

TEST_F(MeshColliderTest, WithoutAMeshRebuildIsAnError) {
    MeshCollider& collider = object("empty").AddComponent<MeshCollider>();
    LogCapture log;
    EXPECT_FALSE(collider.Rebuild());
    EXPECT_TRUE(log.Contains("has no mesh"));
    EXPECT_FALSE(down(physics, 0.0f, 0.0f));
}

TEST_F(MeshColliderTest, ABodyRestingOnTheGroundFallsIntoAHoleDugUnderIt) {
    auto mesh = GridMesh(20, 2.0f);
    MeshCollider& collider = meshGround(mesh);
    RigidBody& gem = ball("gem", Vector3(0.0f, 0.3f, 0.0f), 0.1f);
    steps(250);   // long enough to fall asleep
    ASSERT_NEAR(gem.GetTransform().Position().y, 0.1f, 0.02f);
    dig(*mesh, 0.0f, 0.0f, 0.5f, 0.5f);
    collider.Rebuild();
    steps(100);
    EXPECT_NEAR(gem.GetTransform().Position().y, -0.4f, 0.05f);
}
