#pragma once
// Recomputes a mesh's normals only around the positions that moved since they were
// last computed, to the same bits as a full recomputation: a vertex's normal is its
// faces' cross products summed from zero in face order, so redoing that sum for
// each vertex of a face touching a moved position gives what the full pass would.
#include "platform/mesh/mesh.h"

#include <array>
#include <cstdint>
#include <vector>

namespace platform::detail {

struct NormalsReuse {
    // The positions the normals were last computed from, compared bitwise (a NaN
    // stays itself, and -0 differs from +0 because its cross products may).
    std::vector<Vector3> positions;
    // The triangles as the full pass visits them (quads split, bad indices skipped).
    std::vector<std::array<std::uint32_t, 3>> faces;
    // Per vertex, its faces in face order, a face once per corner naming the vertex
    // (so a face repeating a vertex adds twice, as in the full pass).
    std::vector<std::uint32_t> firstFace;  // vertex count + 1 entries into vertexFaces
    std::vector<std::uint32_t> vertexFaces;
    // The mesh's version when its positions last equalled `positions`.
    std::uint64_t positionsVersion = 0;
    // The corners of the bounds of `positions` (as the full walk folds them), while
    // `boundsKnown`: a step that moves only positions off the bounds' planes follows them.
    bool boundsKnown = false;
    Vector3 boundsLo{0.0f};
    Vector3 boundsHi{0.0f};
    // Scratch kept to spare allocations: `touched` is all zero between uses.
    std::vector<std::uint32_t> moved;
    std::vector<std::uint32_t> redo;
    std::vector<std::uint8_t> touched;
};

// The faces and positions of `mesh` as they are now.
void KeepForReuse(const Mesh& mesh, NormalsReuse& reuse);

// Brings `normals`, and the bounds while known, (computed from reuse.positions) up to date with `positions`.
// False, with nothing changed, when so much moved that a full pass is cheaper.
bool RecomputeMovedNormals(NormalsReuse& reuse, const std::vector<Vector3>& positions, std::vector<Vector3>& normals);

}  // namespace platform::detail
