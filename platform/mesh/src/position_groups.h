#pragma once
// Groups of vertices that sit at exactly the same position: the copies a mesh
// splits a vertex into along its seams (hard edges, texture borders).
#include "platform/math/types.h"

#include <cstdint>
#include <span>
#include <vector>

namespace platform::detail {

struct PositionGroups {
    // Vertex indices ordered so that each group is one contiguous run (groups in the
    // order of their first vertex, vertices in index order within a group).
    std::vector<std::uint32_t> order;
    // Start of each run in `order`, plus a final entry equal to order.size().
    std::vector<std::uint32_t> starts;
    // The group of each vertex.
    std::vector<std::uint32_t> groupOf;

    std::size_t Count() const { return starts.size() - 1; }
    std::span<const std::uint32_t> Members(std::size_t group) const {
        return std::span<const std::uint32_t>(order).subspan(starts[group], starts[group + 1] - starts[group]);
    }
};

// Positions are the same when their bits are (with -0 taken as 0), so even NaNs
// from bad data group predictably. Linear in the vertex count.
PositionGroups GroupByPosition(std::span<const Vector3> positions);

}  // namespace platform::detail
