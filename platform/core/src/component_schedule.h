#pragma once
// Which components the loop calls in each phase. Lists change while they are walked, so a
// removal leaves a hole that is compacted after the phase, and an addition waits for the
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
        const size_t count = list.size();
        for (size_t i = 0; i < count; ++i)
            if (Component* c = list[i]) call(*c);
        compact(phase);
    }
    size_t Count(Phase phase) const { return _lists[phase].size(); }

private:
    bool wants(const Component& c, Phase phase) const;
    void compact(Phase phase);

    std::vector<Component*> _lists[PhaseCount];
    bool _holes[PhaseCount] = {false, false, false, false};
    std::vector<Weak<Component>> _pendingStarts;
};

}  // namespace platform
