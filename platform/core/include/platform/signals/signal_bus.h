#pragma once
// Publish-subscribe signal bus, one per container. Signals are plain records identified
// by their type. Delivery is synchronous, on the main thread, in subscription order, and
// stays correct when a handler subscribes or unsubscribes during delivery.
//
// A scene bus is made with the project bus as its parent: it reaches the parent's
// declarations, and subscriptions made through it end when the scene bus is destroyed.
#include "platform/runtime/log.h"
#include "platform/runtime/type_name.h"
#include "platform/signals/connection.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace platform {

using SignalSubscriptionId = uint64_t;

class SignalBus {
public:
    explicit SignalBus(SignalBus* parent = nullptr);
    ~SignalBus();
    SignalBus(const SignalBus&) = delete;
    SignalBus& operator=(const SignalBus&) = delete;

    SignalBus* Parent() const { return _parent; }

    template <typename S>
    void DeclareSignal() {
        declare(typeid(S));
    }
    template <typename S>
    bool IsDeclared() const {
        return owner(typeid(S)) != nullptr;
    }

    // The connection ends the subscription; keep it with the subscriber.
    template <typename S>
    [[nodiscard]] Connection Subscribe(std::function<void(const S&)> handler) {
        return connectionFor(typeid(S), SubscribeId<S>(std::move(handler)));
    }
    template <typename S>
    [[nodiscard]] Connection Subscribe(std::function<void()> handler) {
        return connectionFor(typeid(S), SubscribeId<S>(std::move(handler)));
    }
    // Subscriptions ended by id with Unsubscribe / TryUnsubscribe, or with this bus.
    template <typename S>
    SignalSubscriptionId SubscribeId(std::function<void(const S&)> handler) {
        return subscribe(typeid(S), [h = std::move(handler)](const void* s) { h(*static_cast<const S*>(s)); });
    }
    template <typename S>
    SignalSubscriptionId SubscribeId(std::function<void()> handler) {
        return subscribe(typeid(S), [h = std::move(handler)](const void*) { h(); });
    }
    // An error log when there is no such subscription.
    template <typename S>
    void Unsubscribe(SignalSubscriptionId id) {
        if (!unsubscribe(typeid(S), id))
            Log::Error("ERROR#SignalBus: no subscription {} to {} to remove", id, TypeNameOf<S>());
    }
    template <typename S>
    bool TryUnsubscribe(SignalSubscriptionId id) {
        return unsubscribe(typeid(S), id);
    }

    // An error log when the signal is not declared.
    template <typename S>
    void Fire(const S& signal = S{}) {
        if (!fire(typeid(S), &signal)) Log::Error("ERROR#SignalBus: signal {} is not declared", TypeNameOf<S>());
    }
    // Nothing at all when the signal is not declared.
    template <typename S>
    void TryFire(const S& signal = S{}) {
        fire(typeid(S), &signal);
    }

    size_t SubscriberCount(const std::type_index& type) const;

private:
    struct Subscriber {
        SignalSubscriptionId id;
        std::function<void(const void*)> handler;
        bool alive = true;
    };
    struct Channel {
        std::vector<std::shared_ptr<Subscriber>> subscribers;
    };
    struct State {
        std::unordered_map<std::type_index, Channel> channels;
    };
    struct Forwarded {
        std::type_index type;
        SignalSubscriptionId id;
    };

    void declare(const std::type_index& type);
    const SignalBus* owner(const std::type_index& type) const;
    SignalBus* owner(const std::type_index& type);
    SignalSubscriptionId subscribe(const std::type_index& type, std::function<void(const void*)> handler);
    bool unsubscribe(const std::type_index& type, SignalSubscriptionId id);
    bool removeLocal(const std::type_index& type, SignalSubscriptionId id);
    bool fire(const std::type_index& type, const void* signal);
    Connection connectionFor(const std::type_index& type, SignalSubscriptionId id);

    SignalBus* _parent;
    std::shared_ptr<State> _state;
    std::shared_ptr<uint64_t> _nextId;           // shared along the chain: ids are unique
    std::vector<Forwarded> _forwarded;          // subscriptions placed in an ancestor
};

}  // namespace platform
