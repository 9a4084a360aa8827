/*
 * Checks how digging and relief move the vertices of a cell's mesh. The first tests use seven
 * vertices inside, on and outside the reach of a dig, with a constant noise, so that the heights
 * can be worked out by hand. The last test repeats each dig with a plain reference sum and
 * compares the two vertex arrays byte by byte. In both, the mesh is set before Initialize, which
 * copies it, and Initialize runs before the first dig, because earlier calls only end in a logged
 * error.
 */
#include "game/ground/ground_deformable2.h"
#include "platform/mesh/perlin_noise.h"
#include "platform/runtime/engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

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
        // A constant noise makes the push the same everywhere, so differences between vertices
        // come from their place alone.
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
    // In full: 0.5 * 3.8 = 1.9 is clamped to 1, the lerp from -0.5 to 0.5 then gives 0.5, and f =
    // 1 + 1.2 * 0.5 = 1.6.
    deformer->DeformForDig({0, 0, 0}, curve, -1.0f);
    EXPECT_FLOAT_EQ(v()[0].y, -0.5f * 1.6f);                 // on the axis: k = 0.5
    // Unclamped it would reach -0.5 - 0.5 * 1.6 = -1.3.
    EXPECT_FLOAT_EQ(v()[1].y, -1.0f);                        // pushed below the floor: clamped to it
    EXPECT_FLOAT_EQ(v()[2].y, 2.5f);                         // more than 2 above the point: outside the band
    EXPECT_FLOAT_EQ(v()[3].y, 0.0f);                         // exactly at the radius: k = 0
    EXPECT_FLOAT_EQ(v()[4].y, -(0.5f - 0.2f) * 1.6f);        // inside the radius
    EXPECT_FLOAT_EQ(v()[5].y, 0.0f);                         // far away
    // The band starts at 0 - 0.5 = -0.5, so this vertex is skipped although it lies on the axis
    // and above the floor.
    EXPECT_FLOAT_EQ(v()[6].y, -0.95f);                       // below the band (the radius under the point)
    // The working vertices must also be written back to the mesh in the filter, which is the one
    // shown.
    EXPECT_EQ(deformer->Object().GetComponent<platform::MeshFilter>()->SharedMesh()->Vertices(), v());
}

TEST_F(DeformFixture, NoiseOfZeroGivesTheWeakestDig) {
    deformer->SetNoise([](float, float) { return 0.0f; });
    deformer->DeformForDig({0, 0, 0}, platform::AnimationCurve::Constant(0.0f, 1.0f, 1.0f), -1.0f);
    // Noise 0 puts the lerp at -0.5, so f = 1 - 1.2 * 0.5 = 0.4 and the vertex sinks by 0.2
    // instead of 0.8.
    EXPECT_FLOAT_EQ(v()[0].y, -0.5f * 0.4f);
}

TEST_F(DeformFixture, ReliefWithEqualBoundsLiftsEveryVertexByThatAmount) {
    // Has to be a copy: v() returns a reference to the vertices that ApplyRelief changes.
    const auto before = v();
    // With equal bounds the noise has nothing to choose between, so its value and the scale drop
    // out.
    deformer->ApplyRelief(0.25f, 0.25f, 2.0f);
    for (size_t i = 0; i < v().size(); ++i) EXPECT_FLOAT_EQ(v()[i].y, before[i].y + 0.25f);
}

TEST_F(DeformFixture, PerlinNoise3DIsTheMeanOfTheSixOrderedPairs) {
    // The two arguments weigh differently, so a missing or swapped pair changes the mean. Here
    // each coordinate comes first twice and second twice: (12 * 0.1 + 12 * 0.01) / 6 = 0.22.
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
    // One error for each of the two calls; neither has working vertices to move.
    EXPECT_EQ(log.Errors().size(), 2u);
}

namespace {

// The dig as a plain sum over every vertex in the band, roughness included everywhere: what
// DeformForDig must give to the bit however it saves work.
std::vector<Vector3> fullDig(std::vector<Vector3> vs, const platform::Transform& cell, const GroundDeformable2& d,
                             const Vector3& worldPoint, const platform::AnimationCurve& curve, float floorY,
                             const std::function<float(float, float)>& noise) {
    const float r = d.ppRadius;
    const platform::Matrix4 toWorld = cell.LocalToWorld();
    const Vector3 p = cell.InverseTransformPoint(worldPoint);
    // The floor is a world height, and taking off the cell's height makes it local: -0.75 - 0.25 =
    // -1.0 in the test below. This holds for a cell that is neither rotated nor scaled.
    const float low = floorY - cell.Position().y, top = p.y + 2.0f, bottom = p.y - r, band = top - bottom;
    for (Vector3& v : vs) {
        const float dx = v.x - p.x, dz = v.z - p.z;
        const float dist = std::sqrt(dx * dx + dz * dz);
        // Written as negated comparisons so that a vertex with a NaN coordinate fails them and is
        // left alone.
        if (!(low <= v.y) || !(v.y <= top) || !(bottom <= v.y) || !(dist <= r)) continue;
        const float t = std::clamp((v.y - bottom) / band, 0.0f, 1.0f);
        // The curve scales the radius by height in the band, t running from 0 at the bottom to 1
        // at the top. Where it gives 0.35, a radius of 0.65 shrinks to 0.2275 and vertices further
        // out get k = 0.
        const float k = std::max(0.0f, r * curve.Evaluate(t) - dist);
        const Vector3 w = Vector3(toWorld * platform::Vector4(v, 1.0f));
        // The order of the six terms matters: float addition is not associative, and another order
        // could change the last bit.
        const float n = (noise(w.x, w.y) + noise(w.x, w.z) + noise(w.y, w.z) + noise(w.y, w.x) + noise(w.z, w.x) +
                         noise(w.z, w.y)) / 6.0f * 3.8f;
        // A NaN noise ends as f = 0, because std::max keeps its first argument when 0.0f < NaN is
        // false. That gives the case with undefined noise a definite result.
        const float f = std::max(0.0f, 1.0f + 1.2f * (-0.5f + (0.5f - -0.5f) * std::clamp(n, 0.0f, 1.0f)));
        Vector3 a{0.0f};
        if (d.ppAxis == GroundDeformable2::exp_AxisType::Y_Only) a = {0.0f, 1.0f, 0.0f};
        // Neither this axis nor the cross product is normalised, so its length adds to the push.
        if (d.ppAxis == GroundDeformable2::exp_AxisType::TowardsObjectsPivot) a = w - cell.Position();
        if (d.ppAxis == GroundDeformable2::exp_AxisType::CrossProduct) a = glm::cross(v, p);
        // Subtracted even when the push is zero, because its sign can show: -0.0 minus +0.0 stays
        // -0.0, but -0.0 minus -0.0 becomes +0.0. A shortcut that skips such vertices has to
        // respect this.
        v = v - a * d.ppIntensity * (d.ppFalloff * k * f);
        v.y = std::max(v.y, low);
    }
    return vs;
}

}  // namespace

// Signed zeros and all: the vertices after each of three digs equal the full sum bit for bit,
// whether the push is real, zero through the intensity or fall-off, or zero through a curve
// that narrows the bowl.
TEST(GroundDeformable2Bits, EveryDigEqualsTheFullSumToTheBit) {
    using Axis = GroundDeformable2::exp_AxisType;
    struct Case {
        const char* name;
        float intensity, falloff;
        Axis axis;
        platform::AnimationCurve curve;
        float noiseValue;   // < 0: the real noise
    };
    const auto narrow = platform::AnimationCurve({{0.0f, 0.35f, 0.0f, 3.0f}, {0.2f, 1.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    const auto zero = platform::AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
    const Case cases[] = {
        {"shovel", 6.5f, 0.15f, Axis::Y_Only, narrow, -1.0f},
        {"zero intensity", 0.0f, 0.15f, Axis::Y_Only, narrow, -1.0f},
        {"negative zero intensity", -0.0f, 0.15f, Axis::CrossProduct, narrow, -1.0f},
        {"zero fall-off", 6.5f, 0.0f, Axis::TowardsObjectsPivot, narrow, -1.0f},
        {"negative fall-off", 6.5f, -0.2f, Axis::CrossProduct, zero, -1.0f},
        {"curve of zero", 2.0f, 1.0f, Axis::Y_Only, zero, -1.0f},
        {"zero intensity, undefined noise", 0.0f, 1.0f, Axis::TowardsObjectsPivot, narrow, std::nanf("")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Engine engine;
        engine.RegisterScene("s", [](platform::Scene&) {});
        engine.StartWithScene("s");
        auto mesh = std::make_shared<platform::Mesh>();
        std::vector<Vector3> grid;
        // A 17 by 17 grid over one unit. Where x + z is divisible by 3 the height starts as -0.0,
        // so a lost or changed sign of zero can be seen.
        for (int z = 0; z <= 16; ++z)
            for (int x = 0; x <= 16; ++x) grid.emplace_back(-0.5f + x / 16.0f, (x + z) % 3 == 0 ? -0.0f : 0.0f, -0.5f + z / 16.0f);
        mesh->SetVertices(grid);
        platform::SceneObject& o = engine.ActiveScene()->CreateObject("cell");
        // Away from the origin, so that mixing up local and world coordinates changes the result.
        o.GetTransform().SetPosition({3.0f, 0.25f, -5.0f});
        o.AddComponent<platform::MeshFilter>().SetSharedMesh(mesh);
        auto& d = o.AddComponent<GroundDeformable2>();
        std::function<float(float, float)> noise = platform::PerlinNoise;
        // The negated test also lets NaN through as a constant noise; c.noiseValue >= 0.0f would
        // send it to the real noise.
        if (!(c.noiseValue < 0.0f)) noise = [v = c.noiseValue](float, float) { return v; };
        d.SetNoise(noise);
        d.Initialize();
        d.ppRadius = 0.65f;
        d.ppIntensity = c.intensity;
        d.ppFalloff = c.falloff;
        d.ppAxis = c.axis;
        // The reference goes on from its own results, so the second and third dig start from
        // ground that is already deformed, and a deviation is not wiped out between digs.
        std::vector<Vector3> expected = d.WorkingVertices();
        for (const Vector3 at : {Vector3{3.1f, 0.25f, -4.9f}, Vector3{3.0f, 0.1f, -5.0f}, Vector3{2.8f, 0.3f, -5.2f}}) {
            expected = fullDig(expected, o.GetTransform(), d, at, c.curve, -0.75f, noise);
            d.DeformForDig(at, c.curve, -0.75f);
            ASSERT_EQ(d.WorkingVertices().size(), expected.size());
            // Bytes are compared because == takes -0.0 and 0.0 as equal. The size check before it
            // keeps memcmp within both arrays.
            EXPECT_EQ(std::memcmp(d.WorkingVertices().data(), expected.data(), expected.size() * sizeof(Vector3)), 0);
        }
    }
}
