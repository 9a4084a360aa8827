#pragma once
// An event that stays set until it is reset: every wait while it is set returns at once.
// A waiter also returns when its stop flag is raised and the event is woken.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace Ostrivale::Game::sculpt {

class ManualResetEvent {
public:
    explicit ManualResetEvent(bool signalled) : _set(signalled) {}

    void Set() {
        std::lock_guard lock(_mutex);
        _set = true;
        _changed.notify_all();
    }
    void Reset() {
        std::lock_guard lock(_mutex);
        _set = false;
    }
    bool IsSet() const {
        std::lock_guard lock(_mutex);
        return _set;
    }
    // Lets waiters look at their stop flags again.
    void Wake() {
        std::lock_guard lock(_mutex);
        _changed.notify_all();
    }
    // True once set; false when `stop` was raised first.
    bool Wait(const std::atomic<bool>& stop) {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [&] { return _set || stop.load(); });
        return !stop.load();
    }
    // Sleeps for `duration` unless `stop` is raised meanwhile.
    void SleepFor(std::chrono::milliseconds duration, const std::atomic<bool>& stop) {
        std::unique_lock lock(_mutex);
        _changed.wait_for(lock, duration, [&] { return stop.load(); });
    }

private:
    mutable std::mutex _mutex;
    std::condition_variable _changed;
    bool _set;
};

}  // namespace Ostrivale::Game::sculpt
