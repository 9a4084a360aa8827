#pragma once
// Smoothing filters over a triangle list, for brushes that even out sculpted
// ground. Vertices at the same position (the split copies along seams) move as
// one, so smoothing never opens cracks along seams.
//
// Both return new positions for every vertex; only vertices inside the region (all
// when there is none) move, but vertices outside still pull on their neighbours.
#include "platform/math/types.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

// A sphere in which vertices are smoothed. The vertices and the centre are given
// in the mesh's local space; both are taken through `toWorld` before the distance
// is compared with `radius`, so the radius is in world units.
struct SmoothingRegion {
    Vector3 center{0.0f};
    float radius = 0.0f;
    Matrix4 toWorld{1.0f};
};

// Moves each vertex by `intensity` (0..1) of the way to the mean of its neighbours.
std::vector<Vector3> LaplacianFilter(std::span<const Vector3> vertices, std::span<const std::uint32_t> triangles,
                                     float intensity, const std::optional<SmoothingRegion>& region = std::nullopt);

// Humphrey's-classes smoothing: a full Laplacian step, then pulled back by the
// difference to a blend of the original positions (weight `alpha`) and the input
// (1 - `alpha`), itself mixed with the neighbours' differences (weight 1 - `beta`).
// It keeps the volume that plain Laplacian smoothing shrinks away. Without
// original positions (or with a different count of them) the input stands in.
std::vector<Vector3> HcFilter(std::span<const Vector3> vertices, std::span<const std::uint32_t> triangles,
                              float alpha, float beta, const std::optional<SmoothingRegion>& region = std::nullopt);
std::vector<Vector3> HcFilter(std::span<const Vector3> vertices, std::span<const Vector3> original,
                              std::span<const std::uint32_t> triangles, float alpha, float beta,
                              const std::optional<SmoothingRegion>& region = std::nullopt);

}  // namespace platform
