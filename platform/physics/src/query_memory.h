#pragma once
// Queries answered from memory. A walker standing still sweeps the same capsule along the
// same path every step and tests it for overlaps where it stands, as do the sensors it
// carries, and each such query tests every triangle under it. A query's answer depends
// only on the colliders its filter accepts within its reach, met in the broadphase's order:
// while that list, with each one's build, pose and bounds, is what it was when the answer
// was found, the answer is the one found then, to the bit.
#include "culled_queries.h"
#include "triangle_cache.h"
#include "world_impl.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform::physics_detail {

// One collider the filter accepts within a query's reach, as the query would meet it.
struct Neighbour {
    const ObjectTag* tag = nullptr;
    std::uint64_t stamp = 0;
    btTransform pose;
    btVector3 lo, hi;   // its broadphase bounds
    int layer = 0;
    bool trigger = false;
};

// A sweep from `from` to `to`, an overlap test at `from` (and `to`), or a ray (no shape:
// type -1) from `from` to `to` along `dimensions` for `margin`, `onlyFacing` then asking for
// every hit; type -2: whether the first stretch of that ray, up to `to`, is clear of all bounds.
struct QueryKey {
    int shapeType = 0;
    int upAxis = 0;
    btVector3 dimensions;
    btScalar margin = 0;
    btTransform from, to;
    QueryFilter filter;
    bool onlyFacing = false;
    std::uint64_t hash = 0;   // HashOf the rest, worked out once it is made
};

// The key of a query with this shape, or nothing for a shape not remembered (only spheres
// and capsules are: what they cover is known from their dimensions).
std::optional<QueryKey> KeyOf(const btCollisionShape& shape, const btTransform& from, const btTransform& to,
                              const QueryFilter& filter, bool onlyFacing = false);
QueryKey RayKeyOf(const btVector3& from, const btVector3& to, const btVector3& direction, btScalar length,
                  const QueryFilter& filter, bool all);
// How far from its path a shape reaches, whatever way it is turned.
btScalar ReachOf(const btCollisionShape& shape);
// The accepted colliders within `reach` of the query's path, in the broadphase's order, into
// `out`; false when the query cannot be remembered: a body is within reach (with `anyBody`
// false, only one with a part the filter accepts: the hits of any other are all refused).
bool Gather(btBroadphaseInterface& broadphase, btScalar reach, const QueryKey& key, std::vector<Neighbour>& out,
            bool anyBody = true);
// The same colliders, for a query whose answer does not depend on the order it meets them in
// (each collider's part of it is found on its own): by serial where the layers asked for hold
// few, else in the broadphase's order. False only when a body with a part the filter accepts is
// within reach; empty and true: the query can meet nothing it would report.
bool GatherAnyOrder(const WorldImpl& world, btScalar reach, const QueryKey& key, std::vector<Neighbour>& out);
bool Same(const QueryKey& a, const QueryKey& b);
// Equal for keys that are the Same; most others differ in it, so it is compared first.
std::uint64_t HashOf(const QueryKey& key);
bool Same(const std::vector<Neighbour>& a, const std::vector<Neighbour>& b);

// The last answer of each of many queries. A walker makes a few sweeps a step; its sensors,
// the ground meter and every coin's keeper some dozens of overlap tests and rays between them.
// Each query has one place among a few by its key's hash, so one asked every step keeps its
// answer however many others are asked between.
//
// An answer holds while its neighbours are as they were (a list compared one by one), or,
// for a query whose answer does not depend on the order it meets them in, while the stamp of
// the layers it asks for (WorldImpl::LayersChanged) is the one it was found or last confirmed
// with: nothing that query could see has changed, so the list need not even be gathered.
template <class Answer, size_t Size>
class QueryMemory {
    static constexpr size_t Ways = Size < 4 ? Size : 4;
    static_assert(Size % Ways == 0);

public:
    // The answer found for the same query, if nothing on its layers changed since.
    const Answer* Recall(const QueryKey& key, std::uint64_t layers) {
        const Entry* e = find(key, key.hash);
        return e && e->anyOrder && e->layers == layers ? &e->answer : nullptr;
    }
    // The answer found for the same query among the same neighbours, if kept; it then holds
    // with the layers' stamp now.
    const Answer* Recall(const QueryKey& key, const std::vector<Neighbour>& around, std::uint64_t layers = 0) {
        Entry* e = find(key, key.hash);
        if (!e || !Same(e->around, around)) return nullptr;
        e->layers = layers;
        return &e->answer;
    }
    // `anyOrder`: the answer would be the same whatever order its neighbours were met in, so
    // it holds as long as the layers' stamp (0: none known) does.
    void Remember(const QueryKey& key, const std::vector<Neighbour>& around, const Answer& answer, std::uint64_t layers = 0,
                  bool anyOrder = false) {
        const std::uint64_t hash = key.hash;
        Entry* e = find(key, hash);
        if (!e) {
            // The place of this set used longest ago.
            Entry* set = &_entries[hash % (Size / Ways) * Ways];
            e = set;
            for (size_t i = 1; i < Ways; ++i)
                if (set[i].used < e->used) e = &set[i];
            e->key = key;
            e->hash = hash;
        }
        e->around.assign(around.begin(), around.end());
        e->answer = answer;
        e->layers = layers;
        e->anyOrder = anyOrder && layers != 0;
        e->used = ++_clock;
    }

private:
    struct Entry {
        QueryKey key;
        std::uint64_t hash = 0;
        std::vector<Neighbour> around;
        Answer answer;
        std::uint64_t layers = 0;
        bool anyOrder = false;
        std::uint64_t used = 0;   // 0: empty
    };
    Entry* find(const QueryKey& key, std::uint64_t hash) {
        Entry* set = &_entries[hash % (Size / Ways) * Ways];
        for (size_t i = 0; i < Ways; ++i)
            if (set[i].used != 0 && set[i].hash == hash && Same(set[i].key, key)) {
                set[i].used = ++_clock;
                return &set[i];
            }
        return nullptr;
    }
    std::array<Entry, Size> _entries;
    std::uint64_t _clock = 0;
};

using Contacts = std::vector<std::pair<ColliderNative*, btVector3>>;

struct QueryMemories {
    QueryMemory<std::optional<SweepHit>, 8> sweeps;
    QueryMemory<Contacts, 128> contacts;
    QueryMemory<std::vector<RaycastHit>, 1024> rays;   // room for the looks of hundreds of coins' keepers
    std::vector<Neighbour> around;   // scratch for Gather, spared an allocation a query
    // The triangles of the ground meshes near the walkers' sweeps and probes and the sensors'
    // overlap tests, for each build of a collider.
    TriangleCache triangles{[](const btCollisionObject& object) -> std::uint64_t {
        const auto* tag = static_cast<const ObjectTag*>(object.getUserPointer());
        return tag && tag->collider ? tag->stamp : 0;
    }, 16};
    SweepScratch sweeping;   // what the walkers' sweeps work in
    // Scratch of the queries' own: what they found, kept for its storage.
    std::vector<SweepHit> rayHits;
    Contacts contactsFound;
    std::vector<RaycastHit> nearest;
};

}  // namespace platform::physics_detail
