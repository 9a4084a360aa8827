#include "normals_reuse.h"

#include "mesh_faces.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <cstring>

namespace platform::detail {

namespace {

bool sameBits(const Vector3& a, const Vector3& b) { return std::memcmp(&a, &b, sizeof(Vector3)) == 0; }

// The full walk folds lo = (v < lo) ? v : lo from the largest float, so it yields
// the first position (in vertex order) of the smallest value, NaN never. Moved
// positions are folded into the kept bounds in vertex order as the full walk would;
// that holds unless a moved one was on a bound's plane and nothing went strictly
// past that plane (the bound may have come inward), or one landed on a plane with
// other bits (a zero of the other sign, whose turn in the walk would decide).
bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof(float)) == 0; }

void followMovedBounds(NormalsReuse& reuse, const std::vector<Vector3>& positions) {
    if (!reuse.boundsKnown) return;
    const Vector3 lo = reuse.boundsLo;
    const Vector3 hi = reuse.boundsHi;
    Vector3 newLo = lo;
    Vector3 newHi = hi;
    bool leftLo[3] = {false, false, false};
    bool leftHi[3] = {false, false, false};
    for (std::uint32_t v : reuse.moved) {
        const Vector3& old = reuse.positions[v];
        const Vector3& now = positions[v];
        for (int axis = 0; axis < 3; ++axis) {
            if (!(std::isnan(old[axis]) || lo[axis] < old[axis])) leftLo[axis] = true;
            if (!(std::isnan(old[axis]) || old[axis] < hi[axis])) leftHi[axis] = true;
            if ((now[axis] == lo[axis] && !sameBits(now[axis], lo[axis])) ||
                (now[axis] == hi[axis] && !sameBits(now[axis], hi[axis]))) {
                reuse.boundsKnown = false;
                return;
            }
        }
        newLo = glm::min(newLo, now);
        newHi = glm::max(newHi, now);
    }
    for (int axis = 0; axis < 3; ++axis) {
        if ((leftLo[axis] && !(newLo[axis] < lo[axis])) || (leftHi[axis] && !(hi[axis] < newHi[axis]))) {
            reuse.boundsKnown = false;
            return;
        }
    }
    reuse.boundsLo = newLo;
    reuse.boundsHi = newHi;
}

}  // namespace

NormalsReuseSlot::NormalsReuseSlot() noexcept = default;
NormalsReuseSlot::NormalsReuseSlot(const NormalsReuseSlot&) noexcept {}
NormalsReuseSlot::NormalsReuseSlot(NormalsReuseSlot&& other) noexcept
    : kept(std::move(other.kept)), fullRecomputes(other.fullRecomputes) {
    other.fullRecomputes = 0;
}
NormalsReuseSlot& NormalsReuseSlot::operator=(const NormalsReuseSlot&) noexcept {
    Drop();
    return *this;
}
NormalsReuseSlot& NormalsReuseSlot::operator=(NormalsReuseSlot&& other) noexcept {
    if (this == &other) return *this;
    kept = std::move(other.kept);
    fullRecomputes = other.fullRecomputes;
    other.fullRecomputes = 0;
    return *this;
}
NormalsReuseSlot::~NormalsReuseSlot() = default;

void NormalsReuseSlot::Drop() noexcept {
    kept.reset();
    fullRecomputes = 0;
}

void KeepForReuse(const Mesh& mesh, NormalsReuse& reuse) {
    const std::vector<Vector3>& positions = mesh.Vertices();
    const std::size_t count = positions.size();
    reuse.positions = positions;
    reuse.faces.clear();
    ForEachTriangle(mesh, [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) { reuse.faces.push_back({a, b, c}); });

    reuse.firstFace.assign(count + 1, 0);
    for (const auto& face : reuse.faces)
        for (std::uint32_t v : face) ++reuse.firstFace[v + 1];
    for (std::size_t v = 0; v < count; ++v) reuse.firstFace[v + 1] += reuse.firstFace[v];
    reuse.vertexFaces.resize(reuse.faces.size() * 3);
    std::vector<std::uint32_t> cursor(reuse.firstFace.begin(), reuse.firstFace.end() - 1);
    for (std::uint32_t f = 0; f < reuse.faces.size(); ++f)
        for (std::uint32_t v : reuse.faces[f]) reuse.vertexFaces[cursor[v]++] = f;

    reuse.boundsKnown = false;
    reuse.moved.clear();
    reuse.redo.clear();
    reuse.touched.assign(count, 0);
}

bool RecomputeMovedNormals(NormalsReuse& reuse, const std::vector<Vector3>& positions, std::vector<Vector3>& normals) {
    const std::size_t count = positions.size();
    reuse.moved.clear();
    for (std::size_t v = 0; v < count; ++v)
        if (!sameBits(positions[v], reuse.positions[v])) reuse.moved.push_back(static_cast<std::uint32_t>(v));
    // Past a quarter of the vertices the neighbourhoods overlap enough that the
    // full pass, which visits each face once, is the cheaper one.
    if (reuse.moved.size() * 4 > count) return false;

    reuse.redo.clear();
    for (std::uint32_t v : reuse.moved) {
        for (std::uint32_t i = reuse.firstFace[v]; i < reuse.firstFace[v + 1]; ++i) {
            for (std::uint32_t corner : reuse.faces[reuse.vertexFaces[i]]) {
                if (reuse.touched[corner]) continue;
                reuse.touched[corner] = 1;
                reuse.redo.push_back(corner);
            }
        }
    }

    const Vector3* p = positions.data();
    for (std::uint32_t v : reuse.redo) {
        Vector3 sum{0.0f};
        for (std::uint32_t i = reuse.firstFace[v]; i < reuse.firstFace[v + 1]; ++i) {
            const auto& [a, b, c] = reuse.faces[reuse.vertexFaces[i]];
            sum += glm::cross(p[b] - p[a], p[c] - p[a]);
        }
        normals[v] = NormalizedOrZero(sum);
        reuse.touched[v] = 0;
    }
    followMovedBounds(reuse, positions);
    for (std::uint32_t v : reuse.moved) reuse.positions[v] = positions[v];
    return true;
}

}  // namespace platform::detail
