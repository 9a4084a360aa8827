/*
 * Builds a list of control vertices from knots, or takes a ready one, and evaluates it segment by
 * segment. For points and tangents, locate turns the path parameter into a segment index and a
 * local t, and segment copies the four vertices into a CubicBezierCurve. Neighbouring segments
 * share the vertex where they join. locate needs at least one segment, so its callers test IsValid
 * first.
 */
#include "wexmoorly/math/cubic_bezier_path.h"

#include <algorithm>
#include <cmath>

namespace Wexmoorly::Math {

using platform::Vector3;

namespace {

// Past this many turns a closed path's parameter is wrapped with fmod: stepping by whole
// turns would take forever, or never end once t - n rounds back to t.
constexpr float kMaxStepwiseTurns = 64.0f;

// Like the engine's normalise: vectors too short to have a direction give zero.
Vector3 normalizedOrZero(const Vector3& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vector3{0.0f};
}

struct Handles {
    Vector3 before;
    Vector3 after;
};

// Handles of knot `p` between `previous` and `next`: along the direction from previous to
// next, an eighth of the two neighbour distances long.
Handles handlesFor(const Vector3& previous, const Vector3& p, const Vector3& next) {
    const Vector3 a = previous - p;
    const Vector3 b = next - p;
    const float lengthA = glm::length(a);
    const float lengthB = glm::length(b);
    // A knot that coincides with a neighbour has no direction on that side, and the divisions
    // below would be by zero; both handles then sit on the knot. Written as a negation so that NaN
    // lengths end here too.
    if (!(lengthA > 0.0f && lengthB > 0.0f)) return {p, p};
    // For knots at 0, 4 and 8 on a line the direction is +1 and the length (4 + 4) / 8 = 1, so the
    // handles of the middle knot are 3 and 5.
    const Vector3 tangent = normalizedOrZero(b / lengthB - a / lengthA) * ((lengthA + lengthB) / 8.0f);
    return {p - tangent, p + tangent};
}

}  // namespace

void CubicBezierPath::InterpolatePoints(std::span<const Vector3> knots, Type type) {
    Clear();
    // Set after Clear, which resets the type to Open.
    _type = type;
    const std::size_t m = knots.size();
    if (m < 2) return;

    if (type == Type::Open) {
        // Each knot but the last brings itself and two handles: 3 knots give 7 vertices and 2
        // segments.
        _controlVerts.resize(3 * m - 2);
        for (std::size_t i = 0; i < m; ++i) _controlVerts[3 * i] = knots[i];
        // An end knot has one neighbour, so its single handle lies a quarter of the way towards
        // it. With two knots these are vertices 1 and 2, and the path is a straight line.
        _controlVerts[1] = knots[0] + (knots[1] - knots[0]) / 4.0f;
        _controlVerts[3 * m - 4] = knots[m - 1] + (knots[m - 2] - knots[m - 1]) / 4.0f;
        for (std::size_t i = 1; i + 1 < m; ++i) {
            const Handles h = handlesFor(knots[i - 1], knots[i], knots[i + 1]);
            _controlVerts[3 * i - 1] = h.before;
            _controlVerts[3 * i + 1] = h.after;
        }
    } else if (type == Type::Closed) {
        // One segment more than the open path, ending in a copy of knot 0: 3 knots give 10
        // vertices and 3 segments.
        _controlVerts.resize(3 * m + 1);
        for (std::size_t i = 0; i < m; ++i) _controlVerts[3 * i] = knots[i];
        _controlVerts[3 * m] = knots[0];
        // Knot 0 is handled last, as knot m, so its handles close the loop.
        for (std::size_t i = 1; i <= m; ++i) {
            const Handles h = handlesFor(knots[i - 1], knots[i % m], knots[(i + 1) % m]);
            _controlVerts[3 * i - 1] = h.before;
            // For i = m the index 3m + 1 wraps to 1, the handle that leaves knot 0.
            _controlVerts[(3 * i + 1) % (3 * m)] = h.after;
        }
    }
}

// Type::Closed only makes the parameter wrap here; no closing segment is added, so the loop joins
// up only if the last vertex equals the first.
void CubicBezierPath::SetControlVerts(std::span<const Vector3> cvs, Type type) {
    _type = type;
    _controlVerts.assign(cvs.begin(), cvs.end());
}

void CubicBezierPath::Clear() {
    _type = Type::Open;
    _controlVerts.clear();
}

int CubicBezierPath::GetNumCurveSegments() const {
    // The empty case is tested first because size() - 1 is unsigned and would wrap. Vertices
    // beyond the last full segment are ignored: 6 vertices still make 1 segment.
    return _controlVerts.empty() ? 0 : static_cast<int>((_controlVerts.size() - 1) / 3);
}

CubicBezierCurve CubicBezierPath::segment(int index) const {
    const auto first = _controlVerts.begin() + 3 * index;
    return CubicBezierCurve({first[0], first[1], first[2], first[3]});
}

std::pair<int, float> CubicBezierPath::locate(float t) const {
    const int n = GetNumCurveSegments();
    const float maxParam = static_cast<float>(n);
    if (IsClosed()) {
        if (!std::isfinite(t)) t = 0.0f;
        // fmod keeps the sign of t, so a negative remainder is still lifted into range by the loop
        // below.
        if (std::fabs(t) > kMaxStepwiseTurns * maxParam) t = std::fmod(t, maxParam);
        while (t < 0.0f) t += maxParam;
        while (t > maxParam) t -= maxParam;
    } else {
        // std::clamp would pass NaN through, and converting NaN to int is undefined.
        t = std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, maxParam);
    }
    // The path's end belongs to the last segment: with 3 segments, t = 2.25 gives {2, 0.25} and t
    // = 3 gives {2, 1}.
    const int index = std::min(static_cast<int>(t), n - 1);
    return {index, t - static_cast<float>(index)};
}

Vector3 CubicBezierPath::GetPoint(float t) const {
    if (!IsValid()) return Vector3{0.0f};
    const auto [index, local] = locate(t);
    return segment(index).GetPoint(local);
}

Vector3 CubicBezierPath::GetTangent(float t) const {
    if (!IsValid()) return Vector3{0.0f};
    const auto [index, local] = locate(t);
    return segment(index).GetTangent(local);
}

float CubicBezierPath::ComputeApproxLength() const {
    float length = 0.0f;
    for (int i = 0; i < GetNumCurveSegments(); ++i)
        length += glm::length(_controlVerts[3 * i + 3] - _controlVerts[3 * i]);
    return length;
}

float CubicBezierPath::ComputeClosestParam(const Vector3& pos, float paramThreshold) const {
    float bestParam = 0.0f;
    float bestDistance = 0.0f;
    for (int i = 0; i < GetNumCurveSegments(); ++i) {
        const CubicBezierCurve curve = segment(i);
        const float local = curve.GetClosestParam(pos, paramThreshold);
        const Vector3 offset = curve.GetPoint(local) - pos;
        const float distance = glm::dot(offset, offset);
        // The first segment sets the starting best; after that only a strictly smaller distance
        // replaces it.
        if (i == 0 || distance < bestDistance) {
            bestDistance = distance;
            bestParam = static_cast<float>(i) + local;
        }
    }
    return bestParam;
}

float CubicBezierPath::ComputeClosestNormParam(const Vector3& pos, float paramThreshold) const {
    if (!IsValid()) return 0.0f;
    const float maxParam = GetMaxParam();
    // With 4 segments a threshold of 0.01 becomes 0.04 in segment units, and a path parameter of 3
    // comes back as 0.75.
    return ComputeClosestParam(pos, paramThreshold * maxParam) / maxParam;
}

}  // namespace Wexmoorly::Math
