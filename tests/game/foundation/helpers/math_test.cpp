/*
 * Checks interpolation, circle points and cubic Bezier curves and paths against values that can be
 * worked out by hand. The single-curve tests use one symmetric arch. The path tests build control
 * vertices from knots, check the handles, and then query points, tangents, lengths and closest
 * parameters on the result. Degenerate input such as too few knots, repeated knots, NaN or
 * infinity must still give defined answers.
 */
#include "wexmoorly/math/cubic_bezier_path.h"
#include "wexmoorly/math/geometry2d.h"
#include "wexmoorly/math/mathd.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using platform::Vector2;
using platform::Vector3;
using Wexmoorly::Math::CubicBezierCurve;
using Wexmoorly::Math::CubicBezierPath;

void expectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Mathd, ClampsAndInterpolates) {
    using Wexmoorly::Math::Mathd;
    // The factor is held to 0..1 first; unclamped, 1.5 would give 25.
    EXPECT_EQ(Mathd::Lerp(10, 20, 1.5), 20);
    EXPECT_EQ(Mathd::Lerp(10, 20, -1), 10);
    EXPECT_EQ(Mathd::Lerp(10, 20, 0.25), 12.5);
    EXPECT_EQ(Mathd::Clamp01(2), 1);
    EXPECT_EQ(Mathd::Clamp01(-2), 0);
    EXPECT_EQ(Mathd::Clamp(5, 1, 3), 3);
    EXPECT_EQ(Mathd::Clamp(0, 1, 3), 1);
    EXPECT_EQ(Mathd::Clamp(2, 1, 3), 2);
}

TEST(Geometry2D, CirclePoints) {
    using Wexmoorly::Math::Geometry2D;
    // Angles are in degrees, counted from the x axis towards y: 90 degrees gives (1 + 0, 2 + 3) =
    // (1, 5).
    const auto p = Geometry2D::GetCirclePoint(90, Vector2{1, 2}, 3);
    EXPECT_NEAR(p.x, 1, 1e-5f);
    EXPECT_NEAR(p.y, 5, 1e-5f);
    // Four points lie 90 degrees apart starting at angle 0, so index 2 is at 180 and index 3 at
    // 270 degrees.
    const auto points = Geometry2D::GetCirclePoints(Vector2{0, 0}, 2, 4);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_NEAR(points[0].x, 2, 1e-5f);
    EXPECT_NEAR(points[2].x, -2, 1e-5f);
    EXPECT_NEAR(points[3].y, -2, 1e-5f);
    EXPECT_TRUE(Geometry2D::GetCirclePoints(Vector2{0, 0}, 2, 0).empty());
    EXPECT_TRUE(Geometry2D::GetCirclePoints(Vector2{0, 0}, 2, -3).empty());
}

const CubicBezierCurve::ControlVerts kArch = {Vector3{0, 0, 0}, Vector3{1, 2, 0}, Vector3{3, 2, 0}, Vector3{4, 0, 0}};

TEST(CubicBezierCurve, PointsAndTangents) {
    const CubicBezierCurve curve(kArch);
    EXPECT_EQ(curve.GetPoint(0), kArch[0]);
    EXPECT_EQ(curve.GetPoint(1), kArch[3]);
    // At 0.5 the four vertices weigh 1/8, 3/8, 3/8 and 1/8, so x = (0 + 3 + 9 + 4) / 8 = 2 and y =
    // (6 + 6) / 8 = 1.5.
    expectNear(curve.GetPoint(0.5f), {2, 1.5f, 0});
    expectNear(curve.GetPoint(2), {2, -12, 0});  // extrapolated, not clamped
    // The tangent is a third of the mathematical derivative, which is 4.5 here. That is why the
    // end tangents equal the plain differences of neighbouring vertices.
    expectNear(curve.GetTangent(0.5f), {1.5f, 0, 0});
    expectNear(curve.GetTangent(0), kArch[1] - kArch[0]);
    expectNear(curve.GetTangent(1), kArch[3] - kArch[2]);
}

TEST(CubicBezierCurve, ClosestParamBisects) {
    const CubicBezierCurve curve(kArch);
    // The arch is symmetric about x = 2, so both halves are equally near at first. Whichever half
    // is taken, the later steps close in on their shared end, 0.5.
    EXPECT_NEAR(curve.GetClosestParam(Vector3{2, 5, 0}, 1e-4f), 0.5f, 1e-3f);
    // The search stays within 0..1, although GetPoint itself extrapolates.
    EXPECT_NEAR(curve.GetClosestParam(Vector3{-3, 0, 0}, 1e-4f), 0.0f, 1e-3f);
    EXPECT_NEAR(curve.GetClosestParam(Vector3{9, -1, 0}, 1e-4f), 1.0f, 1e-3f);
    // One bisection step: [0, 1] to [0.5, 1] (the far quarter is nearer), then mid 0.75.
    EXPECT_EQ(curve.GetClosestParamRec(Vector3{9, -1, 0}, 0, 1, 0.6f), 0.75f);
}

TEST(CubicBezierCurve, ClosestParamEndsForThresholdsFloatsCannotReach) {
    const CubicBezierCurve curve(kArch);
    // No interval width is below zero, a negative number or NaN, and near 0.5 distinct floats are
    // far more than 1e-30 apart. The search therefore cannot rely on the threshold alone to end.
    for (float threshold : {0.0f, -1.0f, 1e-30f, std::numeric_limits<float>::quiet_NaN()}) {
        const float t = curve.GetClosestParam(Vector3{2, 5, 0}, threshold);
        EXPECT_NEAR(t, 0.5f, 1e-3f) << threshold;
    }
}

const std::vector<Vector3> kCorner = {Vector3{0, 0, 0}, Vector3{4, 0, 0}, Vector3{4, 0, 4}};

TEST(CubicBezierPath, OpenPathThroughKnots) {
    const CubicBezierPath path(kCorner, CubicBezierPath::Type::Open);
    ASSERT_TRUE(path.IsValid());
    EXPECT_FALSE(path.IsClosed());
    EXPECT_EQ(path.GetNumCurveSegments(), 2);
    // Each segment adds three vertices after the first, 3 * 2 + 1 = 7. Indices 0, 3 and 6 are the
    // knots and the rest are handles.
    EXPECT_EQ(path.GetNumControlVerts(), 7);
    EXPECT_EQ(path.GetMaxParam(), 2.0f);
    const auto cv = path.GetControlVerts();
    const float h = std::sqrt(0.5f);
    expectNear(cv[1], {1, 0, 0});
    // The tangent at the corner points halfway between the two legs, along (h, 0, h). The handles
    // lie one unit to either side, a quarter of the 4-unit leg.
    expectNear(cv[2], {4 - h, 0, -h});
    expectNear(cv[4], {4 + h, 0, h});
    expectNear(cv[5], {4, 0, 3});
    expectNear(path.GetPoint(0), kCorner[0]);
    expectNear(path.GetPoint(1), kCorner[1]);
    expectNear(path.GetPoint(2), kCorner[2]);
    expectNear(path.GetPoint(-1), kCorner[0]);  // clamped
    expectNear(path.GetPoint(7), kCorner[2]);
    // NaN fails every comparison, so an ordinary clamp could let it through; it has to end up at
    // the start.
    expectNear(path.GetPoint(std::numeric_limits<float>::quiet_NaN()), kCorner[0]);
    // The normalised parameter is scaled by the segment count: 0.5 * 2 = 1, the middle knot.
    expectNear(path.GetPointNorm(0.5f), kCorner[1]);
    expectNear(path.GetTangent(0), cv[1] - cv[0]);
    expectNear(path.GetTangentNorm(1), cv[6] - cv[5]);
    // The length equals the two straight legs, 4 + 4, rather than the arc length. The rates below
    // follow from it: 2 / 8 and 1 / 8.
    EXPECT_FLOAT_EQ(path.ComputeApproxLength(), 8);
    EXPECT_FLOAT_EQ(path.ComputeApproxParamPerUnitLength(), 0.25f);
    EXPECT_FLOAT_EQ(path.ComputeApproxNormParamPerUnitLength(), 0.125f);
    EXPECT_NEAR(path.ComputeClosestParam(Vector3{5, 0, -1}, 1e-4f), 1.0f, 1e-2f);
    EXPECT_NEAR(path.ComputeClosestNormParam(Vector3{5, 0, -1}, 1e-4f), 0.5f, 1e-2f);
}

TEST(CubicBezierPath, ClosedPathWrapsItsParameter) {
    const std::vector<Vector3> square = {Vector3{0, 0, 0}, Vector3{1, 0, 0}, Vector3{1, 0, 1}, Vector3{0, 0, 1}};
    const CubicBezierPath path(square, CubicBezierPath::Type::Closed);
    ASSERT_TRUE(path.IsClosed());
    EXPECT_EQ(path.GetNumCurveSegments(), 4);
    // Four segments need 3 * 4 + 1 vertices, the last repeating the first knot.
    EXPECT_EQ(path.GetNumControlVerts(), 13);
    const auto cv = path.GetControlVerts();
    expectNear(cv[12], square[0]);
    // Knot 0's handles sit on both sides of it, so the loop closes smoothly.
    expectNear(cv[1] - cv[0], cv[12] - cv[11]);
    expectNear(path.GetPoint(4), square[0]);
    expectNear(path.GetPoint(-1), square[3]);
    expectNear(path.GetPoint(5), square[1]);
    // Negative parameters wrap forward by whole turns of 4: -7 + 8 = 1.
    expectNear(path.GetPoint(-7), square[1]);
    // Far-out parameters still come back at once and land on the path.
    const Vector3 far = path.GetPoint(1e30f);
    // Taking away 4 at a time would never change a float as large as 1e30, so wrapping cannot be
    // done by a loop.
    EXPECT_TRUE(std::isfinite(far.x) && std::isfinite(far.z));
    // Infinity has no remainder to wrap to, so the start of the path is used.
    expectNear(path.GetPoint(std::numeric_limits<float>::infinity()), square[0]);
}

TEST(CubicBezierPath, FewerThanTwoKnotsGiveAnInvalidPath) {
    for (std::size_t count : {0u, 1u}) {
        for (auto type : {CubicBezierPath::Type::Open, CubicBezierPath::Type::Closed}) {
            const CubicBezierPath path(std::span<const Vector3>(kCorner).first(count), type);
            EXPECT_FALSE(path.IsValid());
            EXPECT_EQ(path.GetNumControlVerts(), 0);
            // With no vertices to read, queries answer with zeros instead of indexing into an
            // empty list.
            expectNear(path.GetPoint(0.5f), {0, 0, 0});
            expectNear(path.GetTangent(0.5f), {0, 0, 0});
            expectNear(path.GetPointNorm(1), {0, 0, 0});
            EXPECT_EQ(path.ComputeApproxLength(), 0);
            EXPECT_EQ(path.ComputeClosestParam(Vector3{1, 1, 1}, 1e-3f), 0);
            EXPECT_EQ(path.ComputeClosestNormParam(Vector3{1, 1, 1}, 1e-3f), 0);
        }
    }
}

TEST(CubicBezierPath, ReadyControlVertsAndClear) {
    CubicBezierPath path(kCorner, CubicBezierPath::Type::Open);
    const std::vector<Vector3> cvs(kArch.begin(), kArch.end());
    path.SetControlVerts(cvs, CubicBezierPath::Type::Open);
    EXPECT_EQ(path.GetNumCurveSegments(), 1);
    expectNear(path.GetPoint(0.5f), {2, 1.5f, 0});
    // Three vertices do not fit the 3n + 1 pattern, so the path becomes invalid rather than
    // keeping the previous curve.
    path.SetControlVerts(std::span<const Vector3>(cvs).first(3), CubicBezierPath::Type::Open);
    EXPECT_FALSE(path.IsValid());
    path.Clear();
    EXPECT_EQ(path.GetNumControlVerts(), 0);
    EXPECT_EQ(path.GetPathType(), CubicBezierPath::Type::Open);
}

TEST(CubicBezierPath, UnknownTypeLeavesThePathEmpty) {
    // The value 7 matches neither Open nor Closed, so no vertices are built even though the knots
    // are fine.
    const CubicBezierPath path(kCorner, static_cast<CubicBezierPath::Type>(7));
    EXPECT_FALSE(path.IsValid());
}

TEST(CubicBezierPath, RepeatedKnotGetsHandlesOnItself) {
    const std::vector<Vector3> knots = {Vector3{0, 0, 0}, Vector3{2, 0, 0}, Vector3{2, 0, 0}, Vector3{4, 0, 0}};
    const CubicBezierPath path(knots, CubicBezierPath::Type::Open);
    const auto cv = path.GetControlVerts();
    // Knots 1 and 2 coincide, so there is no direction between them to normalise. Both handles of
    // knot 1 collapse onto it.
    expectNear(cv[2], knots[1]);
    expectNear(cv[4], knots[1]);
    // A knot whose neighbours lie in the same direction gets a zero tangent, not NaN.
    const std::vector<Vector3> back = {Vector3{0, 0, 0}, Vector3{2, 0, 0}, Vector3{0, 0, 0}};
    const CubicBezierPath folded(back, CubicBezierPath::Type::Open);
    expectNear(folded.GetControlVerts()[2], back[1]);
}

}  // namespace
