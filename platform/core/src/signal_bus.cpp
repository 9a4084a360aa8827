/*
 * Delivers signals by type through a chain of buses. The nearest bus that declared a type,
 * searching from the called bus upwards, owns its channel, and subscribing, firing and
 * unsubscribing all go to that owner. A type must be declared before it can be subscribed to. Each
 * bus notes the subscriptions it placed on ancestors and removes them when destroyed, so a parent
 * bus must outlive its children.
 */
#include "platform/signals/signal_bus.h"

#include <cxxabi.h>

#include <cstdlib>

namespace platform {

// The demangled text is allocated with malloc and must be freed here. If demangling fails, the raw
// type name is used, and freeing null does nothing.
std::string TypeName(const std::type_index& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}

// The whole tree of buses shares one counter, so an id is never given out twice in it and can be
// matched without asking which bus issued it.
SignalBus::SignalBus(SignalBus* parent)
    : _parent(parent),
      _state(std::make_shared<State>()),
      _nextId(parent ? parent->_nextId : std::make_shared<uint64_t>(0)) {}

SignalBus::~SignalBus() {
    // Subscriptions made through this bus to an ancestor's signals end with this bus.
    for (const Forwarded& f : _forwarded) {
        // The search starts at the parent because a forwarded subscription lives on an ancestor,
        // even if this bus has since declared the same type.
        if (SignalBus* o = _parent ? _parent->owner(f.type) : nullptr) o->removeLocal(f.type, f.id);
    }
    // A delivery in progress may still hold these subscribers in its snapshot, and the cleared
    // flag makes it skip them.
    for (auto& [type, channel] : _state->channels)
        for (auto& s : channel.subscribers) s->alive = false;
}

// A second declaration keeps the existing channel and its subscribers. Only this bus is checked,
// so a child may declare a type its ancestor has, and then hides the ancestor's channel.
void SignalBus::declare(const std::type_index& type) {
    if (_state->channels.count(type)) {
        Log::Error("ERROR#SignalBus: signal {} is declared twice", TypeName(type));
        return;
    }
    _state->channels.emplace(type, Channel{});
}

const SignalBus* SignalBus::owner(const std::type_index& type) const {
    for (const SignalBus* bus = this; bus; bus = bus->_parent)
        if (bus->_state->channels.count(type)) return bus;
    return nullptr;
}

SignalBus* SignalBus::owner(const std::type_index& type) {
    return const_cast<SignalBus*>(static_cast<const SignalBus*>(this)->owner(type));
}

SignalSubscriptionId SignalBus::subscribe(const std::type_index& type, std::function<void(const void*)> handler) {
    SignalBus* o = owner(type);
    if (!o) {
        Log::Error("ERROR#SignalBus: subscribing to undeclared signal {}", TypeName(type));
        return 0;
    }
    // The counter starts at 0 and is raised first, so real ids begin at 1 and 0 can mean failure.
    const SignalSubscriptionId id = ++*_nextId;
    o->_state->channels[type].subscribers.push_back(std::make_shared<Subscriber>(Subscriber{id, std::move(handler), true}));
    if (o != this) _forwarded.push_back(Forwarded{type, id});
    return id;
}

bool SignalBus::removeLocal(const std::type_index& type, SignalSubscriptionId id) {
    auto it = _state->channels.find(type);
    if (it == _state->channels.end()) return false;
    auto& subs = it->second.subscribers;
    for (auto s = subs.begin(); s != subs.end(); ++s) {
        // The flag is cleared before erasing because a running fire may keep the subscriber alive
        // through its snapshot.
        if ((*s)->id == id) {
            (*s)->alive = false;
            subs.erase(s);
            return true;
        }
    }
    return false;
}

bool SignalBus::unsubscribe(const std::type_index& type, SignalSubscriptionId id) {
    SignalBus* o = owner(type);
    if (!o || id == 0) return false;
    if (!o->removeLocal(type, id)) return false;
    std::erase_if(_forwarded, [&](const Forwarded& f) { return f.id == id; });
    return true;
}

// The result tells whether the signal is declared, not whether anyone received it: no subscribers
// still gives true.
bool SignalBus::fire(const std::type_index& type, const void* signal) {
    SignalBus* o = owner(type);
    if (!o) return false;
    auto it = o->_state->channels.find(type);
    if (it->second.subscribers.empty()) return true;
    // A snapshot: handlers may subscribe or unsubscribe while the signal is delivered.
    const auto snapshot = it->second.subscribers;
    // A handler added during delivery is not in the snapshot and first hears the next signal. One
    // removed before its turn is skipped.
    for (const auto& s : snapshot)
        if (s->alive) s->handler(signal);
    return true;
}

Connection SignalBus::connectionFor(const std::type_index& type, SignalSubscriptionId id) {
    if (id == 0) return Connection{};
    // When the subscribing bus is gone, its subscriptions went with it.
    std::weak_ptr<State> selfState = _state;
    SignalBus* self = this;
    // The weak pointer shows whether the bus still exists, and the raw pointer is used only if it
    // does. The connection does not keep the bus alive.
    return Connection([selfState, self, type, id] {
        if (selfState.lock()) self->unsubscribe(type, id);
    });
}

size_t SignalBus::SubscriberCount(const std::type_index& type) const {
    const SignalBus* o = owner(type);
    if (!o) return 0;
    return o->_state->channels.at(type).subscribers.size();
}

}  // namespace platform
