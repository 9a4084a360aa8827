#include "triangle_reach.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform::physics_detail {

namespace {

using V = TriangleReach::Point;
V operator+(V a, V b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V operator-(V a, V b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V operator*(V a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double dot(V a, V b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V cross(V a, V b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double length(V a) { return std::sqrt(dot(a, a)); }
V of(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
double axis(V v, int i) { return i == 0 ? v.x : i == 1 ? v.y : v.z; }

// The distance between segments pq and ab (e = b - a, ee = |e|^2). Parameters are clamped to
// the segments, so the answer is that of two points on them: near-parallel segments are taken
// as parallel, where any point of the one is a fair start (their distance varies less than the
// slack along them).
double segmentDistance(V p, V q, V a, V d2, double ee) {
    const V d1 = q - p, r = p - a;
    const double aa = dot(d1, d1), f = dot(d2, r);
    constexpr double tiny = 1e-18;
    double s = 0.0, t = 0.0;
    if (aa <= tiny && ee <= tiny) return length(r);
    if (aa <= tiny) {
        t = std::clamp(f / ee, 0.0, 1.0);
    } else {
        const double c = dot(d1, r);
        if (ee <= tiny) {
            s = std::clamp(-c / aa, 0.0, 1.0);
        } else {
            const double bb = dot(d1, d2);
            const double denom = aa * ee - bb * bb;
            s = denom > 1e-9 * aa * ee ? std::clamp((bb * f - c * ee) / denom, 0.0, 1.0) : 0.0;
            t = (bb * s + f) / ee;
            if (t < 0.0) {
                t = 0.0;
                s = std::clamp(-c / aa, 0.0, 1.0);
            } else if (t > 1.0) {
                t = 1.0;
                s = std::clamp((bb - c) / aa, 0.0, 1.0);
            }
        }
    }
    return length((p + d1 * s) - (a + d2 * t));
}

// Whether x, on the triangle's plane, lies inside it.
bool inside(V x, const TriangleReach::Triangle& t) {
    return dot(x - t.a, t.outward[0]) >= 0.0 && dot(x - t.b, t.outward[1]) >= 0.0 && dot(x - t.c, t.outward[2]) >= 0.0;
}

// The distance between segment pq and the triangle.
double triangleDistance(V p, V q, const TriangleReach::Triangle& t) {
    const double sp = dot(p - t.a, t.unit), sq = dot(q - t.a, t.unit);
    if ((sp <= 0.0 && sq >= 0.0) || (sp >= 0.0 && sq <= 0.0)) {
        const double along = sp == sq ? 0.0 : sp / (sp - sq);
        if (inside(p + (q - p) * along, t)) return 0.0;
    }
    double best = std::min({segmentDistance(p, q, t.a, t.edge[0], t.square[0]), segmentDistance(p, q, t.b, t.edge[1], t.square[1]),
                            segmentDistance(p, q, t.c, t.edge[2], t.square[2])});
    if (inside(p - t.unit * sp, t)) best = std::min(best, std::fabs(sp));
    if (inside(q - t.unit * sq, t)) best = std::min(best, std::fabs(sq));
    return best;
}

// A drift across the core this small, taken as a wider berth, leaves how soon the core comes
// at a triangle all but as close as without it.
constexpr double MaxDrift = 1e-4;

// The smaller root of a t^2 + 2 b t + c = 0 (c > 0), where it has one at or after 0: the first
// time a point moving from outside comes within a sphere's or cylinder's reach. Written so
// that no nearly equal values are taken from one another; an `a` rounded below zero (a move
// all but along a cylinder) gives a time no later than the true one.
std::optional<double> entering(double a, double b, double c) {
    if (!(b < 0.0)) return std::nullopt;   // moving away, or past
    const double disc = b * b - a * c;
    if (!(disc >= 0.0)) return std::nullopt;
    return c / (-b + std::sqrt(disc));
}

// The first fraction of the way `move` at which a point starting at c, farther than `reach`
// from triangle t, comes within `reach` of it; infinity where it never does.
double firstWithin(V c, V move, const TriangleReach::Triangle& t, double reach) {
    constexpr double never = std::numeric_limits<double>::infinity();
    const double s0 = dot(c - t.a, t.unit), step = dot(move, t.unit);
    // Coming at the plane from one side: within reach of the face first, where the point met
    // then lies on it; no nearer to any of it than to its plane before that in any case.
    if (s0 > reach || s0 < -reach) {
        if (s0 > reach ? !(step < 0.0) : !(step > 0.0)) return never;
        const double side = s0 > reach ? 1.0 : -1.0;
        const double at = (s0 - side * reach) / -step;
        if (inside(c + move * at - t.unit * (side * reach), t)) return at;
    }
    // Else over an edge or a corner.
    double first = never;
    const double mm = dot(move, move);
    const V corners[3] = {t.a, t.b, t.c};
    for (int i = 0; i < 3; ++i) {
        const V p = corners[i], e = t.edge[i], d = c - p;
        const double inverse = t.inverseSquare[i], me = dot(move, e), de = dot(d, e);
        const double a = mm - me * me * inverse, b = dot(move, d) - me * de * inverse, cc = dot(d, d) - de * de * inverse - reach * reach;
        // Starting within reach of the edge's line past its ends: then come at over a corner, if at all.
        if (inverse > 0.0 && cc > 0.0)
            if (const std::optional<double> at = entering(a, b, cc); at && *at < first) {
                const double foot = (de + me * *at) * inverse;
                if (foot >= 0.0 && foot <= 1.0) first = *at;
            }
        const double cd = dot(d, d) - reach * reach;
        if (!(cd > 0.0)) return 0.0;   // within reach of a corner already: at once
        if (const std::optional<double> at = entering(mm, dot(move, d), cd); at && *at < first) first = *at;
    }
    return first;
}

}  // namespace

std::optional<TriangleReach> TriangleReach::Of(const btCollisionShape& shape, const btTransform& from, const btTransform& to,
                                               const btTransform& meshPose, double slack) {
    if (!(from.getBasis() == to.getBasis())) return std::nullopt;
    double halfHeight = 0.0;
    int up = 1;
    btScalar radius = 0;
    if (shape.getShapeType() == CAPSULE_SHAPE_PROXYTYPE) {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        halfHeight = capsule.getHalfHeight();
        up = capsule.getUpAxis();
        radius = std::max(capsule.getRadius(), capsule.getMargin());
    } else if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        const auto& sphere = static_cast<const btSphereShape&>(shape);
        radius = std::max(sphere.getRadius(), sphere.getMargin());
    } else {
        return std::nullopt;
    }
    const btTransform toMesh = meshPose.inverse();
    const btVector3 axisWorld = from.getBasis().getColumn(up);
    const V centre = of(toMesh * from.getOrigin());
    const V direction = of(toMesh.getBasis() * axisWorld);
    TriangleReach reach;
    const V low = centre - direction * halfHeight, high = centre + direction * halfHeight;
    reach._low = {low.x, low.y, low.z};
    reach._high = {high.x, high.y, high.z};
    const V move = of(toMesh.getBasis() * (to.getOrigin() - from.getOrigin()));
    reach._move = {move.x, move.y, move.z};
    reach._radius = radius;
    reach._slack = slack;
    // The part of the move along the core, and how far the rest carries the core off its line.
    const V core = high - low;
    const double coreLength = length(core);
    V along = move;
    if (coreLength > 0.0) {
        const V unitCore = core * (1.0 / coreLength);
        along = unitCore * dot(move, unitCore);
    }
    reach._coreLo = {std::min(low.x, high.x), std::min(low.y, high.y), std::min(low.z, high.z)};
    reach._coreHi = {std::max(low.x, high.x), std::max(low.y, high.y), std::max(low.z, high.z)};
    reach._stride = length(move);
    reach._along = along;
    reach._drift = length(move - along);
    reach._alongItself = reach._drift <= MaxDrift;
    // A walker's up and down moves, on ground not turned: the core and its way on one line
    // along an axis of the mesh's frame, exactly.
    for (int k = 0; k < 3 && reach._line < 0; ++k) {
        bool on = axis(move, k) != 0.0;
        for (int i = 0; i < 3 && on; ++i)
            if (i != k) on = axis(move, i) == 0.0 && axis(low, i) == axis(high, i);
        if (!on) continue;
        reach._line = k;
        constexpr double Point::*Axes[3] = {&Point::x, &Point::y, &Point::z};
        reach._lineOf = Axes[k];
        reach._acrossAt[0] = Axes[k == 0 ? 1 : 0];
        reach._acrossAt[1] = Axes[k == 2 ? 1 : 2];
        reach._lineAt[0] = low.*reach._acrossAt[0];
        reach._lineAt[1] = low.*reach._acrossAt[1];
        reach._lineLo = axis(reach._coreLo, k);
        reach._lineHi = axis(reach._coreHi, k);
        reach._lineStep = axis(move, k);
    }
    return reach;
}

double TriangleReach::Distance(const Point& p, const Triangle& triangle) { return triangleDistance(p, p, triangle); }

TriangleReach::Triangle TriangleReach::Prepare(const btVector3* corners) {
    Triangle t;
    t.a = of(corners[0]);
    t.b = of(corners[1]);
    t.c = of(corners[2]);
    t.lo = {std::min({t.a.x, t.b.x, t.c.x}), std::min({t.a.y, t.b.y, t.c.y}), std::min({t.a.z, t.b.z, t.c.z})};
    t.hi = {std::max({t.a.x, t.b.x, t.c.x}), std::max({t.a.y, t.b.y, t.c.y}), std::max({t.a.z, t.b.z, t.c.z})};
    t.n = cross(t.b - t.a, t.c - t.a);
    t.area = length(t.n);
    t.sliver = !(t.area > 1e-12 * std::max(dot(t.b - t.a, t.b - t.a), dot(t.c - t.a, t.c - t.a)));
    if (!t.sliver) t.unit = t.n * (1.0 / t.area);
    const V at[3] = {t.a, t.b, t.c};
    for (int i = 0; i < 3; ++i) {
        t.edge[i] = at[(i + 1) % 3] - at[i];
        const double square = dot(t.edge[i], t.edge[i]);
        t.square[i] = square;
        t.inverseSquare[i] = square > 0.0 ? 1.0 / square : 0.0;
        t.outward[i] = cross(t.n, t.edge[i]);
    }
    return t;
}

bool TriangleReach::OutOfReach(const btVector3* triangle, btScalar margin, double upTo) const {
    return OutOfReach(Prepare(triangle), margin, upTo);
}

bool TriangleReach::OutOfReach(const Triangle& t, btScalar margin, double upTo) const {
    if (_stride == 0.0) return stillOutOfReach(t, margin);
    const V a = t.a;
    const double gap = _radius + double(margin) + _slack;
    if (!(upTo < 1.0)) upTo = 1.0;
    if (!(upTo > 0.0)) upTo = 0.0;
    const V low{_low.x, _low.y, _low.z}, high{_high.x, _high.y, _high.z}, move = V{_move.x, _move.y, _move.z} * upTo;
    // Apart along an axis of the mesh's frame.
    V boxLow = low, boxHigh = low;
    for (const V& v : {high, low + move, high + move}) {
        boxLow = {std::min(boxLow.x, v.x), std::min(boxLow.y, v.y), std::min(boxLow.z, v.z)};
        boxHigh = {std::max(boxHigh.x, v.x), std::max(boxHigh.y, v.y), std::max(boxHigh.z, v.z)};
    }
    for (int i = 0; i < 3; ++i)
        if (axis(t.lo, i) > axis(boxHigh, i) + gap || axis(t.hi, i) < axis(boxLow, i) - gap) return true;
    // A sliver: left to Bullet.
    if (t.sliver) return false;
    const V unit = t.unit;
    // Wholly on one side of its plane.
    const double s[4] = {dot(low - a, unit), dot(high - a, unit), dot(low + move - a, unit), dot(high + move - a, unit)};
    const double least = std::min({s[0], s[1], s[2], s[3]}), most = std::max({s[0], s[1], s[2], s[3]});
    if (least > gap || most < -gap) return true;
    // Along the way: the core's way is a parallelogram, covered by the core stretched along
    // the move's part along it and set down at the middle of pieces of the rest, each piece
    // widening the core by half its own length.
    const V core = high - low;
    const double coreLength = length(core);
    V along{0.0, 0.0, 0.0}, across = move;
    if (coreLength > 0.0) {
        const V unitCore = core * (1.0 / coreLength);
        along = unitCore * dot(move, unitCore);
        across = move - along;
    } else {
        along = move;
        across = {0.0, 0.0, 0.0};
    }
    const double sideways = length(across);
    constexpr double PieceLength = 0.02;
    constexpr int MaxPieces = 8;
    const int pieces = std::clamp(static_cast<int>(std::ceil(sideways / PieceLength)), 1, MaxPieces);
    const double widening = sideways / (2.0 * pieces);
    // The stretched core: from the lower of its two ends' starts to the higher of their ends.
    const double forward = coreLength > 0.0 ? dot(along, core) : 0.0;
    const V start = forward < 0.0 ? low + along : low, end = forward < 0.0 ? high : high + along;
    for (int k = 0; k < pieces; ++k) {
        const V offset = across * ((k + 0.5) / pieces);
        if (!(triangleDistance(start + offset, end + offset, t) > gap + widening)) return false;
    }
    return true;
}

bool TriangleReach::stillOutOfReach(const Triangle& t, btScalar margin) const {
    // The moving test's steps with the move left out, so that every value compared is the one
    // it compares: the way's box is the core's own, its plane's side the ends' own, and the way
    // a single piece, the core itself, widened by nothing. (The moving test takes its bounds
    // over the ends where the move starts and where it ends; with no move those are the same
    // two points, so the bounds of the two are those values to the bit.)
    const V low{_low.x, _low.y, _low.z}, high{_high.x, _high.y, _high.z};
    const double gap = _radius + double(margin) + _slack;
    const V boxLow{std::min(low.x, high.x), std::min(low.y, high.y), std::min(low.z, high.z)};
    const V boxHigh{std::max(low.x, high.x), std::max(low.y, high.y), std::max(low.z, high.z)};
    for (int i = 0; i < 3; ++i)
        if (axis(t.lo, i) > axis(boxHigh, i) + gap || axis(t.hi, i) < axis(boxLow, i) - gap) return true;
    if (t.sliver) return false;
    const double sLow = dot(low - t.a, t.unit), sHigh = dot(high - t.a, t.unit);
    const double least = std::min(sLow, sHigh), most = std::max(sLow, sHigh);
    if (least > gap || most < -gap) return true;
    return triangleDistance(low, high, t) > gap;
}

[[gnu::always_inline]] inline bool TriangleReach::alongLine(const Triangle& t, double gap, double& clear) const {
    // Every point of the triangle lies at least `across` from the line, so the core comes
    // within the gap of it only where it comes within `reach` of the triangle's bounds along
    // the line. A micron more than the gap: the rounding in the squares and the root stays well
    // inside it, and the bound only comes sooner.
    const auto outside = [&](double Point::*at, double line) {
        return std::max(std::max(t.lo.*at - line, line - t.hi.*at), 0.0);
    };
    const double out0 = outside(_acrossAt[0], _lineAt[0]), out1 = outside(_acrossAt[1], _lineAt[1]);
    const double across = out0 * out0 + out1 * out1;
    const double wide = gap + 1e-6;
    if (!(across < wide * wide)) return false;
    const double reach = std::sqrt(wide * wide - across);
    const double lo = t.lo.*_lineOf - reach, hi = t.hi.*_lineOf + reach;
    if (_lineHi < lo) {
        if (!(_lineStep > 0.0)) return false;
        clear = std::max(clear, (lo - _lineHi) / _lineStep);
    } else if (_lineLo > hi) {
        if (!(_lineStep < 0.0)) return false;
        clear = std::max(clear, (hi - _lineLo) / _lineStep);
    }
    return true;
}

double TriangleReach::RoughlyNotBefore(const btVector3* triangle, btScalar margin, double upTo, bool closely) const {
    return RoughlyNotBefore(Prepare(triangle), margin, upTo, closely);
}

double TriangleReach::RoughlyNotBefore(const Triangle& t, btScalar margin, double upTo, bool closely) const {
    const double gap = _radius + double(margin) + _slack;
    const V &low = _low, &high = _high, &move = _move;
    // Each bound below is a fraction before which the shape cannot come within the gap of the
    // triangle; where one of them shows it never does on its way, nothing before `upTo` either.
    double clear = 0.0;
    // For a core moving along its own line down an axis: until the core comes near enough
    // along that axis to reach the triangle's bounds across it (which holds, but for a
    // micron, what the bounds along the axes tell of it) ...
    if (_line >= 0 && !alongLine(t, gap, clear)) return upTo;
    // (The bounds only grow: one already past the way's end is the answer.)
    if (clear * (1.0 - 1e-9) >= upTo) return upTo;
    const V a = t.a;
    // ... until the core's bounds, moving, come within the gap of the triangle's along an axis ...
    for (int i = 0; i < 3 && _line < 0; ++i) {
        const double lo = axis(t.lo, i), hi = axis(t.hi, i);
        const double coreLo = axis(_coreLo, i), coreHi = axis(_coreHi, i);
        const double step = axis(move, i);
        if (lo - gap > coreHi) {
            if (!(step > 0.0)) return upTo;
            clear = std::max(clear, (lo - gap - coreHi) / step);
        }
        if (hi + gap < coreLo) {
            if (!(step < 0.0)) return upTo;
            clear = std::max(clear, (hi + gap - coreLo) / step);
        }
    }
    // ... or the core comes within the gap of the triangle's plane.
    const V unit = t.unit;
    if (!t.sliver) {
        const double sLow = dot(low - a, unit), sHigh = dot(high - a, unit), step = dot(move, unit);
        const double least = std::min(sLow, sHigh), most = std::max(sLow, sHigh);
        if (least > gap) {
            if (!(step < 0.0)) return upTo;
            clear = std::max(clear, (least - gap) / -step);
        }
        if (most < -gap) {
            if (!(step > 0.0)) return upTo;
            clear = std::max(clear, (-gap - most) / step);
        }
    }
    // Then on from there: the core comes no nearer the triangle than it moves.
    const double stride = _stride;
    if (closely && stride > 0.0 && !t.sliver) {
        constexpr int Advances = 2;
        for (int i = 0; i < Advances && clear < upTo; ++i) {
            const V shift = move * clear;
            const double apart = triangleDistance(low + shift, high + shift, t) - gap;
            if (!(apart > 0.0)) break;
            clear += apart / stride;
        }
    }
    // Rounding in the divisions: a hair sooner.
    clear = clear * (1.0 - 1e-9);
    return clear < upTo ? clear : upTo;
}

double TriangleReach::NotBefore(const Triangle& t, btScalar margin, double upTo, bool apart) const {
    if (t.sliver) return 0.0;   // left to Bullet's own test
    // The core kept on its line: the drift off it only brings it nearer by its length.
    const double gap = _radius + double(margin) + _slack + _drift;
    const V low{_low.x, _low.y, _low.z}, high{_high.x, _high.y, _high.z};
    // Within reach where the way starts: at once. (What is known of the start did not count the drift.)
    apart = apart && _drift == 0.0;
    for (int i = 0; i < 3 && !apart; ++i)
        apart = axis(t.lo, i) > std::max(axis(low, i), axis(high, i)) + gap ||
                axis(t.hi, i) < std::min(axis(low, i), axis(high, i)) - gap;
    if (!apart) {
        const double sLow = dot(low - t.a, t.unit), sHigh = dot(high - t.a, t.unit);
        apart = (sLow > gap && sHigh > gap) || (sLow < -gap && sHigh < -gap) ||
                triangleDistance(low, high, t) > gap;
    }
    if (!apart) return 0.0;
    // Moving along itself, the core comes at nothing it was not within reach of at first but
    // with its leading end: the first time that end comes within reach of the triangle.
    const V along = _along;
    const V lead = dot(along, high - low) >= 0.0 ? high : low;
    double first = firstWithin(lead, along, t, gap);
    // Rounding in the roots: a hair sooner.
    first = first * (1.0 - 1e-9);
    return first < upTo ? first : upTo;
}

}  // namespace platform::physics_detail
