/*
 * Keeps, for each phase, lists of components sorted by execution order, and stores in each
 * component its slot per phase, so taking one out of a list is a direct write, not a search. Add
 * appends to the list, or queues the component while that phase is being walked; Remove leaves a
 * hole; settle closes the holes and lets the queued ones in. Slot numbers, pointers and sleep
 * flags have to change together. Starts go through a separate queue of weak references.
 */
#include "component_schedule.h"

#include <algorithm>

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

// Counts slots: sleepers and holes not yet compacted are included, waiting components are not.
size_t ComponentSchedule::Count(Phase phase) const {
    size_t count = 0;
    for (const OrderList& list : _orders[phase]) count += list.components.size();
    return count;
}

// With lists for 0 and 10, asking for 5 inserts one between them. That insertion can move the
// other lists, so a returned reference is good only until the next one.
ComponentSchedule::OrderList& ComponentSchedule::listFor(Phase phase, int order) {
    auto& lists = _orders[phase];
    auto it = std::lower_bound(lists.begin(), lists.end(), order,
                               [](const OrderList& l, int value) { return l.order < value; });
    if (it == lists.end() || it->order != order) it = lists.insert(it, OrderList{order, {}, {}, false});
    return *it;
}

void ComponentSchedule::Add(Component& c) {
    for (int p = 0; p < PhaseCount; ++p) {
        // Any slot but -1 means placed or waiting already, so a second Add changes nothing.
        if (!wants(c, static_cast<Phase>(p)) || c._scheduleSlot[p] != -1) continue;
        if (_walking[p] > 0) {
            c._scheduleSlot[p] = kWaiting;
            _waiting[p].push_back(&c);
        } else {
            append(c, static_cast<Phase>(p));
        }
    }
}

void ComponentSchedule::append(Component& c, Phase phase) {
    OrderList& list = listFor(phase, c._executionOrder);
    // Holes at the end hold no one's place: a component switched off and on again between
    // two walks reuses its own.
    while (!list.components.empty() && !list.components.back()) {
        list.components.pop_back();
        list.asleep.pop_back();
    }
    c._scheduleSlot[phase] = static_cast<int>(list.components.size());
    list.components.push_back(&c);
    list.asleep.push_back(phase == FixedUpdatePhase && c._fixedAsleep ? 1 : 0);
}

void ComponentSchedule::SetFixedAsleep(Component& c, bool asleep) {
    c._fixedAsleep = asleep;
    // One waiting for its slot, or out of the schedule, takes the flag with it when it comes in.
    if (const int slot = c._scheduleSlot[FixedUpdatePhase]; slot >= 0)
        listFor(FixedUpdatePhase, c._executionOrder).asleep[static_cast<size_t>(slot)] = asleep ? 1 : 0;
}

void ComponentSchedule::Remove(Component& c) {
    for (int p = 0; p < PhaseCount; ++p) {
        const int slot = c._scheduleSlot[p];
        if (slot == kWaiting) {
            std::erase(_waiting[p], &c);
        } else if (slot >= 0) {
            OrderList& list = listFor(static_cast<Phase>(p), c._executionOrder);
            // Only nulled, so the other slots and a walk in progress keep their indices. Finding
            // the list again relies on _executionOrder being the same as at append.
            list.components[static_cast<size_t>(slot)] = nullptr;
            list.holes = true;
        }
        c._scheduleSlot[p] = -1;
    }
}

void ComponentSchedule::settle(Phase phase) {
    for (OrderList& list : _orders[phase]) {
        if (!list.holes) continue;
        size_t out = 0;
        for (size_t i = 0; i < list.components.size(); ++i) {
            Component* c = list.components[i];
            if (!c) continue;
            // [A, hole, B] becomes [A, B] and B's slot goes from 2 to 1. As out never passes i, no
            // unread entry is overwritten.
            c->_scheduleSlot[phase] = static_cast<int>(out);
            list.asleep[out] = list.asleep[i];
            list.components[out++] = c;
        }
        list.components.resize(out);
        list.asleep.resize(out);
        list.holes = false;
    }
    auto waiting = std::move(_waiting[phase]);
    _waiting[phase].clear();
    for (Component* c : waiting) {
        c->_scheduleSlot[phase] = -1;
        append(*c, phase);
    }
}

void ComponentSchedule::RunPendingStarts() {
    while (!_pendingStarts.empty()) {
        // Start may queue more, so the batch is taken out first and the loop repeats until the
        // queue stays empty. Entries failing the check below are dropped.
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
