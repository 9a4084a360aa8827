#pragma once
// Sweeps answered from memory. A walker standing still sweeps the same capsule along the
// same path every step, and each sweep tests every triangle under it. A sweep's answer
// depends only on the colliders its filter accepts near its path, met in the broadphase's
// order: while that list, with each one's build, pose and bounds, is what it was when the
// answer was found, the answer is the one found then, to the bit.
#include "world_impl.h"

#include <array>
#include <optional>
#include <vector>

namespace platform::physics_detail {

// One collider the filter accepts within a sweep's reach, as the sweep would meet it.
struct Neighbour {
    const ObjectTag* tag = nullptr;
    std::uint64_t stamp = 0;
    btTransform pose;
    btVector3 lo, hi;   // its broadphase bounds
    int layer = 0;
    bool trigger = false;
};

struct SweepKey {
    int shapeType = 0;
    int upAxis = 0;
    btVector3 dimensions;
    btScalar margin = 0;
    btTransform from, to;
    QueryFilter filter;
    bool onlyFacing = false;
};

class SweepMemory {
public:
    // The key of a sweep of this shape, or nothing for a shape not remembered (only spheres
    // and capsules are: what they sweep is known from their dimensions).
    static std::optional<SweepKey> KeyOf(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                                         const QueryFilter& filter, bool onlyFacing);
    // The accepted colliders within reach of the sweep, in the broadphase's order, into
    // `out`; false when the sweep cannot be remembered (a body is within reach).
    static bool Gather(btBroadphaseInterface& broadphase, const btConvexShape& shape, const SweepKey& key,
                       std::vector<Neighbour>& out);

    // The answer found for the same sweep among the same neighbours, if kept.
    const std::optional<SweepHit>* Recall(const SweepKey& key, const std::vector<Neighbour>& around) const;
    void Remember(const SweepKey& key, const std::vector<Neighbour>& around, const std::optional<SweepHit>& hit);

    // Scratch for Gather, kept to spare an allocation a sweep.
    std::vector<Neighbour> around;

private:
    struct Entry {
        SweepKey key;
        std::vector<Neighbour> around;
        std::optional<SweepHit> hit;
        bool used = false;
    };
    // A walker makes a few different sweeps a step; a handful of answers covers them.
    std::array<Entry, 8> _entries;
    size_t _next = 0;
};

}  // namespace platform::physics_detail
