#pragma once
// What a service sees of the container: the hooks it may implement and the lazy handle it
// may take. Services and components include this, never the container itself (only the
// installers that compose the graph do).
#include <stdexcept>
#include <typeindex>

namespace platform::di {

class Container;

// The object bound to `type`; a missing one is a ResolveError naming it.
void* ResolveLazily(Container& container, const std::type_index& type);

class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

// A composition fault (missing binding, cycle, ambiguous contract): the game cannot run.
class ResolveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Dependency marker: T, resolved when first used rather than when the dependent is made.
// For a view that is only read later (the current hero) and whose maker itself depends,
// through others, on the dependent: a plain reference there would close a cycle.
template <typename T>
class Lazy {
public:
    explicit Lazy(Container& container) : _container(&container) {}
    T& Get() const {
        if (!_instance) _instance = static_cast<T*>(ResolveLazily(*_container, typeid(T)));
        return *_instance;
    }

private:
    Container* _container;
    mutable T* _instance = nullptr;
};

}  // namespace platform::di
