/*
 * Reshapes a cell's mesh by moving vertices in a working copy, held in the cell's local space, and
 * then writing the whole copy back to the mesh. Initialize must succeed first; until then the
 * operations log an error and change nothing. Because the copy replaces the mesh's vertices, a
 * change made to them elsewhere is lost at the next operation. The collider is not touched here:
 * the caller has to refresh it afterwards.
 */
#include "game/ground/ground_deformable2.h"

#include "platform/mesh/perlin_noise.h"
#include "platform/runtime/log.h"
#include "platform/scene/scene_object.h"

#include <algorithm>
#include <cmath>

namespace Ostrivale::Game {
namespace {

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
float lerpClamped(float a, float b, float t) { return a + (b - a) * clamp01(t); }

}  // namespace

// _meshFilter doubles as the "initialised" mark. A second call returns at once and keeps the
// working vertices, while a failed one leaves it null and can be repeated.
void GroundDeformable2::Initialize() {
    if (_meshFilter) return;
    auto* filter = Object().GetComponent<platform::MeshFilter>();
    if (!filter || !filter->SharedMesh()) {
        platform::Log::Error("ERROR#GroundDeformable2: {} has no mesh to deform", Object().Name());
        return;
    }
    filter->PrepareForFrequentChanges();
    _meshFilter = filter;
    workingVertices = filter->SharedMesh()->Vertices();
}

bool GroundDeformable2::ready(const char* operation) const {
    if (_meshFilter && _meshFilter->SharedMesh()) return true;
    platform::Log::Error("ERROR#GroundDeformable2: {} before Initialize on {}", operation, Object().Name());
    return false;
}

float GroundDeformable2::noise(float x, float y) const { return _noise ? _noise(x, y) : platform::PerlinNoise(x, y); }

// Averages 2D noise over the six ordered pairs of axes, so the result stays within the range of
// the 2D noise. It costs six noise calls a vertex.
float GroundDeformable2::PerlinNoise3D(float x, float y, float z) const {
    const float xy = noise(x, y), xz = noise(x, z), yz = noise(y, z);
    const float yx = noise(y, x), zx = noise(z, x), zy = noise(z, y);
    return (xy + xz + yz + yx + zx + zy) / 6.0f;
}

// The roughness factor f (finite, never negative) only scales the push; where the
// push comes to nothing whatever f is, the noise, the costliest part of a dig, is skipped and
// f = 1 used in its place, which gives the same bits: a zero push stays the same signed zero,
// and a zero intensity times a finite push gives the same signed zeros. (A push so large that
// f could make it overflow is left to the full sum.)
bool GroundDeformable2::roughnessCounts(float push) const {
    if (push == 0.0f) return false;
    return !(ppIntensity == 0.0f && std::abs(push) <= 1e30f);
}

// The direction is not normalised for the pivot and cross product axes, so its length scales the
// push too. Normals are those of the mesh before this operation, as the mesh is written after the
// loop; a vertex without one stays put.
platform::Vector3 GroundDeformable2::pushDirection(size_t index, const platform::Vector3& v, const platform::Vector3& p,
                                                   const platform::Matrix4& toWorld) const {
    switch (ppAxis) {
        case exp_AxisType::Y_Only: return {0.0f, 1.0f, 0.0f};
        case exp_AxisType::TowardsObjectsPivot:
            return platform::Vector3(toWorld * platform::Vector4(v, 1.0f)) - GetTransform().Position();
        case exp_AxisType::CrossProduct: return glm::cross(v, p);
        case exp_AxisType::NormalsDirection: {
            const auto& normals = _meshFilter->SharedMesh()->Normals();
            return index < normals.size() ? normals[index] : platform::Vector3{0.0f};
        }
    }
    return {0.0f, 0.0f, 0.0f};
}

void GroundDeformable2::DeformForDig(const platform::Vector3& worldPoint, const platform::AnimationCurve& curve,
                                     float lowerWorldCoordY) {
    if (!ready("DeformForDig")) return;
    const float r = ppRadius;
    const platform::Matrix4 toWorld = GetTransform().LocalToWorld();
    const platform::Vector3 p = GetTransform().InverseTransformPoint(worldPoint);
    // Only the height is subtracted, which relies on the cell being neither tilted nor scaled;
    // createGrounds turns it about y alone.
    const float low = lowerWorldCoordY - GetTransform().Position().y;
    const float top = p.y + 2.0f;
    const float bottom = p.y - r;
    const float band = top - bottom;
    for (size_t i = 0; i < workingVertices.size(); ++i) {
        platform::Vector3 v = workingVertices[i];
        const float dx = v.x - p.x, dz = v.z - p.z;
        const float d = std::sqrt(dx * dx + dz * dz);
        // The tests are negated so that a NaN coordinate fails them and the vertex is skipped.
        // Vertices already below the floor limit are skipped too, not lifted to it.
        if (!(low <= v.y) || !(v.y <= top) || !(bottom <= v.y) || !(d <= r)) continue;
        const float t = clamp01((v.y - bottom) / band);
        // The curve gives the bowl's width at this height as a share of the radius, and k is how
        // far inside that edge the vertex lies. With r = 0.5, a curve value of 1 and d = 0.3, k is
        // 0.2; at a value of 0.35 the edge is at 0.175 and k is 0.
        const float k = std::max(0.0f, r * curve.Evaluate(t) - d);
        const float push = ppFalloff * k;
        float f = 1.0f;
        if (roughnessCounts(push)) {
            // World coordinates give vertices of neighbouring cells at the same place the same
            // roughness, which helps their shared border stay closed. Noise 0 gives f = 0.4; from
            // about 0.263 up, n reaches 1 and f stays at 1.6.
            const platform::Vector3 world = platform::Vector3(toWorld * platform::Vector4(v, 1.0f));
            const float n = PerlinNoise3D(world.x, world.y, world.z) * 3.8f;
            f = std::max(0.0f, 1.0f + 1.2f * lerpClamped(-0.5f, 0.5f, n));
        }
        const platform::Vector3 a = pushDirection(i, v, p, toWorld);
        v = v - a * ppIntensity * (push * f);
        v.y = std::max(v.y, low);
        workingVertices[i] = v;
    }
    applyToMesh(ppRecalculateNormals, ppRecalculateBounds);
}

// Adds to the present height, so a second call raises the ground again. The cell must already be
// placed and turned, because the noise is sampled at world x and z. Height plays no part, so
// vertices of an upright wall rise together with the surface edge above them.
void GroundDeformable2::ApplyRelief(float kReliefMin, float kReliefMax, float size) {
    if (!ready("ApplyRelief")) return;
    const platform::Matrix4 toWorld = GetTransform().LocalToWorld();
    for (auto& v : workingVertices) {
        const platform::Vector3 w = platform::Vector3(toWorld * platform::Vector4(v, 1.0f)) * size;
        const float e = _reliefCurve.Evaluate(noise(w.x, w.z));
        v.y += lerpClamped(kReliefMin, kReliefMax, e);
    }
    applyToMesh(true, true);
}

// Measures distance in all three axes and fades linearly to nothing at the radius: radius 0.5 and
// d = 0.2 leave 0.3. Unlike DeformForDig it has no floor limit, curve or roughness.
void GroundDeformable2::DeformAtPoint(const platform::Vector3& worldPoint) {
    if (!ready("DeformAtPoint")) return;
    const platform::Matrix4 toWorld = GetTransform().LocalToWorld();
    const platform::Vector3 p = GetTransform().InverseTransformPoint(worldPoint);
    for (size_t i = 0; i < workingVertices.size(); ++i) {
        platform::Vector3& v = workingVertices[i];
        const float d = glm::length(v - p);
        if (d > ppRadius) continue;
        v = v - pushDirection(i, v, p, toWorld) * ppIntensity * (ppFalloff * (ppRadius - d));
    }
    applyToMesh(ppRecalculateNormals, ppRecalculateBounds);
}

// Vertices go in first, since normals and bounds are worked out from them.
void GroundDeformable2::applyToMesh(bool normals, bool bounds) {
    platform::Mesh& mesh = *_meshFilter->SharedMesh();
    mesh.SetVertices(std::span<const platform::Vector3>(workingVertices));
    if (normals) mesh.RecalculateNormals();
    if (bounds) mesh.RecalculateBounds();
}

}  // namespace Ostrivale::Game
