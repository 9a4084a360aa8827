#pragma once
// A connection ends one subscription (to an event, the signal bus, a timer...) when it
// is disconnected or destroyed. Owners keep theirs in a `Connections` list so every
// subscription ends with the owner.
#include <functional>
#include <utility>
#include <vector>

namespace platform {

class Connection {
public:
    Connection() = default;
    explicit Connection(std::function<void()> disconnect) : _disconnect(std::move(disconnect)) {}
    Connection(Connection&& other) noexcept : _disconnect(std::exchange(other._disconnect, nullptr)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            _disconnect = std::exchange(other._disconnect, nullptr);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (auto d = std::exchange(_disconnect, nullptr)) d();
    }
    bool Connected() const { return static_cast<bool>(_disconnect); }
    // Leaves the subscription in place for the rest of its source's life.
    void Release() { _disconnect = nullptr; }

private:
    std::function<void()> _disconnect;
};

class Connections {
public:
    Connections() = default;
    Connections(Connections&&) = default;
    Connections& operator=(Connections&&) = default;
    ~Connections() { Clear(); }

    void Add(Connection connection) { _items.push_back(std::move(connection)); }
    Connections& operator+=(Connection connection) {
        Add(std::move(connection));
        return *this;
    }
    // Ends the newest first, the reverse of how they were made.
    void Clear() {
        while (!_items.empty()) {
            Connection last = std::move(_items.back());
            _items.pop_back();
            last.Disconnect();
        }
    }
    size_t Size() const { return _items.size(); }

private:
    std::vector<Connection> _items;
};

}  // namespace platform
