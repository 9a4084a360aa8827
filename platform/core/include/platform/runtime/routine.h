#pragma once
// Routines: C++20 coroutines run by the frame loop. A routine runs up to its first wait
// when started, then resumes at the routine stage of a later frame:
//
//   Routine Stall::doSellGems() {
//       while (hasGemsToSell()) { sellBatch(); co_await WaitSeconds(_interval); }
//   }
//
// A routine may also `co_await` another routine, which runs to its end first.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace platform {

class RoutineScheduler;

enum class WaitKind { None, NextFrame, Seconds, RealtimeSeconds, EndOfFrame, Until };

struct RoutineWait {
    WaitKind kind = WaitKind::None;
    double seconds = 0.0;                // Seconds / RealtimeSeconds: how long
    double until = 0.0;                  // ... and the clock value that ends it
    uint64_t frame = 0;                  // the frame the wait began in
    bool invert = false;                 // Until: wait while the condition holds instead
    std::function<bool()> condition;     // Until
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::coroutine_handle<promise_type> child;   // a routine awaited by this one
        std::coroutine_handle<promise_type> parent;
        RoutineScheduler* scheduler = nullptr;

        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            _handle = std::exchange(other._handle, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool Valid() const { return static_cast<bool>(_handle); }
    // Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(_handle, nullptr); }

    // Awaiting a routine runs it to its end before the awaiting one goes on.
    bool await_ready() const noexcept { return !_handle || _handle.done(); }
    bool await_suspend(Handle awaiting);
    void await_resume() noexcept {}

private:
    void reset() {
        if (_handle) _handle.destroy();
        _handle = nullptr;
    }
    Handle _handle;
};

namespace detail {
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() noexcept {}
};
}  // namespace detail

// Resumes at the routine stage of the next frame.
detail::WaitAwaiter WaitFrame();
// Resumes once `seconds` of scaled game time have passed.
detail::WaitAwaiter WaitSeconds(double seconds);
// Resumes once `seconds` of unscaled time have passed.
detail::WaitAwaiter WaitSecondsRealtime(double seconds);
// Resumes after drawing, at the end of this frame.
detail::WaitAwaiter WaitEndOfFrame();
// Resumes at the first routine stage in which `condition` holds (checked from the next frame).
detail::WaitAwaiter WaitUntil(std::function<bool()> condition);
detail::WaitAwaiter WaitWhile(std::function<bool()> condition);

// Identifies one started routine; it can stop it and tell whether it still runs.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<struct RoutineState> state) : _state(std::move(state)) {}
    bool Running() const;
    void Stop();

private:
    std::weak_ptr<struct RoutineState> _state;
};

}  // namespace platform
