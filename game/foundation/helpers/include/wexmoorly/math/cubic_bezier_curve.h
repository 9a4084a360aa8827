#pragma once
// One cubic Bézier curve over four control points P0..P3.
#include "platform/math/types.h"

#include <array>

namespace Wexmoorly::Math {

class CubicBezierCurve {
public:
    using ControlVerts = std::array<platform::Vector3, 4>;

    // The points are copied: change them with SetControlVerts.
    explicit CubicBezierCurve(const ControlVerts& cvs) : _controlVerts(cvs) {}
    void SetControlVerts(const ControlVerts& cvs) { _controlVerts = cvs; }
    const ControlVerts& GetControlVerts() const { return _controlVerts; }

    // P0 at t = 0, P3 at t = 1; t is not clamped, so outside [0, 1] the curve extrapolates.
    platform::Vector3 GetPoint(float t) const;
    // One third of the derivative at t, not normalised.
    platform::Vector3 GetTangent(float t) const;

    // The parameter in [0, 1] of the curve point nearest `pos`, by bisection down to an
    // interval narrower than `paramThreshold` (or as narrow as floats allow).
    float GetClosestParam(const platform::Vector3& pos, float paramThreshold) const;
    // The same over [beginT, endT]: keeps the half whose quarter point is nearer `pos`.
    float GetClosestParamRec(const platform::Vector3& pos, float beginT, float endT, float thresholdT) const;

private:
    ControlVerts _controlVerts;
};

}  // namespace Wexmoorly::Math
