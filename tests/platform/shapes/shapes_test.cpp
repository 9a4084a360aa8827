/*
 * Builds meshes and checks their geometry instead of rendering them. One helper walks a mesh's
 * triangles and tests winding and stored normals against a point that must lie behind every face.
 * A parameterised suite runs it over single convex parts under several placements, and the water
 * tile reuses it with a point below the plane. The remaining tests compare counts, colours and
 * bounds with values worked out by hand.
 */
#include "platform/shapes/mesh_builder.h"
#include "platform/shapes/stand_in_models.h"

#include <gtest/gtest.h>

#include <functional>

namespace platform::shapes {
namespace {

// Every triangle of a convex part must face away from the part's centre, with its stored
// normal agreeing with its clockwise winding.
void expectOutwardFacing(const Mesh& mesh, const Vector3& center) {
    const auto& p = mesh.Vertices();
    const auto& n = mesh.Normals();
    const auto& idx = mesh.GetSubMesh(0).indices;
    // An empty index list would pass the loop below without a single check. The assertion leaves
    // this helper but not the test that called it.
    ASSERT_FALSE(idx.empty());
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        const Vector3 a = p[idx[i]], b = p[idx[i + 1]], c = p[idx[i + 2]];
        const Vector3 face = glm::cross(b - a, c - a);
        // The cross product's length is twice the triangle's area; near zero its direction is
        // noise, so there is no facing to test.
        if (glm::length(face) < 1e-9f) continue;
        const Vector3 mid = (a + b + c) / 3.0f;
        // On the box case the top face lies at y = 1 and the centre at y = 0.5, so mid - center
        // points up by 0.5 and the dot product is positive when the face points up too.
        EXPECT_GT(glm::dot(face, mid - center), 0.0f) << mesh.Name() << " triangle " << i / 3;
        // The first corner stands for the triangle, and a positive dot product accepts any angle
        // below 90 degrees, so rounded normals pass as well.
        EXPECT_GT(glm::dot(face, n[idx[i]]), 0.0f) << mesh.Name() << " normal of triangle " << i / 3;
    }
}

struct PartCase {
    const char* name;
    std::function<void(MeshBuilder&)> add;
    // A point inside the part in its own space, before any placement. It need not be the exact
    // middle: the cone uses height 0.3 of 1.
    Vector3 center;
};

class ConvexParts : public ::testing::TestWithParam<PartCase> {};

TEST_P(ConvexParts, FaceOutwardUnderAnyPlacement) {
    const PartCase& part = GetParam();
    // The uneven scale would tilt normals that were transformed like plain directions. The mirror
    // has a negative determinant, which reverses the winding, so corners that were merely moved
    // would face inwards.
    const Matrix4 placements[] = {
        Matrix4(1.0f),
        Placement({1.0f, 2.0f, 3.0f}, {90.0f, 0.0f, 0.0f}),
        Placement({0.0f, 0.0f, 0.0f}, {10.0f, 35.0f, 80.0f}, {2.0f, 0.5f, 1.0f}),
        Placement({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {-1.0f, 1.0f, 1.0f}),   // a mirror
    };
    for (const Matrix4& placement : placements) {
        MeshBuilder b;
        b.SetPlacement(placement);
        part.add(b);
        // The centre goes through the same matrix as the part, with w = 1 so that the translation
        // counts.
        expectOutwardFacing(b.Build(part.name), Vector3(placement * Vector4(part.center, 1.0f)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Parts, ConvexParts,
    ::testing::Values(PartCase{"box", [](MeshBuilder& b) { b.AddBox({0, 0.5f, 0}, {1, 1, 2}); }, {0, 0.5f, 0}},
                      PartCase{"cylinder", [](MeshBuilder& b) { b.AddCylinder({0, 0, 0}, 0.5f, 1.0f, 8); }, {0, 0.5f, 0}},
                      PartCase{"cone", [](MeshBuilder& b) { b.AddFrustum({0, 0, 0}, 0.5f, 0.0f, 1.0f, 5); }, {0, 0.3f, 0}},
                      PartCase{"sphere", [](MeshBuilder& b) { b.AddSphere({0, 0, 0}, 1.0f, 4, 6); }, {0, 0, 0}},
                      PartCase{"gem", [](MeshBuilder& b) { b.AddCutGem({0, 0, 0}, 0.2f, 0.08f, 0.2f, 8); }, {0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MeshBuilder, BuildsColouredFlatMeshesWithBounds) {
    MeshBuilder b;
    b.SetColor(Color{1, 0, 0, 1});
    b.AddBox({0, 0.5f, 0}, {2, 1, 2});
    const Mesh mesh = b.Build("Red box");
    EXPECT_EQ(mesh.Name(), "Red box");
    EXPECT_EQ(mesh.VertexCount(), 24);   // flat: four corners per face
    // Six faces of two triangles with three indices each make 36.
    EXPECT_EQ(mesh.GetSubMesh(0).indices.size(), 36u);
    ASSERT_EQ(mesh.Colors().size(), 24u);
    EXPECT_EQ(mesh.Colors()[7], (Color{1, 0, 0, 1}));
    // Half the size {2, 1, 2} on either side of the centre {0, 0.5, 0} gives these corners. They
    // are exact in binary floating point, so plain equality holds.
    EXPECT_EQ(mesh.GetBounds(), Bounds::FromMinMax({-1, 0, -1}, {1, 1, 1}));
}

TEST(MeshBuilder, SkipsPolygonsWithoutArea) {
    MeshBuilder b;
    // The three points share the x axis, so their cross product is zero and yields no normal.
    b.AddTriangle({0, 0, 0}, {1, 0, 0}, {2, 0, 0});
    EXPECT_EQ(b.VertexCount(), 0);
}

TEST(StandInModels, EachStandsOnItsOriginWithinItsSize) {
    struct Case {
        Mesh mesh;
        float maxHeight;
        float maxHalfWidth;
        float sunk = 0.0f;   // how deep it may reach into the ground
    };
    const Case cases[] = {
        {HeroMesh(), 1.2f, 0.5f},
        {ChestMesh(ChestKind::Wood), 0.8f, 0.5f},
        {ChestMesh(ChestKind::Gold), 0.8f, 0.5f},
        {ArtifactMesh(ArtifactKind::Vase), 0.6f, 0.5f},
        {ArtifactMesh(ArtifactKind::Idol), 0.7f, 0.5f},
        {ArtifactMesh(ArtifactKind::Anchor), 0.5f, 1.5f},
        {StallMesh(StallKind::SellGems), 3.8f, 1.4f},
        {TreeMesh(TreeKind::Round), 3.0f, 1.0f},
        {TreeMesh(TreeKind::Pine), 3.0f, 1.0f},
        {TreeMesh(TreeKind::Palm), 3.5f, 1.6f},
        {StoneMesh(0), 0.7f, 0.8f, 0.2f},
        {StoneMesh(2), 0.7f, 0.8f, 0.2f},
        {FinishFlagMesh(), 2.5f, 0.8f},
    };
    for (const Case& c : cases) {
        const Bounds& b = c.mesh.GetBounds();
        // A stone with sunk 0.2 may reach down to -0.25, while every model's lowest point must
        // stay at or below 0.05 so that none floats.
        EXPECT_GE(b.Min().y, -c.sunk - 0.05f) << c.mesh.Name();
        EXPECT_LE(b.Min().y, 0.05f) << c.mesh.Name();
        EXPECT_LE(b.Max().y, c.maxHeight) << c.mesh.Name();
        // Width is measured from the origin along x, not as a total: x from -0.3 to 0.4 counts as
        // 0.4. Depth along z is not checked.
        EXPECT_LE(std::max(std::abs(b.Min().x), std::abs(b.Max().x)), c.maxHalfWidth) << c.mesh.Name();
        EXPECT_EQ(c.mesh.Colors().size(), static_cast<size_t>(c.mesh.VertexCount())) << c.mesh.Name();
    }
}

TEST(StandInModels, BridgeSpansItsLength) {
    const Mesh bridge = BridgeMesh(3.0f);
    // The bridge starts at the origin and runs along +z rather than being centred on it.
    EXPECT_NEAR(bridge.GetBounds().Min().z, 0.0f, 0.1f);
    EXPECT_NEAR(bridge.GetBounds().Max().z, 3.0f, 0.1f);
}

TEST(StandInModels, WaterTileIsAUnitPlaneFacingUp) {
    const Mesh water = WaterTileMesh();
    EXPECT_EQ(water.GetBounds(), Bounds::FromMinMax({-0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}));
    // A flat tile has no inside, so a point one unit below it stands in for the centre; triangles
    // facing down would give a negative dot product.
    expectOutwardFacing(water, {0.0f, -1.0f, 0.0f});
}

}  // namespace
}  // namespace platform::shapes
