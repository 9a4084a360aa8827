#pragma once
// Which components the loop calls in each phase, ordered by their type's execution order
// and, within one value, by when they were enabled. Lists change while they are walked, so
// a removal leaves a hole that is compacted after the phase, and an addition waits for the
// next walk.
#include "platform/scene/component.h"

#include <vector>

namespace platform {

class ComponentSchedule {
public:
    enum Phase { FixedUpdatePhase = 0, UpdatePhase = 1, LateUpdatePhase = 2, ApplicationPhase = 3, PhaseCount = 4 };

    void Add(Component& c);
    void Remove(Component& c);
    void QueueStart(Component& c) { _pendingStarts.push_back(Weak<Component>(&c)); }
    void RunPendingStarts();

    template <typename F>
    void Each(Phase phase, F&& call) {
        auto& list = _lists[phase];
        ++_walking[phase];
        const size_t count = list.size();
        for (size_t i = 0; i < count; ++i)
            if (Component* c = list[i]) call(*c);
        --_walking[phase];
        if (_walking[phase] == 0) settle(phase);
    }
    size_t Count(Phase phase) const { return _lists[phase].size(); }

private:
    static constexpr int kWaiting = -2;   // slot of a component added during a walk

    bool wants(const Component& c, Phase phase) const;
    void insert(Component& c, Phase phase);
    void settle(Phase phase);
    void compact(Phase phase);

    std::vector<Component*> _lists[PhaseCount];
    std::vector<Component*> _waiting[PhaseCount];   // added while the phase was walked
    bool _holes[PhaseCount] = {false, false, false, false};
    int _walking[PhaseCount] = {0, 0, 0, 0};
    std::vector<Weak<Component>> _pendingStarts;
};

}  // namespace platform
