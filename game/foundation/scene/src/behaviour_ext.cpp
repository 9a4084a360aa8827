/*
 * Wraps a callback in a coroutine that waits for a frame or a delay and then calls it unless it is
 * empty. The component's StartRoutine runs the coroutine and supplies the returned handle.
 */
#include "wexmoorly/utils/behaviour_ext.h"

namespace Wexmoorly::Utils::Extensions {
namespace {

// The action is taken by value so that the coroutine frame owns it across the wait.
platform::Routine nextFrame(std::function<void()> action) {
    co_await platform::WaitFrame();
    if (action) action();
}

platform::Routine afterDelay(std::function<void()> action, float delay) {
    co_await platform::WaitSeconds(delay);
    if (action) action();
}

}  // namespace

platform::RoutineHandle BehaviourExt::InvokeOnNextFrame(platform::Component& behaviour, std::function<void()> action) {
    return behaviour.StartRoutine("InvokeOnNextFrame", nextFrame(std::move(action)));
}

platform::RoutineHandle BehaviourExt::InvokeWithDelay(platform::Component& behaviour, std::function<void()> action,
                                                      float delay) {
    return behaviour.StartRoutine("InvokeWithDelay", afterDelay(std::move(action), delay));
}

}  // namespace Wexmoorly::Utils::Extensions
