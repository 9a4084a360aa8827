#pragma once
// The vertex work of one brush step, shared by the main-thread step and the worker pass.
#include "game/ground/sculptor/sculpt_types.h"
#include "platform/runtime/random.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Ostrivale::Game::sculpt {

using platform::Matrix4;
using platform::Quaternion;
using platform::Vector3;

// Only the noise brush draws; the other brushes run without a source.
using Random = platform::RandomSource*;

// Where the object stands for this step.
struct Placement {
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Matrix4 toWorld{1.0f};

    // From a snapshot of position, rotation and scale (the worker's view).
    static Placement Of(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
};

// One brush step as plain values.
struct Brush {
    Vector3 center{0.0f};
    float radius = 0.0f;
    float strength = 0.0f;
    SS_State_Internal state = SS_State_Internal::None;
    SS_MeshSculptMode_Internal mode = SS_MeshSculptMode_Internal::BrushDirection;
    Vector3 direction{0.0f};   // the direction of every mode but VerticesDirection
    SS_SculptingType_Internal sculptingType = SS_SculptingType_Internal::Exponential;
    SS_NoiseFunctionDirections_Internal noiseDirs = SS_NoiseFunctionDirections_Internal::XYZ;
    SculptLimits limits;
    // The brush centre and radius are local (worker) or world (main thread).
    bool localMeasure = false;
};

// Raise, Lower, Noise and Revert over the vertices within the brush.
void MoveVertices(std::vector<Vector3>& vertices, std::span<const Vector3> origin, const Brush& brush,
                  const Placement& placement, Random random);

// Each vertex within the brush moves `intensity` of the way to its nearest other vertex.
void StylizeVertices(std::vector<Vector3>& vertices, const Brush& brush, float intensity);

// The smoothing filters over the brush region.
std::vector<Vector3> SmoothVertices(std::span<const Vector3> vertices, std::span<const std::uint32_t> triangles,
                                    const Brush& brush, const Placement& placement, SS_SmoothType_Internal type,
                                    float intensity);

// The worker's pass over its vertex copy with the handed-over parameters.
void RunWorkerPass(const Multithreading_Internal& params, std::vector<Vector3>& vertices,
                   std::span<const Vector3> origin, std::span<const std::uint32_t> triangles, Random random);

}  // namespace Ostrivale::Game::sculpt
