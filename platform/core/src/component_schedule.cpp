#include "component_schedule.h"

namespace platform {

bool ComponentSchedule::wants(const Component& c, Phase phase) const {
    switch (phase) {
        case FixedUpdatePhase: return c._callbacks.fixedUpdate;
        case UpdatePhase: return c._callbacks.update;
        case LateUpdatePhase: return c._callbacks.lateUpdate;
        case ApplicationPhase: return c._callbacks.applicationEvents;
        default: return false;
    }
}

void ComponentSchedule::Add(Component& c) {
    for (int p = 0; p < PhaseCount; ++p) {
        if (!wants(c, static_cast<Phase>(p)) || c._scheduleSlot[p] != -1) continue;
        if (_walking[p] > 0) {
            c._scheduleSlot[p] = kWaiting;
            _waiting[p].push_back(&c);
        } else {
            insert(c, static_cast<Phase>(p));
        }
    }
}

void ComponentSchedule::insert(Component& c, Phase phase) {
    compact(phase);
    auto& list = _lists[phase];
    // After every component of the same or a lower value: ties stay in enable order.
    size_t at = list.size();
    while (at > 0 && list[at - 1]->_executionOrder > c._executionOrder) --at;
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), &c);
    for (size_t i = at; i < list.size(); ++i) list[i]->_scheduleSlot[phase] = static_cast<int>(i);
}

void ComponentSchedule::Remove(Component& c) {
    for (int p = 0; p < PhaseCount; ++p) {
        const int slot = c._scheduleSlot[p];
        if (slot == kWaiting) {
            std::erase(_waiting[p], &c);
        } else if (slot >= 0) {
            _lists[p][slot] = nullptr;
            _holes[p] = true;
        }
        c._scheduleSlot[p] = -1;
    }
}

void ComponentSchedule::settle(Phase phase) {
    compact(phase);
    auto waiting = std::move(_waiting[phase]);
    _waiting[phase].clear();
    for (Component* c : waiting) {
        c->_scheduleSlot[phase] = -1;
        insert(*c, phase);
    }
}

void ComponentSchedule::compact(Phase phase) {
    if (!_holes[phase]) return;
    auto& list = _lists[phase];
    size_t out = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!list[i]) continue;
        list[out] = list[i];
        list[out]->_scheduleSlot[phase] = static_cast<int>(out);
        ++out;
    }
    list.resize(out);
    _holes[phase] = false;
}

void ComponentSchedule::RunPendingStarts() {
    while (!_pendingStarts.empty()) {
        auto pending = std::move(_pendingStarts);
        _pendingStarts.clear();
        for (auto& weak : pending) {
            Component* c = weak.Get();
            if (!c || c->_started || c->_destroyed || !c->_enabledCalled) continue;
            c->_started = true;
            c->Start();
        }
    }
}

}  // namespace platform
