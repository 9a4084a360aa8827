#pragma once
// Multicast event: any number of handlers, called in subscription order. Handlers may be
// added or removed while the event is being raised: one added during a raise is first
// called on the next raise, one removed during a raise is not called again.
#include "platform/signals/connection.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : _state(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) = default;
    Event& operator=(Event&&) = default;

    // The returned connection removes the handler when disconnected or destroyed.
    [[nodiscard]] Connection Subscribe(Handler handler) {
        const uint64_t id = ++_state->nextId;
        _state->entries.push_back(std::make_shared<Entry>(Entry{id, std::move(handler), true}));
        std::weak_ptr<State> weak = _state;
        return Connection([weak, id] {
            if (auto s = weak.lock()) s->remove(id);
        });
    }

    // For handlers that live as long as the event itself.
    void SubscribeForever(Handler handler) { Subscribe(std::move(handler)).Release(); }

    void Invoke(Args... args) const {
        if (_state->entries.empty()) return;
        // A snapshot keeps iteration valid while handlers change the list.
        const auto snapshot = _state->entries;
        for (const auto& entry : snapshot) {
            if (entry->alive) entry->handler(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

    size_t SubscriberCount() const { return _state->entries.size(); }
    void Clear() {
        for (auto& e : _state->entries) e->alive = false;
        _state->entries.clear();
    }

private:
    struct Entry {
        uint64_t id;
        Handler handler;
        bool alive;
    };
    struct State {
        uint64_t nextId = 0;
        std::vector<std::shared_ptr<Entry>> entries;
        void remove(uint64_t id) {
            for (auto it = entries.begin(); it != entries.end(); ++it) {
                if ((*it)->id == id) {
                    (*it)->alive = false;
                    entries.erase(it);
                    return;
                }
            }
        }
    };
    std::shared_ptr<State> _state;
};

}  // namespace platform
