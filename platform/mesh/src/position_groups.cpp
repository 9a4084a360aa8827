/*
 * Sorts vertices into groups by exact position in two passes. The first turns each position into a
 * bit key and finds or creates its group in a hash table, filling groupOf. The second is a
 * counting sort over groupOf that yields starts and order, so it needs the group count to be
 * final.
 */
#include "position_groups.h"

#include <bit>

namespace platform::detail {

namespace {

struct PositionKey {
    std::uint32_t x, y, z;
    bool operator==(const PositionKey&) const = default;
};

PositionKey keyOf(const Vector3& p) {
    // The comparison holds for -0 too, so both zeros give the same bits. A NaN fails it and keeps
    // its own bits, which as integers equal themselves.
    const auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f == 0.0f ? 0.0f : f); };
    return {bits(p.x), bits(p.y), bits(p.z)};
}

std::uint32_t hashOf(const PositionKey& k) {
    std::uint64_t h = (std::uint64_t{k.x} * 0x9E3779B97F4A7C15ull) ^ (std::uint64_t{k.y} * 0xC2B2AE3D27D4EB4Full) ^
                      (std::uint64_t{k.z} * 0x165667B19E3779F9ull);
    // The slot mask keeps only low bits, so the high ones are folded down; coordinates such as 1.0
    // and 2.0 differ only in their high bits.
    h ^= h >> 29;
    return static_cast<std::uint32_t>(h);
}

}  // namespace

PositionGroups GroupByPosition(std::span<const Vector3> positions) {
    const auto count = static_cast<std::uint32_t>(positions.size());
    PositionGroups groups;
    groups.groupOf.resize(count);

    // Groups numbered in order of their first vertex, found through an open-addressing
    // table (linear probing, at most half full) of group numbers.
    std::uint32_t capacity = 16;
    while (capacity < 2 * count) capacity *= 2;
    constexpr std::uint32_t empty = 0xFFFFFFFF;
    std::vector<std::uint32_t> table(capacity, empty);
    std::vector<PositionKey> groupKeys;
    for (std::uint32_t i = 0; i < count; ++i) {
        const PositionKey key = keyOf(positions[i]);
        std::uint32_t slot = hashOf(key) & (capacity - 1);
        while (table[slot] != empty && !(groupKeys[table[slot]] == key)) slot = (slot + 1) & (capacity - 1);
        if (table[slot] == empty) {
            table[slot] = static_cast<std::uint32_t>(groupKeys.size());
            groupKeys.push_back(key);
        }
        groups.groupOf[i] = table[slot];
    }

    // Runs of each group's vertices, in vertex order.
    const std::size_t groupCount = groupKeys.size();
    groups.starts.assign(groupCount + 1, 0);
    // Counts go one place up so that the running sum turns them into starts: groupOf 0, 1, 0 gives
    // 0, 2, 1 and then 0, 2, 3.
    for (std::uint32_t g : groups.groupOf) ++groups.starts[g + 1];
    for (std::size_t g = 0; g < groupCount; ++g) groups.starts[g + 1] += groups.starts[g];
    // A write cursor per group, copied so that starts stays intact.
    std::vector<std::uint32_t> next(groups.starts.begin(), groups.starts.end() - 1);
    groups.order.resize(count);
    for (std::uint32_t i = 0; i < count; ++i) groups.order[next[groups.groupOf[i]]++] = i;
    return groups;
}

}  // namespace platform::detail
