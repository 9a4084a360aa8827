// The axis deformers whose change is a single formula of the axis-space position.
#include "game/deform/deformers/bend_deformer.h"
#include "game/deform/deformers/curve_deformer.h"
#include "game/deform/deformers/cylindrify_deformer.h"
#include "game/deform/deformers/scale_along_axis_deformer.h"
#include "game/deform/deformers/skew_deformer.h"
#include "game/deform/deformers/squash_and_stretch_deformer.h"
#include "game/deform/deformers/taper_deformer.h"
#include "game/deform/deformers/twist_deformer.h"

#include "platform/math/types.h"

#include <algorithm>
#include <cmath>

namespace Ostrivale::Game::Deform {

namespace {
// angleAxis needs a unit axis. Turning about z leaves p.z unchanged, so a share worked out from z
// holds before and after the turn.
constexpr Vector3 ZAxis{0.0f, 0.0f, 1.0f};

Vector3 TurnAboutZ(const Vector3& p, float degrees) {
    return glm::angleAxis(degrees * platform::math::Deg2Rad, ZAxis) * p;
}

// A point on the axis has no direction across it. Dividing by its zero length would give NaN, so
// it yields the zero vector instead.
Vector2 NormalizedOrZero(const Vector2& v) {
    const float length = glm::length(v);
    return length > 0.0f ? v / length : Vector2{0.0f};
}
}  // namespace

// Modify reads the copies taken here, so a setting changed afterwards has no effect until
// PreModify runs again. The other deformers below follow the same scheme.
void CurveDeformer::PreModify() {
    AxisDeformer::PreModify();
    _strength = strength;
    _curve = curve;
}

MeshData CurveDeformer::Modify(MeshData data, const TransformData&, const Bounds&) {
    const AxisRange range = RangeOf(data);
    // A flat range leaves no extent to place z in, so the mesh is returned before Normalized is
    // used.
    if (range.Flat()) return data;
    MapInAxisSpace(data, [&](Vector3 p) {
        // Only y moves, so the z that picks the place on the curve stays valid. A curve value of
        // 0.5 with strength 2 raises y by 1.
        p.y += _curve.Evaluate(range.Normalized(p.z)) * _strength;
        return p;
    });
    return data;
}

void SkewDeformer::PreModify() {
    AxisDeformer::PreModify();
    _amount = amount;
}

MeshData SkewDeformer::Modify(MeshData data, const TransformData&, const Bounds&) {
    MapInAxisSpace(data, [&](Vector3 p) {
        // A shear: with _amount 0.5, a point at y 2 gains 1 in z, and points at y 0 stay put. No
        // range is measured, so a flat mesh needs no early return.
        p.z += _amount * p.y;
        return p;
    });
    return data;
}

void ScaleAlongAxisDeformer::PreModify() {
    AxisDeformer::PreModify();
    _scale = scale;
}

MeshData ScaleAlongAxisDeformer::Modify(MeshData data, const TransformData&, const Bounds&) {
    MapInAxisSpace(data, [&](const Vector3& p) { return p * _scale; });
    return data;
}

void TwistDeformer::PreModify() {
    AxisDeformer::PreModify();
    _angle = angle;
    _offset = offset;
    _axisSnapshot = TransformData::From(AxisTransform());
}

MeshData TwistDeformer::Modify(MeshData data, const TransformData&, const Bounds&) {
    const AxisRange range = RangeOf(data);
    if (range.Flat()) return data;
    // Where Normalized gives 0.5, an _offset of 10 and an _angle of 90 turn the point by 10 + 45 =
    // 55 degrees.
    MapInAxisSpace(data, [&](const Vector3& p) { return TurnAboutZ(p, _offset + _angle * range.Normalized(p.z)); });
    return data;
}

void BendDeformer::PreModify() {
    AxisDeformer::PreModify();
    _angle = angle;
}

// Unlike the twist, the turn depends on distance from the axis-space origin and not on z alone:
// (3, 4, 0) and (0, 0, 5) both pass 25 to Normalized and turn by the same angle.
MeshData BendDeformer::Modify(MeshData data, const TransformData&, const Bounds&) {
    const AxisRange range = RangeOf(data);
    if (range.Flat()) return data;
    // The share grows with the squared length of p measured against the z range.
    MapInAxisSpace(data, [&](const Vector3& p) { return TurnAboutZ(p, _angle * range.Normalized(glm::dot(p, p))); });
    return data;
}

void TaperDeformer::PreModify() {
    AxisDeformer::PreModify();
    _top = top;
    _bottom = bottom;
    _curve = curve;
}

MeshData TaperDeformer::Modify(MeshData data, const TransformData&, const Bounds&) {
    const AxisRange range = RangeOf(data);
    if (range.Flat()) return data;
    MapInAxisSpace(data, [&](Vector3 p) {
        const float t = range.Normalized(p.z);
        // The scale is _top at t 0 and _bottom at t 1, multiplied by the curve. With _top 1,
        // _bottom 3 and t 0.25 the blend is 0.75 + 0.75 = 1.5. z is left alone.
        const float k = _curve.Evaluate(t) * (t * _bottom + (1.0f - t) * _top);
        p.x *= k;
        p.y *= k;
        return p;
    });
    return data;
}

void CylindrifyDeformer::PreModify() {
    AxisDeformer::PreModify();
    _strength = strength;
    _radius = radius;
}

MeshData CylindrifyDeformer::Modify(MeshData data, const TransformData&, const Bounds&) {
    // The largest distance from the axis has to be known before the first vertex moves, because
    // _radius is a multiple of it: a largest of 2 and a _radius of 1 give a cylinder of radius 2.
    float largest = 0.0f;
    for (const Vector3& v : data.vertices) {
        const Vector3 p = ToAxis(v);
        largest = std::max(largest, glm::length(Vector2{p.x, p.y}));
    }
    MapInAxisSpace(data, [&](const Vector3& p) {
        const Vector2 across = NormalizedOrZero(Vector2{p.x, p.y}) * _radius * largest;
        const Vector3 target{across.x, across.y, p.z};
        // Both terms share p.z, so height is kept. At _strength 0.5, a point 1 from the axis with
        // a target at 2 ends at 1.5, while a point on the axis has its target on the axis too.
        return p * (1.0f - _strength) + target * _strength;
    });
    return data;
}

void SquashAndStretchDeformer::PreModify() {
    AxisDeformer::PreModify();
    // The floor of 0.01 keeps the divisions below finite. An amount of 0 on an axis with local z
    // scale 1 gives a factor of 1, which leaves the mesh as it was.
    _factor = std::max(amount + AxisTransform().LocalScale().z, 0.01f);
    _inverse = 1.0f / _factor;
    _oneMinusInverse = 1.0f - _inverse;
    _curvature = curvature / _factor;
    _bulge = 16.0f * curvature / _factor;
}

MeshData SquashAndStretchDeformer::Modify(MeshData data, const TransformData&, const Bounds&) {
    if (_factor == 0.0f) return data;
    const AxisRange range = RangeOf(data);
    if (range.Flat()) return data;
    MapInAxisSpace(data, [&](const Vector3& p) {
        const float t = range.Normalized(p.z);
        // t * (t - 1) is 0 at both ends and -0.25 halfway, so _bulge acts on the middle. With
        // _factor 2 and curvature 0.5, _bulge is 4: the ends scale by 0.5 and the middle by 0.5 *
        // (1 - 0.25 * 4 * 0.5) = 0.25.
        const float k = _inverse * (1.0f + t * (t - 1.0f) * _bulge * _oneMinusInverse);
        return Vector3{p.x * k, p.y * k, p.z * _factor};
    });
    return data;
}

}  // namespace Ostrivale::Game::Deform
