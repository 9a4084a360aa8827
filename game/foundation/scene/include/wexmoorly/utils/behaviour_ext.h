#pragma once
// Delayed calls on behalf of a component: the routine lives on the component, so the call
// is dropped, uncalled, when the component's object is destroyed or deactivated first.
#include "platform/scene/component.h"

#include <functional>

namespace Wexmoorly::Utils::Extensions {

struct BehaviourExt {
    static platform::RoutineHandle InvokeOnNextFrame(platform::Component& behaviour, std::function<void()> action);
    // After `delay` seconds of scaled game time.
    static platform::RoutineHandle InvokeWithDelay(platform::Component& behaviour, std::function<void()> action, float delay);
};

}  // namespace Wexmoorly::Utils::Extensions
