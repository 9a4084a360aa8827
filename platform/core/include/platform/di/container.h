#pragma once
// Dependency-injection container. A project container lives for the whole run; each scene
// makes a child container that resolves through it whatever it does not bind itself.
//
//   container.Bind<GroundManager>().As<ICellContainer>().FromNew();
//
// FromNew() reads the dependencies off the constructor: each `T&` (or `const T&`) parameter
// is the object bound to T, a `Lazy<T>` is T resolved on first use and a `std::vector<T*>`
// is every object bound to T. They are made left to right, in the constructor's order.
// Every binding is a single instance. After all installers ran, Build() creates the eager
// ones in binding order (each after the ones it takes as dependencies), then calls the
// initialise hooks in binding order. Tick() runs the tick hooks; Dispose() the dispose
// hooks, newest first. A missing binding or a cycle is an error that names the types.
#include "platform/di/hooks.h"
#include "platform/runtime/log.h"
#include "platform/runtime/type_name.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace platform {
class SceneObject;
class Engine;
}

namespace platform::di {

namespace detail {
template <typename T>
struct IsValueDependency : std::false_type {};
template <typename T>
struct IsValueDependency<Lazy<T>> : std::true_type {};
template <typename T>
struct IsValueDependency<std::vector<T*>> : std::true_type {};
template <typename T>
struct AllOf {};
template <typename T>
struct AllOf<std::vector<T*>> {
    using type = T;
};

// Stands for one constructor parameter of TOwner and turns into what that parameter asks
// for. Only objects are dependencies (a number or a string is no service), and TOwner
// itself is refused, so a copy constructor never counts as one taking a dependency.
template <typename TOwner, std::size_t>
struct AnyDependency {
    Container* container;

    template <typename U, typename = std::enable_if_t<std::is_class_v<U> && !std::is_same_v<std::remove_cv_t<U>, TOwner> &&
                                                      !IsValueDependency<std::remove_cv_t<U>>::value>>
    operator U&() const;
    template <typename U, typename = std::enable_if_t<IsValueDependency<U>::value>>
    operator U() const;
};

template <typename T, std::size_t... I>
constexpr bool braceConstructibleFrom(std::index_sequence<I...>) {
    return requires(Container* c) { T{AnyDependency<T, I>{c}...}; };
}

inline constexpr std::size_t kMaxDependencies = 24;

// The fewest parameters a constructor of T takes that are all dependencies.
template <typename T, std::size_t N = 0>
constexpr std::size_t dependencyCount() {
    if constexpr (braceConstructibleFrom<T>(std::make_index_sequence<N>{}))
        return N;
    else if constexpr (N == kMaxDependencies)
        return kMaxDependencies + 1;
    else
        return dependencyCount<T, N + 1>();
}

template <typename T, std::size_t... I>
T* constructFrom(Container& c, std::index_sequence<I...>) {
    // A braced list resolves the dependencies left to right, so they are made in the
    // order the constructor takes them (call arguments have no order).
    return new T{AnyDependency<T, I>{&c}...};
}
}  // namespace detail

class Container {
    struct Binding;

public:
    explicit Container(Container* parent = nullptr, std::string name = {});
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    Container* Parent() const { return _parent; }
    const std::string& Name() const { return _name; }

    template <typename TConcrete>
    class BindingBuilder {
    public:
        BindingBuilder(Container& container, Binding& binding) : _container(container), _binding(binding) {}

        // Further contracts the object is reachable by (its interfaces).
        template <typename... TContracts>
        BindingBuilder& As() {
            (_container.addContract<TContracts, TConcrete>(_binding), ...);
            return *this;
        }
        // Constructed by the container from the dependencies its constructor takes.
        BindingBuilder& FromNew() {
            constexpr std::size_t count = detail::dependencyCount<TConcrete>();
            static_assert(count <= detail::kMaxDependencies,
                          "FromNew(): the type needs one constructor whose parameters are all dependencies "
                          "(T&, const T&, Lazy<T> or std::vector<T*>)");
            _binding.create = [](Container& c) -> Owned {
                TConcrete* object = detail::constructFrom<TConcrete>(c, std::make_index_sequence<count>{});
                return Owned{object, [](void* p) { delete static_cast<TConcrete*>(p); }};
            };
            return *this;
        }
        BindingBuilder& FromFactory(std::function<std::unique_ptr<TConcrete>(Container&)> factory) {
            _binding.create = [factory = std::move(factory)](Container& c) -> Owned {
                TConcrete* object = factory(c).release();
                return Owned{object, [](void* p) { delete static_cast<TConcrete*>(p); }};
            };
            return *this;
        }
        // An object owned elsewhere (for the container's whole life).
        BindingBuilder& FromInstance(TConcrete& instance) {
            _binding.create = [p = &instance](Container&) -> Owned { return Owned{p, [](void*) {}}; };
            _binding.eager = true;
            return *this;
        }
        // An object shared with others; the container keeps it alive as long as it lives.
        BindingBuilder& FromShared(std::shared_ptr<TConcrete> instance) {
            _binding.create = [instance](Container&) -> Owned {
                auto keep = instance;
                return Owned{keep.get(), [keep](void*) mutable { keep.reset(); }};
            };
            return *this;
        }
        BindingBuilder& FromOwnedInstance(std::unique_ptr<TConcrete> instance) {
            return FromShared(std::shared_ptr<TConcrete>(std::move(instance)));
        }
        // An object owned elsewhere, looked up or made by code that runs at creation (an
        // engine module, a new component on an existing object, or the component of a new
        // template instance). The container only refers to it; nothing found is an error.
        BindingBuilder& FromExisting(std::function<TConcrete*(Container&)> find) {
            _binding.create = [find = std::move(find)](Container& c) -> Owned {
                TConcrete* existing = find(c);
                return Owned{existing, [](void*) {}};
            };
            return *this;
        }
        // Not made by Build(): only when first resolved.
        BindingBuilder& Lazy() {
            _binding.eager = false;
            return *this;
        }

    private:
        Container& _container;
        Binding& _binding;
    };

    // Binds TConcrete as itself.
    template <typename T>
    BindingBuilder<T> Bind() {
        Binding& b = newBinding<T>();
        addContract<T, T>(b);
        return BindingBuilder<T>(*this, b);
    }
    // Binds TConcrete under the contract only (not as itself).
    template <typename TContract, typename TConcrete>
    BindingBuilder<TConcrete> BindAs() {
        Binding& b = newBinding<TConcrete>();
        addContract<TContract, TConcrete>(b);
        return BindingBuilder<TConcrete>(*this, b);
    }
    // Binds an instance as its own type unless that type is bound already.
    // Binds `instance` for TContract in place of any binding of TContract made before or
    // after (a test's fake for the haptics device or the advertising manager). A binding left
    // with no contract is never made.
    template <typename TContract, typename TInstance = TContract>
    void Override(TInstance& instance) {
        _overrides.insert(typeid(TContract));
        dropContract(typeid(TContract));
        Binding& b = newBinding<TInstance>();
        b.casts[typeid(TContract)] = [](void* p) -> void* { return static_cast<TContract*>(static_cast<TInstance*>(p)); };
        _contracts[typeid(TContract)].push_back(&b);
        BindingBuilder<TInstance>(*this, b).FromInstance(instance);
    }

    template <typename T>
    bool BindInstanceIfNotBound(T& instance) {
        if (HasBinding<T>()) return false;
        Bind<T>().FromInstance(instance);
        return true;
    }

    template <typename T>
    bool HasBinding() const {
        return findBindings(typeid(T), true) != nullptr;
    }
    template <typename T>
    bool HasLocalBinding() const {
        return findBindings(typeid(T), false) != nullptr;
    }

    template <typename T>
    T& Resolve() {
        T* found = TryResolve<T>();
        if (!found) fail("ERROR#DI: no binding for " + TypeNameOf<T>() + requestedBy());
        return *found;
    }
    template <typename T>
    T* TryResolve() {
        return static_cast<T*>(TryResolve(typeid(T)));
    }
    // The same by type. An answer is kept by the address of the type's record until a
    // binding here or in an ancestor changes: a caller that asks for the same services many
    // times a frame pays a pointer lookup, not the hashing of type names.
    void* TryResolve(const std::type_info& type);
    // The same for code that holds only a type_index (component injection); not kept.
    void* TryResolve(const std::type_index& type);
    // Every object bound to T here and in the ancestors (own bindings first).
    template <typename T>
    std::vector<T*> ResolveAll() {
        std::vector<T*> out;
        for (Container* c = this; c; c = c->_parent) {
            auto it = c->_contracts.find(typeid(T));
            if (it == c->_contracts.end()) continue;
            for (Binding* b : it->second) out.push_back(static_cast<T*>(c->instanceFor(*b, typeid(T))));
        }
        return out;
    }

    // Creates the eager singletons, then runs the initialise hooks.
    void Build();
    bool Built() const { return _built; }
    // Concrete type names of the objects made here so far, in the order they were made.
    std::vector<std::string> CreationOrder() const {
        std::vector<std::string> names;
        for (const Binding* b : _creationOrder) names.push_back(b->concreteName);
        return names;
    }
    void Tick();
    // Runs the dispose hooks once, newest object first.
    void Dispose();

private:
    friend void* ResolveLazily(Container&, const std::type_index&);
    using Owned = std::unique_ptr<void, std::function<void(void*)>>;

    struct Binding {
        std::string concreteName;
        std::function<Owned(Container&)> create;
        std::unordered_map<std::type_index, std::function<void*(void*)>> casts;  // concrete* -> contract*
        std::function<IInitializable*(void*)> asInitializable;
        std::function<ITickable*(void*)> asTickable;
        std::function<IDisposable*(void*)> asDisposable;
        bool eager = true;
        size_t index = 0;   // its place in _bindings
        enum class State { Pending, Creating, Created } state = State::Pending;
        Owned object{nullptr, [](void*) {}};
    };

    template <typename T>
    Binding& newBinding() {
        ++_bindingChanges;
        auto b = std::make_unique<Binding>();
        b->concreteName = TypeNameOf<T>();
        b->index = _bindings.size();
        if constexpr (std::is_base_of_v<IInitializable, T>)
            b->asInitializable = [](void* p) -> IInitializable* { return static_cast<T*>(p); };
        if constexpr (std::is_base_of_v<ITickable, T>)
            b->asTickable = [](void* p) -> ITickable* { return static_cast<T*>(p); };
        if constexpr (std::is_base_of_v<IDisposable, T>)
            b->asDisposable = [](void* p) -> IDisposable* { return static_cast<T*>(p); };
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            b->create = [](Container&) -> Owned { return Owned{new T(), [](void* p) { delete static_cast<T*>(p); }}; };
        _bindings.push_back(std::move(b));
        return *_bindings.back();
    }
    template <typename TContract, typename TConcrete>
    void addContract(Binding& b) {
        static_assert(std::is_base_of_v<TContract, TConcrete> || std::is_same_v<TContract, TConcrete>);
        if (_overrides.count(typeid(TContract))) return;
        ++_bindingChanges;
        b.casts[typeid(TContract)] = [](void* p) -> void* { return static_cast<TContract*>(static_cast<TConcrete*>(p)); };
        _contracts[typeid(TContract)].push_back(&b);
    }

    void dropContract(const std::type_index& contract);
    // Changes to the bindings of this container and its ancestors, all told.
    std::uint64_t bindingChangesUpward() const;
    const std::vector<Binding*>* findBindings(const std::type_index& type, bool withParents) const;
    const std::vector<Binding*>* findBindingsWithOwner(const std::type_index& type, Container*& owner);
    void* instanceFor(Binding& b, const std::type_index& contract);
    void create(Binding& b);
    std::string requestedBy() const;
    [[noreturn]] void fail(const std::string& message) const;

    Container* _parent;
    std::string _name;
    std::vector<std::unique_ptr<Binding>> _bindings;
    std::unordered_map<std::type_index, std::vector<Binding*>> _contracts;
    std::unordered_set<std::type_index> _overrides;
    std::vector<Binding*> _creationOrder;
    std::vector<size_t> _tickables;   // the places of the made bindings that tick, in order
    std::vector<Binding*> _creating;   // the chain being created, for cycle reports
    bool _built = false;
    bool _disposed = false;
    std::uint64_t _bindingChanges = 0;
    // TryResolve's answers, while bindingChangesUpward() is still _answersAt.
    std::unordered_map<const std::type_info*, void*> _answers;
    std::uint64_t _answersAt = 0;
};

namespace detail {
template <typename TOwner, std::size_t I>
template <typename U, typename>
AnyDependency<TOwner, I>::operator U&() const {
    return container->Resolve<std::remove_cv_t<U>>();
}
template <typename TOwner, std::size_t I>
template <typename U, typename>
AnyDependency<TOwner, I>::operator U() const {
    if constexpr (requires { typename AllOf<U>::type; })
        return container->ResolveAll<typename AllOf<U>::type>();
    else
        return U(*container);
}
}  // namespace detail

}  // namespace platform::di
