#pragma once
// The ground cell's dig deformer: carves one shovel dig into the cell's mesh (a bowl whose
// depth profile comes from a curve, roughened by 3D noise, stopped at the floor) and lifts a
// new cell by a smooth relief. Works on the cell's own copy of its vertices; the mesh is
// updated before each call returns.
#include "platform/mesh/animation_curve.h"
#include "platform/mesh/mesh_filter.h"
#include "platform/scene/component.h"

#include <functional>
#include <vector>

namespace Ostrivale::Game {

class GroundDeformable2 final : public platform::Component {
public:
    enum class exp_AxisType { Y_Only = 0, TowardsObjectsPivot = 1, CrossProduct = 2, NormalsDirection = 3 };

    // Takes the object's mesh filter and gives it a dynamic copy of its own (once).
    void Initialize();
    bool IsInitialized() const { return _meshFilter != nullptr; }

    void DeformForDig(const platform::Vector3& worldPoint, const platform::AnimationCurve& curve, float lowerWorldCoordY);
    void ApplyRelief(float kReliefMin, float kReliefMax, float size);
    void DeformAtPoint(const platform::Vector3& worldPoint);

    // Mean of six 2D noise samples over the ordered coordinate pairs.
    float PerlinNoise3D(float x, float y, float z) const;

    // The 2D noise (about 0..1) the deformer samples; tests may replace it.
    using Noise2D = std::function<float(float, float)>;
    void SetNoise(Noise2D noise) { _noise = std::move(noise); }

    const std::vector<platform::Vector3>& WorkingVertices() const { return workingVertices; }

    platform::AnimationCurve _reliefCurve = platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    exp_AxisType ppAxis = exp_AxisType::Y_Only;
    float ppRadius = 0.1f;
    float ppFalloff = 1.0f;
    float ppIntensity = 0.1f;
    bool ppRecalculateNormals = true;
    bool ppRecalculateBounds = true;

private:
    bool ready(const char* operation) const;
    platform::Vector3 pushDirection(size_t index, const platform::Vector3& vertex, const platform::Vector3& localPoint,
                                    const platform::Matrix4& toWorld) const;
    void applyToMesh(bool normals, bool bounds);
    // Whether the dig's roughness noise can change a vertex pushed by `push` (fall-off times k).
    bool roughnessCounts(float push) const;
    float noise(float x, float y) const;

    platform::MeshFilter* _meshFilter = nullptr;
    std::vector<platform::Vector3> workingVertices;
    Noise2D _noise;
};

}  // namespace Ostrivale::Game
