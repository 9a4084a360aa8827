/*
 * Collects flat-shaded polygons into vertex and index arrays and copies them into a Mesh. The
 * solid shapes compute corners in part space and pass each face to addFacing, which fixes its
 * winding and hands it to AddPolygon, where the current placement and colour are applied. Both
 * settings therefore affect only parts added after them. Build leaves the arrays as they are, so
 * more parts can be added and the mesh built again.
 */
#include "platform/shapes/mesh_builder.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::shapes {
namespace {

constexpr float Tau = 2.0f * std::numbers::pi_v<float>;

// Sum of the fan's cross products: robust when the first corners coincide (a cone's tip).
Vector3 fanNormal(const std::vector<Vector3>& corners) {
    // With clockwise corners in left-handed axes the sum points to the viewer: (0,0,0), (0,1,0),
    // (1,0,0) seen along +z gives (0, 0, -1). Its length is twice the area of a flat convex
    // polygon, and fewer than three corners give zero.
    Vector3 sum(0.0f);
    for (size_t i = 1; i + 1 < corners.size(); ++i) sum += glm::cross(corners[i] - corners[0], corners[i + 1] - corners[0]);
    return sum;
}

// Needs at least one corner, since it divides by their number.
Vector3 centroid(const std::vector<Vector3>& corners) {
    Vector3 sum(0.0f);
    for (const Vector3& c : corners) sum += c;
    return sum / static_cast<float>(corners.size());
}

// The angle of corner i of `sides` around a circle, starting at +z and turning toward +x.
float cornerAngle(int i, int sides) { return Tau * static_cast<float>(i) / static_cast<float>(sides); }

Vector3 circlePoint(const Vector3& center, float radius, float angle) {
    return center + Vector3(std::sin(angle) * radius, 0.0f, std::cos(angle) * radius);
}

}  // namespace

Matrix4 Translation(const Vector3& offset) { return glm::translate(Matrix4(1.0f), offset); }

// Scale acts first, then rotation, then the offset: without rotation, point (1, 0, 0) with scale 2
// and offset (5, 0, 0) ends at (7, 0, 0).
Matrix4 Placement(const Vector3& offset, const Vector3& eulerDegrees, const Vector3& scale) {
    return glm::translate(Matrix4(1.0f), offset) * glm::mat4_cast(math::FromEuler(eulerDegrees)) *
           glm::scale(Matrix4(1.0f), scale);
}

// Replaces the earlier placement instead of adding to it. A negative determinant, as from scale
// (-1, 1, 1), means a reflection, which would turn clockwise faces counter-clockwise.
MeshBuilder& MeshBuilder::SetPlacement(const Matrix4& placement) {
    _placement = placement;
    _mirrors = glm::determinant(glm::mat3(placement)) < 0.0f;
    return *this;
}

// The shared end of all parts. The fan suits convex polygons; a concave one could get triangles
// outside its outline.
void MeshBuilder::AddPolygon(const std::vector<Vector3>& corners) {
    std::vector<Vector3> placed;
    placed.reserve(corners.size());
    // Corners that coincide (a sphere's pole, a cone's tip) would only add slivers.
    auto keep = [&](const Vector3& c) {
        // Compared after placement, so corners that a small scale brings together are merged as
        // well.
        const Vector3 p = place(c);
        if (placed.empty() || glm::distance(placed.back(), p) > 1e-6f) placed.push_back(p);
    };
    if (_mirrors)
        for (auto it = corners.rbegin(); it != corners.rend(); ++it) keep(*it);
    else
        for (const Vector3& c : corners) keep(c);
    // The loop compares neighbours only, so the closing pair, last and first, is checked
    // separately.
    if (placed.size() > 1 && glm::distance(placed.front(), placed.back()) <= 1e-6f) placed.pop_back();
    if (placed.size() < 3) return;
    // Taken from the placed corners, so the normal is right under uneven scaling without an
    // inverse transpose matrix.
    const Vector3 sum = fanNormal(placed);
    const float length = glm::length(sum);
    if (length < 1e-12f) return;   // a polygon without area draws nothing
    const Vector3 normal = sum / length;
    // Read before the vertices are added, so the indices below point at this polygon's own
    // vertices.
    const auto first = static_cast<std::uint32_t>(_positions.size());
    for (const Vector3& p : placed) {
        _positions.push_back(p);
        _normals.push_back(normal);
        _colors.push_back(_color);
    }
    // Four corners give triangles 0-1-2 and 0-2-3; n corners give n - 2.
    for (std::uint32_t i = 1; i + 1 < placed.size(); ++i) {
        _indices.push_back(first);
        _indices.push_back(first + i);
        _indices.push_back(first + i + 1);
    }
}

// Lets callers list corners in either direction. The test is done in part space; a mirroring
// placement is dealt with later in AddPolygon, so the two corrections do not clash.
void MeshBuilder::addFacing(std::vector<Vector3> corners, const Vector3& outward) {
    if (glm::dot(fanNormal(corners), outward) < 0.0f) std::reverse(corners.begin(), corners.end());
    AddPolygon(corners);
}

void MeshBuilder::AddBox(const Vector3& center, const Vector3& size) {
    const Vector3 h = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        // The two other axes in cyclic order. Both faces of an axis list their corners alike, so
        // the one on the negative side comes out backwards and addFacing reverses it.
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        for (float side : {-1.0f, 1.0f}) {
            Vector3 outward(0.0f);
            outward[axis] = side;
            std::vector<Vector3> corners;
            for (auto [su, sv] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}) {
                Vector3 p = center;
                p[axis] += side * h[axis];
                p[u] += su * h[u];
                p[v] += sv * h[v];
                corners.push_back(p);
            }
            addFacing(std::move(corners), outward);
        }
    }
}

void MeshBuilder::AddFrustum(const Vector3& baseCenter, float baseRadius, float topRadius, float height, int sides) {
    if (sides < 3) sides = 3;
    const Vector3 topCenter = baseCenter + Vector3(0.0f, height, 0.0f);
    const Vector3 middle = baseCenter + Vector3(0.0f, height * 0.5f, 0.0f);
    std::vector<Vector3> base, top;
    for (int i = 0; i < sides; ++i) {
        const float a0 = cornerAngle(i, sides), a1 = cornerAngle(i + 1, sides);
        const Vector3 b0 = circlePoint(baseCenter, baseRadius, a0), b1 = circlePoint(baseCenter, baseRadius, a1);
        const Vector3 t0 = circlePoint(topCenter, topRadius, a0), t1 = circlePoint(topCenter, topRadius, a1);
        std::vector<Vector3> side{b0, t0, t1, b1};
        // The centroid of a side lies at half height, like middle, so the difference points
        // straight out from the axis.
        addFacing(side, centroid(side) - middle);
        base.push_back(b0);
        top.push_back(t0);
    }
    // A zero radius leaves a tip there, with no cap to close.
    if (baseRadius > 1e-6f) addFacing(base, Vector3(0.0f, -1.0f, 0.0f));
    if (topRadius > 1e-6f) addFacing(top, Vector3(0.0f, 1.0f, 0.0f));
}

void MeshBuilder::AddEllipsoid(const Vector3& center, const Vector3& radii, int rings, int sides) {
    if (rings < 2) rings = 2;
    if (sides < 3) sides = 3;
    auto point = [&](int ring, int side) {
        // Latitude runs from -90 to 90 degrees: two rings give -90, 0 and 90. With four sides that
        // makes an octahedron, because the quads touching a pole collapse to triangles in
        // AddPolygon.
        const float lat = std::numbers::pi_v<float> * (static_cast<float>(ring) / static_cast<float>(rings) - 0.5f);
        const float lon = cornerAngle(side, sides);
        const Vector3 unit(std::cos(lat) * std::sin(lon), std::sin(lat), std::cos(lat) * std::cos(lon));
        return center + unit * radii;
    };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < sides; ++s) {
            std::vector<Vector3> quad{point(r, s), point(r + 1, s), point(r + 1, s + 1), point(r, s + 1)};
            addFacing(quad, centroid(quad) - center);
        }
}

// The centre lies at the widest level, where crown and pavilion meet, so the gem reaches
// crownHeight above it and pavilionDepth below.
void MeshBuilder::AddCutGem(const Vector3& center, float radius, float crownHeight, float pavilionDepth, int sides) {
    if (sides < 3) sides = 3;
    const Vector3 tableCenter = center + Vector3(0.0f, crownHeight, 0.0f);
    const Vector3 tip = center - Vector3(0.0f, pavilionDepth, 0.0f);
    // The flat top is narrower than the widest level: 0.55 across for every 1 there.
    const float tableRadius = radius * 0.55f;
    std::vector<Vector3> table;
    for (int i = 0; i < sides; ++i) {
        const float a0 = cornerAngle(i, sides), a1 = cornerAngle(i + 1, sides);
        const Vector3 g0 = circlePoint(center, radius, a0), g1 = circlePoint(center, radius, a1);
        const Vector3 t0 = circlePoint(tableCenter, tableRadius, a0), t1 = circlePoint(tableCenter, tableRadius, a1);
        std::vector<Vector3> crown{g0, t0, t1, g1};
        addFacing(crown, centroid(crown) - center);
        std::vector<Vector3> pavilion{g0, g1, tip};
        addFacing(pavilion, centroid(pavilion) - center);
        table.push_back(t0);
    }
    addFacing(table, Vector3(0.0f, 1.0f, 0.0f));
}

void MeshBuilder::AddRing(const Vector3& center, float radius, float thickness, int sides) {
    if (sides < 3) sides = 3;
    const float half = thickness * 0.5f;
    // The radius runs to the middle of the band: radius 1 and thickness 0.2 give 0.9 to 1.1, and
    // 0.1 up and down. The hole stays open only while thickness is below twice the radius.
    const float inner = radius - half, outer = radius + half;
    const Vector3 up(0.0f, half, 0.0f);
    for (int i = 0; i < sides; ++i) {
        const float a0 = cornerAngle(i, sides), a1 = cornerAngle(i + 1, sides);
        const Vector3 o0 = circlePoint(center, outer, a0), o1 = circlePoint(center, outer, a1);
        const Vector3 i0 = circlePoint(center, inner, a0), i1 = circlePoint(center, inner, a1);
        // The direction at the middle of the segment, which is exactly perpendicular to its flat
        // outer and inner faces.
        const Vector3 radial = circlePoint(Vector3(0.0f), 1.0f, (a0 + a1) * 0.5f);
        addFacing({o0 - up, o0 + up, o1 + up, o1 - up}, radial);
        addFacing({i0 - up, i0 + up, i1 + up, i1 - up}, -radial);
        addFacing({o0 + up, i0 + up, i1 + up, o1 + up}, Vector3(0.0f, 1.0f, 0.0f));
        addFacing({o0 - up, i0 - up, i1 - up, o1 - up}, Vector3(0.0f, -1.0f, 0.0f));
    }
}

Mesh MeshBuilder::Build(std::string name) const {
    Mesh mesh;
    mesh.SetName(std::move(name));
    // Sixteen-bit indices reach 65535; from 65536 vertices on the mesh uses 32 bits. The format is
    // set before the triangles are handed over.
    if (_positions.size() > 0xFFFFu) mesh.SetIndexFormat(IndexFormat::UInt32);
    mesh.SetVertices(_positions);
    mesh.SetNormals(_normals);
    mesh.SetColors(_colors);
    mesh.SetTriangles(_indices);
    return mesh;
}

}  // namespace platform::shapes
