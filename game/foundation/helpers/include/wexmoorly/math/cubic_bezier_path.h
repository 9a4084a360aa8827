#pragma once
// A chain of cubic Bézier segments through knots, open or closed into a loop. Segment i
// uses the control vertices 3i .. 3i+3; the path parameter runs from 0 to the segment
// count. A path without a segment is invalid: its points and tangents are zero.
#include "wexmoorly/math/cubic_bezier_curve.h"

#include <span>
#include <vector>

namespace Wexmoorly::Math {

class CubicBezierPath {
public:
    enum class Type { Open = 0, Closed = 1 };

    // Smooth path through the knots (at least two; fewer give an invalid path).
    CubicBezierPath(std::span<const platform::Vector3> knots, Type type) { InterpolatePoints(knots, type); }

    void InterpolatePoints(std::span<const platform::Vector3> knots, Type type);
    // Ready control vertices, copied; (count - 1) / 3 segments.
    void SetControlVerts(std::span<const platform::Vector3> cvs, Type type);
    void Clear();

    Type GetPathType() const { return _type; }
    bool IsClosed() const { return _type == Type::Closed; }
    bool IsValid() const { return GetNumCurveSegments() > 0; }
    int GetNumCurveSegments() const;
    float GetMaxParam() const { return static_cast<float>(GetNumCurveSegments()); }
    int GetNumControlVerts() const { return static_cast<int>(_controlVerts.size()); }
    std::span<const platform::Vector3> GetControlVerts() const { return _controlVerts; }

    // t in [0, segment count]: a closed path wraps it, an open one clamps it.
    platform::Vector3 GetPoint(float t) const;
    platform::Vector3 GetTangent(float t) const;
    // t in [0, 1] over the whole path.
    platform::Vector3 GetPointNorm(float t) const { return GetPoint(t * GetMaxParam()); }
    platform::Vector3 GetTangentNorm(float t) const { return GetTangent(t * GetMaxParam()); }

    // Sum of the straight distances between each segment's end points.
    float ComputeApproxLength() const;
    float ComputeApproxParamPerUnitLength() const { return GetMaxParam() / ComputeApproxLength(); }
    float ComputeApproxNormParamPerUnitLength() const { return 1.0f / ComputeApproxLength(); }

    // Path parameter of the point nearest `pos` (first segment wins a tie); 0 when invalid.
    float ComputeClosestParam(const platform::Vector3& pos, float paramThreshold) const;
    // The same in [0, 1], the threshold given in that range too.
    float ComputeClosestNormParam(const platform::Vector3& pos, float paramThreshold) const;

private:
    CubicBezierCurve segment(int index) const;
    // The segment index for t, and t within that segment.
    std::pair<int, float> locate(float t) const;

    Type _type = Type::Open;
    std::vector<platform::Vector3> _controlVerts;
};

}  // namespace Wexmoorly::Math
