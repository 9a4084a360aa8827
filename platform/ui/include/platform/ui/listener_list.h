#pragma once
// Listeners wired by designer data (a template builder) rather than subscribed by code:
// a plain list called in order. Listeners added while it runs are first called on the
// next run.
#include <functional>
#include <vector>

namespace platform::ui {

template <typename... Args>
class ListenerList {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { _listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { _listeners.clear(); }
    size_t Count() const { return _listeners.size(); }

    void Invoke(Args... args) const {
        const auto snapshot = _listeners;
        for (const auto& l : snapshot)
            if (l) l(args...);
    }

private:
    std::vector<Listener> _listeners;
};

}  // namespace platform::ui
