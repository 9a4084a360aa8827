/*
 * Computes new vertex positions for one brush step, without touching a mesh or taking a lock.
 * `RunWorkerPass` turns the handed-over parameters into a `Brush` and a `Placement`, then picks
 * smoothing, stylizing or `MoveVertices` by state. Vertices are stored in local space;
 * `MoveVertices` takes each one to world space, shifts it there and converts it back. `origin` is
 * matched to the vertices by index and serves Revert and the distance limit.
 */
#include "sculpt_pass.h"

#include "platform/mesh/mesh_smoothing.h"

#include <glm/gtc/matrix_transform.hpp>

#include <limits>

namespace Ostrivale::Game::sculpt {

namespace {
constexpr float RevertShare = 0.1f;
constexpr float RaiseLowerScale = 0.05f;
constexpr float NoiseSpan = 0.01f;
constexpr float HcAlpha = 0.8f;
constexpr float HcBeta = 0.94f;

// Draws a random offset of up to 0.01 per axis, scaled by the step `s`, and zeroes the axes the
// brush leaves out. Without a random source the vertex stays where it is.
Vector3 NoiseOffset(const Brush& brush, float s, const Vector3& world, const Placement& placement, Random random) {
    if (!random) return Vector3{0.0f};
    const auto spread = [random] { return random->Range(-NoiseSpan, NoiseSpan); };
    const Vector3 r{spread(), spread(), spread()};
    using Dirs = SS_NoiseFunctionDirections_Internal;
    switch (brush.noiseDirs) {
        case Dirs::XYZ: return r * s;
        case Dirs::XZ: return Vector3{r.x, 0.0f, r.z} * s;
        case Dirs::XY: return Vector3{r.x, r.y, 0.0f} * s;
        case Dirs::YZ: return Vector3{0.0f, r.y, r.z} * s;
        case Dirs::Z: return Vector3{0.0f, 0.0f, r.z} * s;
        case Dirs::Y: return Vector3{0.0f, r.y, 0.0f} * s;
        case Dirs::X: return Vector3{r.x, 0.0f, 0.0f} * s;
        // A single fourth draw scales the whole vector from the object's position, so the vertex
        // slides along that line, outwards or inwards.
        case Dirs::Centrical: return s * spread() * (world - placement.position);
    }
    return Vector3{0.0f};
}

// The signed step of one vertex: raising moves against the brush direction, which points
// into the surface, and the height limits stop a step past them.
float StepOf(const Brush& brush, const Vector3& world) {
    float s = brush.strength;
    if (brush.state == SS_State_Internal::Raise) s = -s;
    // The vertex's height before the step is tested, and only against the limit it is heading for:
    // one below `height.x` can still be raised.
    if (brush.limits.heightEnabled) {
        if (brush.state == SS_State_Internal::Lower && world.y < brush.limits.height.x) s = 0.0f;
        if (brush.state == SS_State_Internal::Raise && world.y > brush.limits.height.y) s = 0.0f;
    }
    return s;
}
}  // namespace

Placement Placement::Of(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    return {position, rotation,
            glm::translate(Matrix4{1.0f}, position) * glm::mat4_cast(rotation) * glm::scale(Matrix4{1.0f}, scale)};
}

void MoveVertices(std::vector<Vector3>& vertices, std::span<const Vector3> origin, const Brush& brush,
                  const Placement& placement, Random random) {
    const Matrix4& toWorld = placement.toWorld;
    // Needs an invertible matrix, so no axis of the scale may be zero.
    const Matrix4 toLocal = glm::inverse(toWorld);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vector3 local = vertices[i];
        const Vector3 world = Vector3(toWorld * platform::Vector4(local, 1.0f));
        const float distance = glm::length((brush.localMeasure ? local : world) - brush.center);
        // Written as a negated less-than so that a NaN distance also skips the vertex. A vertex
        // exactly on the radius is left out too.
        if (!(distance < brush.radius)) continue;

        if (brush.state == SS_State_Internal::Revert) {
            // Each pass covers a tenth of the remaining way, so an offset of 1 becomes 0.9, then
            // 0.81. Strength and limits play no part, and a vertex without an origin entry stays
            // put.
            if (i < origin.size()) vertices[i] = glm::mix(local, origin[i], RevertShare);
            continue;
        }
        // Minus the local position points at the object's own origin. It is not normalised, so
        // vertices farther out take longer steps.
        const Vector3 direction =
            brush.mode == SS_MeshSculptMode_Internal::VerticesDirection ? placement.rotation * -local : brush.direction;
        float s = StepOf(brush, world);
        Vector3 moved = world;
        if (brush.state == SS_State_Internal::Noise) {
            moved += NoiseOffset(brush, s, world, placement, random);
        } else if (brush.state == SS_State_Internal::Raise || brush.state == SS_State_Internal::Lower) {
            s *= RaiseLowerScale;
            // The step fades linearly to zero at the rim: strength 1, radius 0.5 and distance 0.1
            // give 0.05 * 0.4 = 0.02.
            if (brush.sculptingType == SS_SculptingType_Internal::Exponential) s *= brush.radius - distance;
            moved += direction * s;
        } else {
            continue;
        }
        const Vector3 movedLocal = Vector3(toLocal * platform::Vector4(moved, 1.0f));
        if (brush.limits.distanceEnabled && i < origin.size()) {
            const float before = glm::length(local - origin[i]);
            const float after = glm::length(movedLocal - origin[i]);
            // A vertex already past the limit may still come back: with a limit of 1, a move from
            // 1.5 to 1.4 is kept and one from 1.5 to 1.6 is dropped.
            if (after > brush.limits.distance && after > before) continue;
        }
        vertices[i] = movedLocal;
    }
}

void StylizeVertices(std::vector<Vector3>& vertices, const Brush& brush, float intensity) {
    // Distances and blends read this snapshot, so the result does not depend on the order in which
    // vertices are moved. The brush centre is compared with the stored positions directly and must
    // therefore be local. The search runs over all vertices for each one inside the brush.
    const std::vector<Vector3> before = vertices;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (!(glm::length(before[i] - brush.center) < brush.radius)) continue;
        std::size_t nearest = i;
        float best = std::numeric_limits<float>::max();
        for (std::size_t j = 0; j < before.size(); ++j) {
            if (j == i) continue;
            const Vector3 d = before[j] - before[i];
            const float d2 = glm::dot(d, d);
            if (d2 < best) {   // strictly nearer: the first of equally near ones stays
                best = d2;
                nearest = j;
            }
        }
        if (nearest != i) vertices[i] = glm::mix(before[i], before[nearest], intensity);
    }
}

std::vector<Vector3> SmoothVertices(std::span<const Vector3> vertices, std::span<const std::uint32_t> triangles,
                                    const Brush& brush, const Placement& placement, SS_SmoothType_Internal type,
                                    float intensity) {
    if (triangles.empty()) return {vertices.begin(), vertices.end()};
    const platform::SmoothingRegion region{brush.center, brush.radius, placement.toWorld};
    // `intensity` reaches only the Laplacian filter; the other one runs on the fixed `HcAlpha` and
    // `HcBeta`.
    if (type == SS_SmoothType_Internal::LaplacianFilter) return platform::LaplacianFilter(vertices, triangles, intensity, region);
    return platform::HcFilter(vertices, triangles, HcAlpha, HcBeta, region);
}

void RunWorkerPass(const Multithreading_Internal& params, std::vector<Vector3>& vertices,
                   std::span<const Vector3> origin, std::span<const std::uint32_t> triangles, Random random) {
    Brush brush;
    brush.center = params.mth_WorldPoint;
    brush.radius = params.mth_Radius;
    brush.strength = params.mth_Strength;
    brush.state = params.mth_State;
    brush.mode = params.mth_SculptMode;
    brush.direction = params.mth_Direction;
    brush.sculptingType = params.SS_SculptingType;
    brush.noiseDirs = params.mth_NoiseDirs;
    brush.limits = params.mth_Limits;
    brush.localMeasure = true;
    const Placement placement = Placement::Of(params.mth_WorldPos, params.mth_WorldRot, params.mth_WorldScale);
    switch (params.mth_State) {
        case SS_State_Internal::Smooth:
            vertices = SmoothVertices(vertices, triangles, brush, placement, params.mth_SmoothingType,
                                      params.mth_SmoothIntensity);
            break;
        case SS_State_Internal::Stylize: StylizeVertices(vertices, brush, params.mth_StylizeIntensity); break;
        // A state of None also lands here, and `MoveVertices` then leaves the vertices as they
        // are.
        default: MoveVertices(vertices, origin, brush, placement, random); break;
    }
}

}  // namespace Ostrivale::Game::sculpt
