#pragma once
// What a capsule or a sphere moving along a straight line can come near, for telling the
// triangles of a mesh it cannot touch from the few it may.
#include <btBulletDynamicsCommon.h>

#include <optional>

namespace platform::physics_detail {

// The shape's core (a capsule's axis, a sphere's centre) with its radius, moved by `move`,
// all in the frame of the mesh the triangles are given in.
class TriangleReach {
public:
    struct Point {
        double x, y, z;
    };
    // A triangle as the tests below read it, worked out once for all the queries that meet it.
    struct Triangle {
        Point a, b, c;
        Point lo, hi;        // its bounds
        Point n, unit;       // (b - a) x (c - a), and that made unit length
        double area = 0.0;   // the length of n
        bool sliver = true;  // too thin to have a plane worth testing against
        Point edge[3];       // b - a, c - b, a - c
        double square[3] = {};          // |edge|^2
        double inverseSquare[3] = {};   // 1 / |edge|^2 (0 for an edge of no length)
        Point outward[3];    // n x edge: a point of the plane is inside where it is not beyond any
    };
    static Triangle Prepare(const btVector3* corners);
    // How far the point lies from the triangle, in double precision; never more than the true
    // distance but by rounding, so a test that skips what lies beyond a reach stays safe.
    static double Distance(const Point& p, const Triangle& triangle);

    // Nothing for a shape other than a capsule or a sphere, or one that turns on its way.
    // `slack`: how far beyond the touch distance a triangle must stay to be out of reach.
    static std::optional<TriangleReach> Of(const btCollisionShape& shape, const btTransform& from, const btTransform& to,
                                           const btTransform& meshPose, double slack);

    // True only where the triangle (grown by `margin`) lies farther than the touch distance
    // and the slack from every pose of the shape on the first `upTo` of its way: Bullet's
    // tests find no touch there, nor so a hit before that fraction of the way.
    bool OutOfReach(const btVector3* triangle, btScalar margin, double upTo = 1.0) const;
    bool OutOfReach(const Triangle& triangle, btScalar margin, double upTo = 1.0) const;
    // A fraction of the way, at most `upTo`, before which the shape touches nothing of the
    // triangle, judged quickly from its bounds and plane: zero where it may touch it at once.
    // Unless `closely`, from those alone; else also stepping on by the distance left.
    double RoughlyNotBefore(const btVector3* triangle, btScalar margin, double upTo, bool closely = true) const;
    double RoughlyNotBefore(const Triangle& triangle, btScalar margin, double upTo, bool closely = true) const;

    // Whether the core moves along itself (a capsule along its axis, a sphere any way), but for
    // a drift across it too small to matter: how soon it comes at a triangle is then told closely.
    bool MovesAlongItself() const { return _alongItself; }
    // For a core that moves along itself: a fraction of the way, at most `upTo`, before which
    // the shape comes within the touch distance and the slack of nothing of the triangle, as
    // near the first such fraction as rounding allows; `upTo` where it comes that near of it
    // nowhere on the first `upTo` of the way, so that no hit of it can come before that.
    // `apart`: known already to start beyond the touch distance and the slack (a rough bound
    // of it above zero says so).
    double NotBefore(const Triangle& triangle, btScalar margin, double upTo, bool apart = false) const;

    // For contact tests: beyond Bullet's own tolerance for a touch (a thousandth) by ten
    // times as much. Its contact tests may tilt the shape a little about its centre for
    // more points, which brings a capsule's ends nearer by up to about a centimetre.
    static constexpr double ContactSlack = 0.011;
    // For sweeps: Bullet's sweep against a triangle finds a hit only where its distance
    // search comes within a thousandth, and that search (without the tilting) never ends
    // nearer than the true distance but for rounding. That rounding is of the order of a
    // float's step at the ground's coordinates, some millionths: over a whole play the true
    // distance where Bullet hits never came above the thousandth itself. Twice the thousandth
    // leaves a thousandth for it, and far fewer of the triangles round a walker landing on
    // the ground are tried before the one it lands on wins: a slack of three thousandths
    // had a third more of them tried.
    static constexpr double SweepSlack = 0.002;

private:
    // OutOfReach for a shape that does not move (a contact test's): the same answer.
    bool stillOutOfReach(const Triangle& triangle, btScalar margin) const;
    // For a core on one line with its move (`_line`): `clear` raised to a fraction of the way
    // before which it comes within `gap` of nothing in the triangle's bounds; false where it
    // never does.
    bool alongLine(const Triangle& triangle, double gap, double& clear) const;

    Point _low{}, _high{};     // the core's two ends where the move starts
    Point _move{};
    Point _coreLo{}, _coreHi{};   // the core's bounds where the move starts
    double _stride = 0.0;         // the move's length
    double _radius = 0.0;
    double _slack = ContactSlack;
    bool _alongItself = false;
    Point _along{};        // the move's part along the core
    double _drift = 0.0;   // the length of the rest
    int _line = -1;        // the mesh's axis the core and its move both lie along, where they do (-1: none)
    double Point::*_lineOf = &Point::x;      // that axis
    double Point::*_acrossAt[2] = {&Point::y, &Point::z};   // the other two
    double _lineAt[2] = {};            // where the line crosses them
    double _lineLo = 0.0, _lineHi = 0.0, _lineStep = 0.0;   // the core's ends and its move along the line
};

}  // namespace platform::physics_detail
