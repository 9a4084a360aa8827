/*
 * Runs the axis-based deformers over a few hand-picked vertices and compares the outcome with
 * values worked out by hand. A typical test adds a component to the fixture's object, sets its
 * public fields and sends a working set through RunOnce; others call PreModify directly to see how
 * it limits settings and prepares the axis matrices. Depth means z in axis space. A parameterised
 * suite then gives a flat mesh to the deformers that divide by the depth range, and the last tests
 * cover vertices on the axis and an empty set.
 */
#include "deform_fixture.h"

#include "game/deform/deformers.h"

#include "platform/runtime/log.h"

#include <cmath>

namespace Ostrivale::Game::Deform::test {
namespace {

using Axial = ManagerFixture;

template <typename T>
std::vector<Vector3> run(T& deformer, std::vector<Vector3> vertices) {
    return RunOnce(deformer, WorkingSet(std::move(vertices)));
}

TEST_F(Axial, CurveLiftsByTheCurveOfTheDepth) {
    auto& d = add<CurveDeformer>();
    EXPECT_THAT(run(d, {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}}), AllNear({{0, 1, 0}, {0, 0.5f, 1}, {0, 1, 2}}));
}

// Depth grows by amount times height: 1 + 1.5 * 2 = 4, and a vertex at height 0 stays put.
TEST_F(Axial, SkewShiftsDepthByHeight) {
    auto& d = add<SkewDeformer>();
    d.amount = 1.5f;
    EXPECT_THAT(run(d, {{0, 2, 1}, {1, 0, 0}}), AllNear({{0, 2, 4}, {1, 0, 0}}));
}

TEST_F(Axial, ScaleAlongAxisScalesEachComponent) {
    auto& d = add<ScaleAlongAxisDeformer>();
    d.scale = {2, 3, 4};
    EXPECT_THAT(run(d, {{1, 2, 3}}), AllNear({{2, 6, 12}}));
}

TEST_F(Axial, TwistTurnsByDepth) {
    auto& d = add<TwistDeformer>();
    d.angle = 90.0f;
    // Depths 0 and 1 turn by 0 and 90 degrees; the offset set below adds 90 to both, giving 90 and
    // 180.
    EXPECT_THAT(run(d, {{1, 0, 0}, {1, 0, 1}}), AllNear({{1, 0, 0}, {0, 1, 1}}));
    d.offset = 90.0f;
    EXPECT_THAT(run(d, {{1, 0, 0}, {1, 0, 1}}), AllNear({{0, 1, 0}, {-1, 0, 1}}));
}

TEST_F(Axial, BendMeasuresTheSquaredLengthAgainstTheDepthRange) {
    // The first two vertices lie on the axis, where no turn moves them, so only the third shows
    // the bend: share 1 turns it by the full 90 degrees.
    auto& d = add<BendDeformer>();
    d.angle = 90.0f;
    // Depth range 0..2; squared lengths 0, 4 and 2 give shares 0, 2 and 1.
    EXPECT_THAT(run(d, {{0, 0, 0}, {0, 0, 2}, {1, 0, 1}}), AllNear({{0, 0, 0}, {0, 0, 2}, {0, 1, 1}}));
}

TEST_F(Axial, TaperScalesAcrossFromTopToBottom) {
    auto& d = add<TaperDeformer>();
    d.top = 1.0f;
    d.bottom = 3.0f;
    // The widths fit share * (top + (bottom - top) * share): half depth gives 0.5 * 2 = 1, and
    // full depth gives 1 * 3 = 3.
    EXPECT_THAT(run(d, {{1, 1, 0}, {1, 1, 1}, {1, 1, 2}}), AllNear({{0, 0, 0}, {1, 1, 1}, {3, 3, 2}}));
}

TEST_F(Axial, CylindrifyPullsTowardsTheWidestRadius) {
    auto& d = add<CylindrifyDeformer>();
    d.strength = 0.5f;
    // The widest radius is 2, so strength 0.5 takes radius 1 halfway, to 1.5. The vertex on the
    // axis has no direction to be pushed in and stays.
    EXPECT_THAT(run(d, {{2, 0, 0}, {0, 1, 5}, {0, 0, 3}}), AllNear({{2, 0, 0}, {0, 1.5f, 5}, {0, 0, 3}}));
}

TEST_F(Axial, SquashAndStretchKeepsTheVolume) {
    auto& d = add<SquashAndStretchDeformer>();
    d.amount = 1.0f;   // F = 1 + axis scale z 1 = 2; C = 16 * 0.75 / 2 = 6
    // Depth is multiplied by F, so 1 becomes 2 and 2 becomes 4. The width is 1 / F = 0.5 at both
    // ends and narrows to 0.125 in the middle.
    EXPECT_THAT(run(d, {{1, 0, 0}, {1, 0, 1}, {1, 0, 2}}), AllNear({{0.5f, 0, 0}, {0.125f, 0, 2}, {0.5f, 0, 4}}));
}

TEST_F(Axial, SquashFactorHasAFloor) {
    auto& d = add<SquashAndStretchDeformer>();
    d.amount = -5.0f;   // F raised to 0.01
    EXPECT_THAT(run(d, {{0, 0, 0}, {0, 0, 1}}), AllNear({{0, 0, 0}, {0, 0, 0.01f}}));
}

TEST_F(Axial, RippleRingsFadeWithDistance) {
    auto& d = add<RippleDeformer>();
    d.falloff = 0.5f;
    // The first Solve re-phases at t = 0 (phase 0); then s = 0.2 sin(d² / Q).
    EXPECT_THAT(run(d, {{0, 0, 0}, {1, 0, 0}}), AllNear({{0, 0, 0}, {1, 0, 0.2f * std::sin(1.0f) * 0.5f}}));
}

TEST_F(Axial, RippleRaisesATinyFrequencyBeforeDividing) {
    auto& d = add<RippleDeformer>();
    d.sin.frequency = 0.0f;
    d.offset = 1.0f;
    d.PreModify();
    EXPECT_FLOAT_EQ(d.sin.frequency, 0.001f);
    EXPECT_FLOAT_EQ(d.FinalOffset(), 1000.0f);
    // A small negative frequency is pushed away from zero on its own side, so the sign survives
    // the limit.
    d.sin.frequency = -0.0f - 0.0005f;
    d.PreModify();
    EXPECT_FLOAT_EQ(d.sin.frequency, -0.001f);
}

TEST_F(Axial, WaveRollsATrochoid) {
    auto& d = add<WaveDeformer>();
    d.waveLength = 6.2831855f;   // k = 1, a = steepness
    // A quarter of the wave: at x = 0 the cosine moves the vertex 0.25 along x, and here the sine
    // lifts it by 0.25.
    const float half = 1.5707964f;
    EXPECT_THAT(run(d, {{0, 0, 0}, {half, 0, 2}}), AllNear({{0.25f, 0, 0}, {half + 0.25f * std::cos(half), 0.25f, 2}}));
}

TEST_F(Axial, WaveLengthHasAFloor) {
    auto& d = add<WaveDeformer>();
    d.waveLength = 0.0f;
    d.PreModify();
    EXPECT_FLOAT_EQ(d.waveLength, 0.001f);
}

TEST_F(Axial, MissingAxisIsMadeAsAChildWithItsTurn) {
    auto& twist = object->AddComponent<TwistDeformer>();
    twist.angle = 0.0f;
    twist.PreModify();
    ASSERT_TRUE(twist.axis);
    EXPECT_EQ(twist.axis->Name(), "TwistAxis");
    EXPECT_EQ(twist.axis->Parent(), object);
    // The axis is turned -90 degrees about x: axis-space z is the object's up.
    const Vector3 p = Vector3(twist.AxisSpace() * Vector4(0, 1, 0, 1));
    EXPECT_THAT(p, Near({0, 0, 1}));
    EXPECT_THAT(Vector3(twist.InverseAxisSpace() * Vector4(p, 1)), Near({0, 1, 0}));
}

TEST_F(Axial, AxisSpaceFollowsTheObjectTurn) {
    auto& skew = add<SkewDeformer>();
    object->GetTransform().SetRotation(platform::math::FromEuler({0, 90, 0}));
    // Set after the object has turned, so the two differ by the full 90 degrees; if they turned
    // together, axis space would show no change.
    skew.axis->GetTransform().SetRotation(Quaternion{1, 0, 0, 0});
    skew.PreModify();
    // Local +x of an object turned by yaw 90 points along world -z.
    EXPECT_THAT(Vector3(skew.AxisSpace() * Vector4(1, 0, 0, 1)), Near({0, 0, -1}));
}

// Formulas that divide by the depth range leave a flat mesh alone.
struct FlatCase {
    const char* name;
    // A factory rather than a ready component, because the parameters are made before any fixture,
    // and so any object to add to, exists.
    std::function<DeformerComponent&(ManagerFixture&)> make;
};

class FlatAlongTheAxis : public ManagerFixture, public ::testing::WithParamInterface<FlatCase> {};

TEST_P(FlatAlongTheAxis, LeavesTheMeshUnchanged) {
    DeformerComponent& d = GetParam().make(*this);
    // Every z is 1, so the depth range is 0 and an unguarded share would be 0 / 0. The comparison
    // is exact, which also rules out rounding.
    const std::vector<Vector3> flat{{0, 0, 1}, {2, 3, 1}, {-1, 4, 1}};
    EXPECT_EQ(RunOnce(d, WorkingSet(flat)), flat);
}

template <typename T>
FlatCase flatCase(const char* name, std::function<void(T&)> tune) {
    // The tuning function is captured by value because the factory runs long after this call has
    // returned.
    return {name, [tune](ManagerFixture& f) -> DeformerComponent& {
                T& d = f.add<T>();
                tune(d);
                return d;
            }};
}

INSTANTIATE_TEST_SUITE_P(
    Deformers, FlatAlongTheAxis,
    ::testing::Values(flatCase<CurveDeformer>("Curve", [](auto&) {}),
                      flatCase<TwistDeformer>("Twist", [](auto& d) { d.angle = 45.0f; }),
                      flatCase<BendDeformer>("Bend", [](auto& d) { d.angle = 45.0f; }),
                      flatCase<TaperDeformer>("Taper", [](auto& d) { d.top = 2.0f; }),
                      flatCase<SquashAndStretchDeformer>("Squash", [](auto& d) { d.amount = 1.0f; })),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Axial, RippleWithEveryVertexOnTheAxisLeavesTheMeshUnchanged) {
    auto& d = add<RippleDeformer>();
    // Every distance from the axis is 0, so there is no greatest distance to measure the falloff
    // against.
    const std::vector<Vector3> onAxis{{0, 0, 0}, {0, 0, 1}, {0, 0, -3}};
    EXPECT_EQ(run(d, onAxis), onAxis);
}

TEST_F(Axial, EmptyWorkingSetStaysEmpty) {
    // With no vertices there is no depth range to find, and the pass must still go through.
    auto& d = add<TaperDeformer>();
    EXPECT_TRUE(run(d, {}).empty());
}

}  // namespace
}  // namespace Ostrivale::Game::Deform::test
