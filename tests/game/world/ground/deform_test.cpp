#include "game/ground/ground_deformable2.h"
#include "platform/runtime/engine.h"

#include <gtest/gtest.h>

using namespace Ostrivale::Game;
using platform::Vector3;

namespace {

struct DeformFixture : ::testing::Test {
    platform::Engine engine;
    GroundDeformable2* deformer = nullptr;
    std::shared_ptr<platform::Mesh> mesh = std::make_shared<platform::Mesh>();

    void SetUp() override {
        engine.RegisterScene("s", [](platform::Scene&) {});
        engine.StartWithScene("s");
        // A column of vertices straight below and beside the dig point, and one far away.
        mesh->SetVertices(std::vector<Vector3>{
            {0, 0, 0}, {0, -0.5f, 0}, {0, 2.5f, 0}, {0.5f, 0, 0}, {0.2f, 0, 0}, {3, 0, 0}, {0, -0.95f, 0}});
        platform::SceneObject& o = engine.ActiveScene()->CreateObject("cell");
        o.AddComponent<platform::MeshFilter>().SetSharedMesh(mesh);
        deformer = &o.AddComponent<GroundDeformable2>();
        deformer->SetNoise([](float, float) { return 0.5f; });
        deformer->Initialize();
        deformer->ppRadius = 0.5f;
        deformer->ppIntensity = 1.0f;
        deformer->ppFalloff = 1.0f;
    }
    const std::vector<Vector3>& v() const { return deformer->WorkingVertices(); }
};

}  // namespace

TEST_F(DeformFixture, InitializeTakesADynamicCopyOfTheMesh) {
    auto* filter = deformer->Object().GetComponent<platform::MeshFilter>();
    EXPECT_NE(filter->SharedMesh(), mesh);
    EXPECT_TRUE(filter->SharedMesh()->IsDynamic());
    EXPECT_EQ(v().size(), 7u);
}

TEST_F(DeformFixture, DigLowersTheBandNearThePointAndStopsAtTheFloor) {
    // Constant curve 1: k = r - d. Noise 0.5 * 3.8 clamps the lerp to 0.5: f = 1.6.
    const auto curve = platform::AnimationCurve::Constant(0.0f, 1.0f, 1.0f);
    deformer->DeformForDig({0, 0, 0}, curve, -1.0f);
    EXPECT_FLOAT_EQ(v()[0].y, -0.5f * 1.6f);                 // on the axis: k = 0.5
    EXPECT_FLOAT_EQ(v()[1].y, -1.0f);                        // pushed below the floor: clamped to it
    EXPECT_FLOAT_EQ(v()[2].y, 2.5f);                         // more than 2 above the point: outside the band
    EXPECT_FLOAT_EQ(v()[3].y, 0.0f);                         // exactly at the radius: k = 0
    EXPECT_FLOAT_EQ(v()[4].y, -(0.5f - 0.2f) * 1.6f);        // inside the radius
    EXPECT_FLOAT_EQ(v()[5].y, 0.0f);                         // far away
    EXPECT_FLOAT_EQ(v()[6].y, -0.95f);                       // below the band (the radius under the point)
    EXPECT_EQ(deformer->Object().GetComponent<platform::MeshFilter>()->SharedMesh()->Vertices(), v());
}

TEST_F(DeformFixture, NoiseOfZeroGivesTheWeakestDig) {
    deformer->SetNoise([](float, float) { return 0.0f; });
    deformer->DeformForDig({0, 0, 0}, platform::AnimationCurve::Constant(0.0f, 1.0f, 1.0f), -1.0f);
    EXPECT_FLOAT_EQ(v()[0].y, -0.5f * 0.4f);
}

TEST_F(DeformFixture, ReliefWithEqualBoundsLiftsEveryVertexByThatAmount) {
    const auto before = v();
    deformer->ApplyRelief(0.25f, 0.25f, 2.0f);
    for (size_t i = 0; i < v().size(); ++i) EXPECT_FLOAT_EQ(v()[i].y, before[i].y + 0.25f);
}

TEST_F(DeformFixture, PerlinNoise3DIsTheMeanOfTheSixOrderedPairs) {
    deformer->SetNoise([](float a, float b) { return a * 0.1f + b * 0.01f; });
    const float x = 1, y = 2, z = 3;
    const float expected = ((x * 0.1f + y * 0.01f) + (x * 0.1f + z * 0.01f) + (y * 0.1f + z * 0.01f) + (y * 0.1f + x * 0.01f) +
                            (z * 0.1f + x * 0.01f) + (z * 0.1f + y * 0.01f)) / 6.0f;
    EXPECT_FLOAT_EQ(deformer->PerlinNoise3D(x, y, z), expected);
}

TEST(GroundDeformable2Guard, CallsBeforeInitializeAreLoggedNoOps) {
    platform::LogCapture log;
    platform::Engine engine;
    engine.RegisterScene("s", [](platform::Scene&) {});
    engine.StartWithScene("s");
    auto& d = engine.ActiveScene()->CreateObject("cell").AddComponent<GroundDeformable2>();
    d.DeformForDig({0, 0, 0}, platform::AnimationCurve::Constant(0, 1, 1), -1);
    d.ApplyRelief(0, 1, 1);
    EXPECT_EQ(log.Errors().size(), 2u);
}
