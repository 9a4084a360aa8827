#include "platform/motion/timers.h"

#include "platform/runtime/log.h"
#include "tween_state.h"

#include <algorithm>

namespace platform {

namespace {
// Time sums drift by a few ulps; a timer due within this is due.
constexpr double DueSlack = 1e-6;
}  // namespace

Timers::~Timers() = default;

double Timers::now(TimerClock clock) const { return clock == TimerClock::Scaled ? _time.time : _time.unscaledTime; }

Connection Timers::add(std::shared_ptr<Entry> entry) {
    entry->id = _nextId++;
    _entries->push_back(entry);
    std::weak_ptr<Entry> weak = entry;
    auto alive = std::make_shared<char>(0);
    entry->connection = alive;
    return Connection([weak, alive] {
        if (auto e = weak.lock()) e->stopped = true;
    });
}

Connection Timers::Timer(float seconds, Action action, TimerOptions options) {
    auto e = std::make_shared<Entry>();
    e->action = std::move(action);
    e->clock = options.clock;
    e->due = now(options.clock) + std::max(0.0f, seconds);
    e->hasOwner = options.owner != nullptr;
    if (options.owner) e->owner = options.owner->LifetimeToken();
    return add(std::move(e));
}

Connection Timers::Timer(float dueSeconds, float periodSeconds, Action action, TimerOptions options) {
    auto e = std::make_shared<Entry>();
    e->action = std::move(action);
    e->clock = options.clock;
    e->due = now(options.clock) + std::max(0.0f, dueSeconds);
    // A period of zero would fire every frame for ever; that is what it asks for.
    e->period = std::max(0.0f, periodSeconds);
    e->hasOwner = options.owner != nullptr;
    if (options.owner) e->owner = options.owner->LifetimeToken();
    return add(std::move(e));
}

Connection Timers::Interval(float periodSeconds, Action action, TimerOptions options) {
    return Timer(periodSeconds, periodSeconds, std::move(action), options);
}

Connection Timers::TimerFrames(int frames, Action action, const Trackable* owner) {
    auto e = std::make_shared<Entry>();
    e->action = std::move(action);
    e->frames = true;
    e->due = static_cast<double>(_time.frameCount) + std::max(1, frames);
    e->hasOwner = owner != nullptr;
    if (owner) e->owner = owner->LifetimeToken();
    return add(std::move(e));
}

int Timers::Drop(const Trackable& owner) {
    const std::weak_ptr<void> token = owner.LifetimeToken();
    int count = 0;
    for (const auto& e : *_entries) {
        if (e->stopped || !e->hasOwner) continue;
        if (motion_detail::SameLife(e->owner, token)) {
            e->stopped = true;
            ++count;
        }
    }
    return count;
}

size_t Timers::ActiveCount() const {
    return static_cast<size_t>(std::count_if(_entries->begin(), _entries->end(), [](const auto& e) {
        return !e->stopped && !(e->hasOwner && e->owner.expired()) && !(!e->hasOwner && e->connection.expired());
    }));
}

void Timers::OnAnimate(float) {
    // Those there now, by index: timers made by an action are appended and wait for the next
    // frame, and no entry leaves the list before the walk is over, so each one stays alive
    // while it runs (an action that adds may move the list, not the entries).
    auto& entries = *_entries;
    const size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry* e = entries[i].get();
        if (e->stopped) continue;
        if (e->hasOwner && e->owner.expired()) {
            e->stopped = true;
            continue;
        }
        if (!e->hasOwner && e->connection.expired()) {
            Log::Error("ERROR#Timer: a timer without an owner object had its connection released; it is stopped");
            e->stopped = true;
            continue;
        }
        const double clock = e->frames ? static_cast<double>(_time.frameCount) : now(e->clock);
        if (clock + DueSlack < e->due) continue;
        if (e->period < 0.0)
            e->stopped = true;
        else
            e->due += e->period;
        // It may stop and drop its own timer: that only marks the entry, which stays.
        e->action();
    }
    std::erase_if(*_entries, [](const auto& e) { return e->stopped; });
}

}  // namespace platform
