/*
 * Resolves contracts to objects, making each object once, on first request or in Build. A lookup
 * climbs from this container to its parents, and the container that owns the binding found makes
 * and keeps the object. Build makes the eager objects and then initializes them, Tick works only
 * after that, and Dispose tells the objects to finish while they all still exist; the destructor
 * then frees them. Creation order is recorded, since disposal and destruction follow it backwards.
 */
#include "platform/di/container.h"

#include <algorithm>

namespace platform::di {

Container::Container(Container* parent, std::string name) : _parent(parent), _name(std::move(name)) {}

Container::~Container() {
    Dispose();
    // Objects go newest first, so each outlives the ones that depend on it.
    for (auto it = _creationOrder.rbegin(); it != _creationOrder.rend(); ++it) (*it)->object.reset();
}

// The nearest container with a non-empty list wins outright: bindings of a parent are hidden, not
// merged.
const std::vector<Container::Binding*>* Container::findBindings(const std::type_index& type, bool withParents) const {
    for (const Container* c = this; c; c = withParents ? c->_parent : nullptr) {
        auto it = c->_contracts.find(type);
        if (it != c->_contracts.end() && !it->second.empty()) return &it->second;
    }
    return nullptr;
}

const std::vector<Container::Binding*>* Container::findBindingsWithOwner(const std::type_index& type, Container*& owner) {
    for (Container* c = this; c; c = c->_parent) {
        auto it = c->_contracts.find(type);
        if (it != c->_contracts.end() && !it->second.empty()) {
            owner = c;
            return &it->second;
        }
    }
    return nullptr;
}

// Unlike TryResolve, never returns null: a missing binding ends in fail, which throws.
void* ResolveLazily(Container& container, const std::type_index& type) {
    void* found = container.TryResolve(type);
    if (!found) container.fail("ERROR#DI: no binding for " + TypeName(type) + container.requestedBy());
    return found;
}

// One sum covers the whole chain, so a change in a parent also makes the answers kept by its
// children stale. This works as long as the counters only grow.
std::uint64_t Container::bindingChangesUpward() const {
    std::uint64_t changes = 0;
    for (const Container* c = this; c; c = c->_parent) changes += c->_bindingChanges;
    return changes;
}

// Keeps answers by the address of the type_info, which spares the walk up the chain on repeated
// requests. Two type_info objects for one type would merely take two entries.
void* Container::TryResolve(const std::type_info& type) {
    const std::uint64_t changes = bindingChangesUpward();
    if (changes != _answersAt) {
        _answers.clear();
        _answersAt = changes;
    }
    if (auto it = _answers.find(&type); it != _answers.end()) return it->second;
    void* found = TryResolve(std::type_index(type));
    // A missing binding is not kept (it may come), nor an answer whose making bound more.
    if (found && bindingChangesUpward() == changes) _answers.emplace(&type, found);
    return found;
}

void* Container::TryResolve(const std::type_index& type) {
    Container* owner = nullptr;
    const std::vector<Binding*>* list = findBindingsWithOwner(type, owner);
    if (!list) return nullptr;
    if (list->size() > 1) fail("ERROR#DI: more than one binding for " + TypeName(type) + requestedBy());
    // Made by the owner, so the object's own dependencies are looked up from there: an object
    // bound in a parent does not see bindings of the child that asked for it.
    return owner->instanceFor(*list->front(), type);
}

void Container::dropContract(const std::type_index& contract) {
    auto it = _contracts.find(contract);
    if (it == _contracts.end()) return;
    ++_bindingChanges;
    // The binding itself stays and can still be reached through its other contracts. Losing its
    // last cast is what makes Build pass it over.
    for (Binding* b : it->second) b->casts.erase(contract);
    _contracts.erase(it);
}

void* Container::instanceFor(Binding& b, const std::type_index& contract) {
    if (b.state != Binding::State::Created) create(b);
    // The cast adjusts the object's address to the contract's type, as a base class need not start
    // where the object does.
    return b.casts.at(contract)(b.object.get());
}

void Container::create(Binding& b) {
    // Reached again while its own factory runs: if A needs B and B needs A, the message reads "A
    // -> B -> A".
    if (b.state == Binding::State::Creating) {
        std::string chain;
        for (const Binding* c : _creating) chain += c->concreteName + " -> ";
        fail("ERROR#DI: dependency cycle: " + chain + b.concreteName);
    }
    if (!b.create) fail("ERROR#DI: binding of " + b.concreteName + " says nothing of how to make it" + requestedBy());
    b.state = Binding::State::Creating;
    _creating.push_back(&b);
    Owned object = b.create(*this);
    _creating.pop_back();
    if (!object) fail("ERROR#DI: making " + b.concreteName + " gave nothing");
    b.object = std::move(object);
    b.state = Binding::State::Created;
    // Recorded only after the factory has returned, so whatever it resolved on the way stands
    // earlier in the list.
    _creationOrder.push_back(&b);
    // Kept sorted by binding index, not by time of creation, because Tick searches it with
    // lower_bound.
    if (b.asTickable) _tickables.insert(std::lower_bound(_tickables.begin(), _tickables.end(), b.index), b.index);
}

void Container::Build() {
    if (_built) return;
    for (size_t i = 0; i < _bindings.size(); ++i) {   // bindings may be added while building
        Binding& b = *_bindings[i];
        // A binding whose every contract was overridden is reachable by nothing: not made.
        if (b.eager && b.state == Binding::State::Pending && !b.casts.empty()) create(b);
    }
    // Set between the two passes: each Initialize runs after all the eager objects have been made.
    _built = true;
    for (size_t i = 0; i < _bindings.size(); ++i) {
        Binding& b = *_bindings[i];
        if (b.state == Binding::State::Created && b.asInitializable) b.asInitializable(b.object.get())->Initialize();
    }
}

void Container::Tick() {
    if (!_built || _disposed) return;
    // In the bindings' order, each looked for once the one before has ticked: one made by a
    // tick ticks in the same pass when it comes later, as a walk over all of them would have it.
    for (size_t next = 0;;) {
        const auto it = std::lower_bound(_tickables.begin(), _tickables.end(), next);
        if (it == _tickables.end()) break;
        // With 2 and 5 listed, if the tick of 2 makes 4, the search from 3 finds 4 before 5. Had
        // it made 1, that one would first tick in the next pass.
        next = *it + 1;
        Binding& b = *_bindings[*it];
        b.asTickable(b.object.get())->Tick();
    }
}

void Container::Dispose() {
    if (_disposed) return;
    // Set before the calls, so a Dispose reached from one of them returns at once. The objects
    // stay allocated and can still use each other here.
    _disposed = true;
    for (auto it = _creationOrder.rbegin(); it != _creationOrder.rend(); ++it) {
        Binding& b = **it;
        if (b.asDisposable && b.object) b.asDisposable(b.object.get())->Dispose();
    }
}

std::string Container::requestedBy() const {
    if (_creating.empty()) return {};
    return " (needed by " + _creating.back()->concreteName + ")";
}

// Does not return; callers rely on the throw to stop them.
void Container::fail(const std::string& message) const {
    Log::Error(message);
    throw ResolveError(message);
}

}  // namespace platform::di
