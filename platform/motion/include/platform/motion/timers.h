#pragma once
// Reactive-style timers, an engine module driven in the animate step:
//   engine.AddModule<Timers>(engine.GetTime());
// Each timer is a subscription: its Connection stops it, so keeping it in the owner's
// Connections list ends the timer with the owner. A timer may also name an owner object
// and then ends by itself when that object is destroyed; an owner destroyed by the timer's
// own action is not called again. A timer with no owner object lives by its connection
// alone: released, it would call back for ever into who knows what, so it is stopped with
// an error line instead.
//
// Timers run on game (scaled) time unless told otherwise; a timer is due at the first frame
// whose clock has reached its time, and fires at most once a frame.
#include "platform/runtime/engine_module.h"
#include "platform/runtime/time.h"
#include "platform/scene/weak.h"
#include "platform/signals/connection.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

enum class TimerClock { Scaled, Unscaled };

struct TimerOptions {
    TimerClock clock = TimerClock::Scaled;
    const Trackable* owner = nullptr;
};

class Timers final : public EngineModule {
public:
    using Action = std::function<void()>;

    explicit Timers(const Time& time) : _time(time) {}
    ~Timers() override;

    // Once, `seconds` from now.
    [[nodiscard]] Connection Timer(float seconds, Action action, TimerOptions options = {});
    // First after `dueSeconds`, then every `periodSeconds`.
    [[nodiscard]] Connection Timer(float dueSeconds, float periodSeconds, Action action, TimerOptions options = {});
    // Every `periodSeconds`, the first one period from now.
    [[nodiscard]] Connection Interval(float periodSeconds, Action action, TimerOptions options = {});
    // Once, `frames` frames from now (1: the next frame).
    [[nodiscard]] Connection TimerFrames(int frames, Action action, const Trackable* owner = nullptr);

    // Stops every timer whose owner is `owner` (an object going back to its pool); returns how many.
    int Drop(const Trackable& owner);

    size_t ActiveCount() const;
    void OnAnimate(float dt) override;

private:
    struct Entry {
        std::uint64_t id = 0;
        Action action;
        bool frames = false;
        TimerClock clock = TimerClock::Scaled;
        double due = 0.0;         // clock time, or frame number
        double period = -1.0;     // below zero: once
        bool hasOwner = false;
        std::weak_ptr<void> owner;
        std::weak_ptr<void> connection;   // expires when the connection is dropped or released
        bool stopped = false;
    };
    Connection add(std::shared_ptr<Entry> entry);
    double now(TimerClock clock) const;

    const Time& _time;
    std::uint64_t _nextId = 1;
    // Shared with the connections, which mark an entry stopped.
    std::shared_ptr<std::vector<std::shared_ptr<Entry>>> _entries = std::make_shared<std::vector<std::shared_ptr<Entry>>>();
};

}  // namespace platform
