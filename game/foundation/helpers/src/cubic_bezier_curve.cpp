/*
 * Evaluates one cubic segment from its Bernstein weights, takes its tangent by repeated
 * interpolation, and searches for the parameter nearest a position. The search calls GetPoint
 * twice per halving and compares squared distances, which order points as true distances do
 * without a square root.
 */
#include "wexmoorly/math/cubic_bezier_curve.h"

namespace Wexmoorly::Math {

using platform::Vector3;

namespace {

Vector3 lerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }

float squaredDistance(const Vector3& a, const Vector3& b) {
    const Vector3 d = a - b;
    return glm::dot(d, d);
}

}  // namespace

Vector3 CubicBezierCurve::GetPoint(float t) const {
    const float s = 1.0f - t;
    const auto& p = _controlVerts;
    return p[0] * (s * s * s) + p[1] * (3.0f * t * s * s) + p[2] * (3.0f * t * t * s) + p[3] * (t * t * t);
}

Vector3 CubicBezierCurve::GetTangent(float t) const {
    const auto& p = _controlVerts;
    const Vector3 q0 = lerpUnclamped(p[0], p[1], t);
    const Vector3 q1 = lerpUnclamped(p[1], p[2], t);
    const Vector3 q2 = lerpUnclamped(p[2], p[3], t);
    const Vector3 r0 = lerpUnclamped(q0, q1, t);
    const Vector3 r1 = lerpUnclamped(q1, q2, t);
    // These are the last two points of the de Casteljau construction. With control points 0, 1, 2,
    // 3 on a line, r0 = 2t and r1 = 1 + 2t, so the result is 1 while the derivative is 3.
    return r1 - r0;
}

float CubicBezierCurve::GetClosestParam(const Vector3& pos, float paramThreshold) const {
    return GetClosestParamRec(pos, 0.0f, 1.0f, paramThreshold);
}

float CubicBezierCurve::GetClosestParamRec(const Vector3& pos, float beginT, float endT, float thresholdT) const {
    // A loop, not recursion: with a threshold at or below float resolution (or not
    // positive) the interval stops shrinking, and that is where the search ends.
    for (;;) {
        const float mid = (beginT + endT) / 2.0f;
        if (endT - beginT < thresholdT) return mid;
        if (!(mid > beginT && mid < endT)) return mid;
        const float firstQuarter = (beginT + mid) / 2.0f;
        const float lastQuarter = (mid + endT) / 2.0f;
        // A tie keeps the upper half. On [0, 1] the samples lie at 0.25 and 0.75; if 0.25 is
        // nearer, the search goes on in [0, 0.5].
        if (squaredDistance(pos, GetPoint(firstQuarter)) < squaredDistance(pos, GetPoint(lastQuarter))) {
            endT = mid;
        } else {
            beginT = mid;
        }
    }
}

}  // namespace Wexmoorly::Math
