/*
 * Checks single deformers against positions that can be worked out by hand from one to three
 * vertices. Each test adds a deformer through the fixture, sets its fields, and passes a small
 * working set to run, which calls PreModify and then Modify with bounds taken from that same set.
 * The engine is not stepped after the deformer is added, so whatever a deformer needs from the
 * manager, such as a target mesh or a frame time, is set by the test itself. Wave and noise
 * deformers keep state between passes, so for them the order of vertices and calls matters.
 */
#include "deform_fixture.h"

#include "game/deform/deformers.h"

namespace Ostrivale::Game::Deform::test {
namespace {

using Pointwise = ManagerFixture;

// Takes the base class, so the calls go through the virtual methods as they would for a mixed
// stack. PreModify runs on every call, so a test may change a setting and simply run again.
std::vector<Vector3> run(DeformerComponent& deformer, const MeshData& in, const TransformData& transform = {}) {
    return RunOnce(deformer, in, transform);
}

// The centre is subtracted from each vertex: (1, 1, 1) becomes (-0.5, 0.5, 0.5). Bounds round the
// two vertices alone would have their centre at (2, 1, 1) and give (-1, 0, 0) instead.
TEST_F(Pointwise, PivotToCenterCentresOnBoundsThatHoldTheOrigin) {
    auto& d = add<PivotToCenterDeformer>();
    // The bounds run from the origin to (3, 1, 1): centre (1.5, 0.5, 0.5).
    EXPECT_THAT(run(d, WorkingSet({{1, 1, 1}, {3, 1, 1}})), AllNear({{-0.5f, 0.5f, 0.5f}, {1.5f, 0.5f, 0.5f}}));
}

// The target mesh spans (2, 0, 0) to (4, 2, 4), so the pivot is (5, 0, 2), exactly where the one
// vertex lies, and the result is zero. Clamping the factor to 1 would put the pivot at x = 4 and
// leave x = 1.
TEST_F(Pointwise, PivotToBoundsUsesTheUndeformedMeshBoundsUnclamped) {
    ASSERT_TRUE(manager->SetTarget(giveMesh({{2, 0, 0}, {4, 2, 0}, {2, 2, 4}}), true));
    auto& d = add<PivotToBoundsDeformer>();
    d.x = 1.5f;   // lerp(2, 4, 1.5) = 5
    d.y = 0.0f;
    d.z = 0.5f;
    EXPECT_THAT(run(d, WorkingSet({{5, 0, 2}})), AllNear({{0, 0, 0}}));
}

TEST_F(Pointwise, ScaleAlongNormalPushesAlongTheNormal) {
    auto& d = add<ScaleAlongNormalDeformer>();
    d.amount = 2.0f;
    MeshData in = WorkingSet({{1, 1, 1}, {0, 0, 0}});
    in.normals = {{0, 1, 0}};   // the second normal is missing: no push
    EXPECT_THAT(run(d, in), AllNear({{1, 3, 1}, {0, 0, 0}}));
}

// Scaling gives (2, 0, 0), the quarter turn about y takes that to (0, 0, -2), and the move ends at
// (1, 0, -2). Moving before the turn would give (0, 0, -3).
TEST_F(Pointwise, TransformScalesTurnsThenMoves) {
    auto& d = add<TransformDeformer>();
    d.position = {1, 0, 0};
    d.rotation = {0, 90, 0};
    d.scale = {2, 2, 2};
    EXPECT_THAT(run(d, WorkingSet({{1, 0, 0}})), AllNear({{1, 0, -2}}));
}

// For the first vertex the sphere point is the offset centre (1, 1, 0) plus the direction (1, 0,
// 0), that is (2, 1, 0), and half way there is (2, 0.5, 0). Dividing the centre vertex's zero
// direction by its length would give NaN.
TEST_F(Pointwise, SpherifyBlendsTowardsTheSphere) {
    auto& d = add<SpherifyDeformer>();
    d.strength = 0.5f;
    d.offset = {0, 1, 0};
    // Bounds (0,0,0)..(2,0,0): centre (1,0,0), half diagonal 1. The centre vertex's
    // direction is zero, so its target is the offset centre.
    EXPECT_THAT(run(d, WorkingSet({{2, 0, 0}, {0, 0, 0}, {1, 0, 0}})),
                AllNear({{2, 0.5f, 0}, {0, 0.5f, 0}, {1, 0.5f, 0}}));
}

TEST_F(Pointwise, SpherifyWithoutStrengthChangesNothing) {
    auto& d = add<SpherifyDeformer>();
    MeshData in = WorkingSet({{1, 2, 3}, {-4, 0.5f, 2}});
    in.vertices[0] = {7, 7, 7};   // as an earlier deformer left it
    // Compared exactly, not within a tolerance. The first vertex differs from its base, so
    // returning base positions would fail too.
    EXPECT_EQ(run(d, in), in.vertices);
}

// The channel is the blend factor from base to current: red 0.25 takes 0 towards 4 and gives 1,
// and inverting makes it 0.75 and gives 3. The first colour's other channels are 1, so reading the
// wrong one would give 4.
TEST_F(Pointwise, ColorMaskBlendsBaseAndCurrentByTheChannel) {
    auto& d = add<ColorMaskDeformer>();
    MeshData in = WorkingSet({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    in.vertices = {{4, 0, 0}, {4, 0, 0}, {4, 0, 0}};
    in.colors = {Color{0.25f, 1, 1, 1}, Color{1, 1, 1, 1}};   // the third colour is missing: white
    EXPECT_THAT(run(d, in), AllNear({{1, 0, 0}, {4, 0, 0}, {4, 0, 0}}));
    d.invert = true;
    EXPECT_THAT(run(d, in), AllNear({{3, 0, 0}, {0, 0, 0}, {0, 0, 0}}));
}

TEST_F(Pointwise, ColorMaskOutOfRangeChannelReadsAlpha) {
    auto& d = add<ColorMaskDeformer>();
    d.channel = static_cast<ColorChannel>(7);
    MeshData in = WorkingSet({{0, 0, 0}});
    in.vertices = {{2, 0, 0}};
    // Only alpha is 0.5. Falling back to another channel would leave the vertex at 2 instead of 1.
    in.colors = {Color{1, 1, 1, 0.5f}};
    EXPECT_THAT(run(d, in), AllNear({{1, 0, 0}}));
}

// The vertex at y = 0 comes first on purpose. The wave goes from frequency 10 to 5 at the first
// time it solves, so starting at y = 0.1 would leave a phase of 1 - 0.5 = 0.5.
TEST_F(Pointwise, SinOffsetsAlongOneAxisBySineOfAnother) {
    auto& d = add<SinDeformer>();
    // The first Solve re-phases at t = 0 (phase 0); then d = 0.25 sin(5 t).
    EXPECT_THAT(run(d, WorkingSet({{0, 0, 0}, {0, 0.1f, 0}})), AllNear({{0, 0, 0}, {0.25f * std::sin(0.5f), 0.1f, 0}}));
}

// The phase is 10 * 0.2 - 5 * 0.2 = 1, so the first vertex gets sin(1 + 1). The second has t =
// (0.05 + 0.1) * 2 = 0.3 and keeps that phase: sin(1.5 + 1).
TEST_F(Pointwise, SinSamplesTheSnapshotWhenAsked) {
    auto& d = add<SinDeformer>();
    d.along = Axis::Z;
    d.by = Axis::X;
    d.usePosition = true;
    d.useScale = true;
    TransformData snapshot;
    snapshot.position = {0.1f, 0, 0};
    snapshot.localScale = {2, 1, 1};
    // t = (0 + 0.1) * 2 = 0.2 at the first vertex, which re-phases there to phase 1.
    EXPECT_THAT(run(d, WorkingSet({{0, 0, 0}, {0.05f, 0, 0}}), snapshot),
                AllNear({{0, 0, 0.25f * std::sin(2.0f)}, {0.05f, 0, 0.25f * std::sin(2.5f)}}));
}

// PreModify writes the replacement back into the public field. The offset is divided by the
// frequency, so 1 / 0.0001 gives 10000, where a zero would give infinity. Floats near 10000 are
// about 0.001 apart, hence the wider tolerance.
TEST_F(Pointwise, SinZeroFrequencyIsReplaced) {
    auto& d = add<SinDeformer>();
    d.sin.frequency = 0.0f;
    d.offset = 1.0f;
    d.PreModify();
    EXPECT_FLOAT_EQ(d.sin.frequency, 0.0001f);
    EXPECT_THAT(d.AxisOffset(), Near({10000.0f, 0, 0}, 0.01f));
}

TEST_F(Pointwise, NoiseMovesEachSpaceByItsRule) {
    auto& d = add<NoiseDeformer>();
    d.magnitude = {0.5f, 1.0f, 2.0f};
    d.globalMagnitude = 2.0f;
    d.offset = {0.3f, 0.1f, 0.7f};
    MeshData in = WorkingSet({{0.2f, 0.4f, 0.6f}, {1.5f, -0.5f, 2.5f}});
    in.normals = {{0, 1, 0}};
    in.tangents = {{1, 0, 0, 1}};
    const Vector3 m = d.magnitude * d.globalMagnitude;
    auto noiseAt = [&](const Vector3& v) {
        const Vector3 s = v + d.offset;
        return d.Generator().GetNoise(s.x, s.y, s.z);
    };
    struct Expectation {
        NoiseSpace space;
        std::function<Vector3(std::size_t, float)> rule;
    };
    // In Local space a noise value of 1 leaves the vertex in place and 0 moves it by -m, here (-1,
    // -2, -4). The second vertex has neither normal nor tangent, so the rules read them through
    // the same accessors that cover short arrays.
    const std::vector<Expectation> rules{
        {NoiseSpace::Spherical, [&](std::size_t i, float n) { return in.vertices[i] * (Vector3{1.0f} + n * m); }},
        {NoiseSpace::Local, [&](std::size_t i, float n) { return in.vertices[i] + n * m - m; }},
        {NoiseSpace::Normal, [&](std::size_t i, float n) { return in.vertices[i] + in.NormalAt(i) * (m * n); }},
        {NoiseSpace::Tangent, [&](std::size_t i, float n) { return in.vertices[i] + Vector3(in.TangentAt(i)) * (m * n); }},
    };
    for (const auto& rule : rules) {
        d.space = rule.space;
        // The run comes before noiseAt is called, because the expected values are read from the
        // deformer's own generator and need it set up by the pass.
        const std::vector<Vector3> out = run(d, in);
        for (std::size_t i = 0; i < in.Size(); ++i)
            EXPECT_THAT(out[i], Near(rule.rule(i, noiseAt(in.vertices[i])))) << int(rule.space) << " vertex " << i;
    }
}

TEST_F(Pointwise, NoiseAbsAndTheGeneratorSettings) {
    auto& d = add<NoiseDeformer>();
    d.space = NoiseSpace::Local;
    d.abs = true;
    d.noiseType = Noise::NoiseType::PerlinFractal;
    d.octaves = 4;
    d.frequency = 3.0f;
    const MeshData in = WorkingSet({{0.3f, 0.2f, 0.9f}});
    const std::vector<Vector3> out = run(d, in);
    EXPECT_EQ(d.Generator().Type(), Noise::NoiseType::PerlinFractal);
    EXPECT_EQ(d.Generator().FractalOctaves(), 4);
    EXPECT_EQ(d.Generator().Seed(), 1337);
    // The absolute value is taken before the Local shift, so with magnitude 1 the vertex moves by
    // |n| - 1.
    const float n = std::abs(d.Generator().GetNoise(0.3f, 0.2f, 0.9f));
    EXPECT_THAT(out[0], Near(in.vertices[0] + Vector3{n} - Vector3{1.0f}));
}

// Each pass adds speed * time / frequency = 1 * 0.5 / 2 = 0.25, so two passes reach 0.5. The frame
// time is set by hand because no frame runs here.
TEST_F(Pointwise, NoiseSpeedOffsetAdvancesWithTheManagersFrameTime) {
    auto& d = add<NoiseDeformer>();
    d.speed = {1, 0, 0};
    d.frequency = 2.0f;
    manager->SyncedDeltaTime = 0.5f;
    d.PreModify();
    d.PreModify();
    EXPECT_THAT(d.SpeedOffset(), Near({0.5f, 0, 0}));
}

}  // namespace
}  // namespace Ostrivale::Game::Deform::test
