// Normals smoothed across split vertices up to an angle.
#include "mesh_faces.h"
#include "platform/mesh/mesh.h"
#include "position_groups.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace platform {

// A vertex adds the unnormalized sums of others at its position, so larger faces weigh more in the
// result.
void Mesh::RecalculateNormalsSmoothed(float angleDegrees) {
    std::vector<Vector3> sums;
    detail::AccumulateFaceNormals(*this, sums);
    std::vector<Vector3> own(sums.size());
    for (std::size_t i = 0; i < sums.size(); ++i) own[i] = detail::NormalizedOrZero(sums[i]);

    // A dot product above this cosine means an angle below the limit: at 60 degrees the limit is
    // 0.5, so normals 45 degrees apart (0.71) blend and those 90 apart (0) do not.
    const float cosLimit = std::cos(angleDegrees * math::Deg2Rad);
    const detail::PositionGroups groups = detail::GroupByPosition(_vertices);
    // Comparisons read the unsmoothed normals, so visiting order does not matter.
    std::vector<Vector3> normals = own;
    for (std::size_t g = 0; g < groups.Count(); ++g) {
        const auto members = groups.Members(g);
        if (members.size() < 2) continue;
        for (std::uint32_t i : members) {
            if (own[i] == Vector3{0.0f}) continue;
            Vector3 sum = sums[i];
            for (std::uint32_t j : members) {
                if (j != i && own[j] != Vector3{0.0f} && glm::dot(own[i], own[j]) > cosLimit) sum += sums[j];
            }
            normals[i] = detail::NormalizedOrZero(sum);
        }
    }
    SetNormals(std::move(normals));
}

}  // namespace platform
