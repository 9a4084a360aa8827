#pragma once
// Which components the loop calls in each phase: by their type's execution order, and
// within one value by when they were enabled. Each value has a list of its own, so enabling
// a component only appends. Lists change while they are walked, so a removal leaves a hole
// that is compacted after the phase, and an addition waits for the next walk. A component
// asleep in the fixed steps keeps its slot and is passed over, so one woken during a walk
// still has its turn in it when that has not come yet.
#include "platform/scene/component.h"

#include <vector>

namespace platform {

class ComponentSchedule {
public:
    enum Phase { FixedUpdatePhase = 0, UpdatePhase = 1, LateUpdatePhase = 2, ApplicationPhase = 3, PhaseCount = 4 };

    void Add(Component& c);
    void Remove(Component& c);
    // Skips `c` in the fixed steps while asleep; it keeps its place in its list meanwhile.
    void SetFixedAsleep(Component& c, bool asleep);
    void QueueStart(Component& c) { _pendingStarts.push_back(Weak<Component>(&c)); }
    void RunPendingStarts();

    template <typename F>
    void Each(Phase phase, F&& call) {
        // No list is added during a walk (additions wait), so the indices stay valid.
        auto& lists = _orders[phase];
        ++_walking[phase];
        for (size_t o = 0; o < lists.size(); ++o) {
            const size_t count = lists[o].components.size();
            for (size_t i = 0; i < count; ++i)
                if (!lists[o].asleep[i])   // read from the list: a sleeper's own memory is not touched
                    if (Component* c = lists[o].components[i]) call(*c);
        }
        if (--_walking[phase] == 0) settle(phase);
    }
    size_t Count(Phase phase) const;

private:
    static constexpr int kWaiting = -2;   // slot of a component added during a walk

    struct OrderList {
        int order = 0;
        std::vector<Component*> components;
        std::vector<unsigned char> asleep;   // beside each slot: skipped in the walk
        bool holes = false;
    };

    bool wants(const Component& c, Phase phase) const;
    OrderList& listFor(Phase phase, int order);
    void append(Component& c, Phase phase);
    void settle(Phase phase);

    std::vector<OrderList> _orders[PhaseCount];     // by ascending execution order
    std::vector<Component*> _waiting[PhaseCount];   // added while the phase was walked
    int _walking[PhaseCount] = {0, 0, 0, 0};
    std::vector<Weak<Component>> _pendingStarts;
};

}  // namespace platform
