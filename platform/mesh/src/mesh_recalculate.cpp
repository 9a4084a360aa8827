// Bounds, normals and tangents computed from the positions and faces.
#include "mesh_faces.h"
#include "normals_reuse.h"
#include "platform/mesh/mesh.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace platform {

namespace detail {

// Sums the area-weighted face normals at every vertex (the cross product's length
// is twice the face's area, which is the weight).
void AccumulateFaceNormals(const Mesh& mesh, std::vector<Vector3>& sums) {
    sums.assign(mesh.Vertices().size(), Vector3{0.0f});
    const Vector3* p = mesh.Vertices().data();
    ForEachTriangle(mesh, [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vector3 n = glm::cross(p[b] - p[a], p[c] - p[a]);
        sums[a] += n;
        sums[b] += n;
        sums[c] += n;
    });
}

Vector3 NormalizedOrZero(const Vector3& v) {
    const float lengthSquared = glm::dot(v, v);
    // A NaN or zero sum has no direction to keep.
    if (!(lengthSquared > 0.0f) || !std::isfinite(lengthSquared)) return Vector3{0.0f};
    return v / std::sqrt(lengthSquared);
}

}  // namespace detail

void Mesh::RecalculateBounds() {
    // While the positions are those the kept normals were computed from, their
    // bounds may have been followed through the last step's moves.
    detail::NormalsReuse* kept = _normalsReuse.kept.get();
    const bool keptIsCurrent = kept && kept->positionsVersion == _version;
    if (_vertices.empty()) {
        _bounds = Bounds{};
    } else if (keptIsCurrent && kept->boundsKnown) {
        _bounds = Bounds::FromMinMax(kept->boundsLo, kept->boundsHi);
    } else {
        Vector3 lo{std::numeric_limits<float>::max()};
        Vector3 hi{std::numeric_limits<float>::lowest()};
        for (const Vector3& v : _vertices) {
            lo = glm::min(lo, v);
            hi = glm::max(hi, v);
        }
        _bounds = Bounds::FromMinMax(lo, hi);
        if (keptIsCurrent) {
            kept->boundsKnown = true;
            kept->boundsLo = lo;
            kept->boundsHi = hi;
        }
    }
    changed();
    if (keptIsCurrent) kept->positionsVersion = _version;
}

void Mesh::RecalculateNormals() {
    // A dig recalculates every frame after moving a few positions: redo only around them.
    detail::NormalsReuse* kept = _normalsReuse.kept.get();
    const bool keptFits = kept && kept->positions.size() == _vertices.size() && _normals.size() == _vertices.size();
    if (keptFits && detail::RecomputeMovedNormals(*kept, _vertices, _normals)) {
        changed();
        kept->positionsVersion = _version;
        return;
    }

    // In place: a fresh array each time would cost more than the sums.
    detail::AccumulateFaceNormals(*this, _normals);
    for (Vector3& n : _normals) n = detail::NormalizedOrZero(n);

    if (keptFits) {
        kept->positions = _vertices;
        kept->boundsKnown = false;
    } else if (kept || ++_normalsReuse.fullRecomputes >= 2) {
        if (!kept) _normalsReuse.kept = std::make_unique<detail::NormalsReuse>();
        detail::KeepForReuse(*this, *_normalsReuse.kept);
    }
    changed();
    if (_normalsReuse.kept) _normalsReuse.kept->positionsVersion = _version;
}

bool Mesh::RecalculateTangents() {
    const std::size_t count = _vertices.size();
    if (_normals.size() != count || _uvs[0].size() != count) return false;

    // Per vertex, the summed directions in which u and v grow on the surface.
    std::vector<Vector3> uDirections(count, Vector3{0.0f});
    std::vector<Vector3> vDirections(count, Vector3{0.0f});
    const Vector3* p = _vertices.data();
    const Vector4* uv = _uvs[0].data();
    detail::ForEachTriangle(*this, [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const Vector3 e1 = p[b] - p[a];
        const Vector3 e2 = p[c] - p[a];
        const Vector2 d1 = Vector2(uv[b]) - Vector2(uv[a]);
        const Vector2 d2 = Vector2(uv[c]) - Vector2(uv[a]);
        const float det = d1.x * d2.y - d2.x * d1.y;
        if (std::fabs(det) < 1e-12f) return;  // texture mapping degenerate on this face
        const float r = 1.0f / det;
        const Vector3 uDir = (e1 * d2.y - e2 * d1.y) * r;
        const Vector3 vDir = (e2 * d1.x - e1 * d2.x) * r;
        for (std::uint32_t i : {a, b, c}) {
            uDirections[i] += uDir;
            vDirections[i] += vDir;
        }
    });

    std::vector<Vector4> tangents(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Vector3& n = _normals[i];
        Vector3 t = detail::NormalizedOrZero(uDirections[i] - n * glm::dot(n, uDirections[i]));
        if (t == Vector3{0.0f}) {
            // No usable texture gradient: any direction on the surface will do.
            t = detail::NormalizedOrZero(glm::cross(n, std::fabs(n.y) < 0.99f ? math::Up : math::Right));
            if (t == Vector3{0.0f}) t = math::Right;
        }
        const float handedness = glm::dot(glm::cross(n, t), vDirections[i]) < 0.0f ? -1.0f : 1.0f;
        tangents[i] = Vector4(t, handedness);
    }
    SetTangents(tangents);
    return true;
}

}  // namespace platform
