/*
 * Keeps parameters in maps by name, where a lookup that misses returns zero or false without
 * adding an entry. LateUpdate clears the goals before raising the event, so a goal no handler sets
 * again falls back to zero weights.
 */
#include "platform/motion/animator.h"

#include "platform/runtime/log.h"

#include <cmath>

namespace platform {

void Animator::SetTrigger(std::string_view name) {
    _triggers.insert(std::string(name));
    // Counts a repeated set too, although the set above holds the name once.
    ++_triggerCounts[std::string(name)];
}

float Animator::GetFloat(std::string_view name) const {
    auto it = _floats.find(name);
    return it == _floats.end() ? 0.0f : it->second;
}

int Animator::GetInteger(std::string_view name) const {
    auto it = _ints.find(name);
    return it == _ints.end() ? 0 : it->second;
}

bool Animator::GetBool(std::string_view name) const {
    auto it = _bools.find(name);
    return it != _bools.end() && it->second;
}

int Animator::TriggerCount(std::string_view name) const {
    auto it = _triggerCounts.find(name);
    return it == _triggerCounts.end() ? 0 : it->second;
}

void Animator::SetSpeed(float speed) {
    // The finite test is what catches NaN, which is not below zero.
    if (!std::isfinite(speed) || speed < 0.0f) {
        Log::Error("ERROR#anim1speed: animator speed {} refused on {}", speed, Name());
        return;
    }
    _speed = speed;
}

void Animator::LateUpdate(float) {
    _goals = {};
    OnAnimatorIK(*this);
}

}  // namespace platform
