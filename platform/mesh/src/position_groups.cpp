#include "position_groups.h"

#include <algorithm>
#include <bit>

namespace platform::detail {

namespace {

struct PositionKey {
    std::uint64_t xy;
    std::uint32_t z;
    bool operator==(const PositionKey&) const = default;
    bool operator<(const PositionKey& o) const { return xy < o.xy || (xy == o.xy && z < o.z); }
};

PositionKey keyOf(const Vector3& p) {
    const auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f == 0.0f ? 0.0f : f); };
    return {(std::uint64_t{bits(p.x)} << 32) | bits(p.y), bits(p.z)};
}

}  // namespace

PositionGroups GroupByPosition(std::span<const Vector3> positions) {
    const auto count = static_cast<std::uint32_t>(positions.size());
    std::vector<PositionKey> keys(count);
    for (std::uint32_t i = 0; i < count; ++i) keys[i] = keyOf(positions[i]);

    PositionGroups groups;
    groups.order.resize(count);
    for (std::uint32_t i = 0; i < count; ++i) groups.order[i] = i;
    std::sort(groups.order.begin(), groups.order.end(),
              [&](std::uint32_t a, std::uint32_t b) { return keys[a] < keys[b] || (keys[a] == keys[b] && a < b); });

    groups.groupOf.resize(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        if (i == 0 || keys[groups.order[i]] != keys[groups.order[i - 1]]) {
            groups.starts.push_back(i);
        }
        groups.groupOf[groups.order[i]] = static_cast<std::uint32_t>(groups.starts.size() - 1);
    }
    groups.starts.push_back(count);
    return groups;
}

}  // namespace platform::detail
