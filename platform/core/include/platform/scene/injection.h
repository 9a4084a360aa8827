#pragma once
// A component's services come in one way: it declares a public
//
//   void Inject(platform::SignalBus& bus, const CommonSettings& settings);
//
// and the lifecycle calls it with the objects bound in its scene's container (the project
// container for objects that survive scene loads) before Awake. A `T*` parameter is
// optional (null when nothing is bound to T); a missing `T&` is a composition error that
// names the service and the component. Parameters are resolved left to right.
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>

namespace platform {

class Component;
namespace di {
class Container;
}

namespace injection {

// The object bound to `type` for `forComponent`; null only when `optional`.
void* Resolve(di::Container& container, const std::type_index& type, bool optional, const Component& forComponent);

template <typename A>
struct Argument {
    static_assert(std::is_reference_v<A> || std::is_pointer_v<A>,
                  "Inject(): every parameter is a service, taken as T& or (optional) T*");
};
template <typename T>
struct Argument<T&> {
    using Service = std::remove_cv_t<T>;
    static T& Get(di::Container& c, const Component& who) {
        return *static_cast<Service*>(Resolve(c, typeid(Service), false, who));
    }
};
template <typename T>
struct Argument<T*> {
    using Service = std::remove_cv_t<T>;
    static T* Get(di::Container& c, const Component& who) {
        return static_cast<Service*>(Resolve(c, typeid(Service), true, who));
    }
};

template <typename T, typename C, typename... A>
void Call(T& component, di::Container& container, void (C::*)(A...)) {
    // A braced list resolves left to right.
    std::tuple<A...> services{Argument<A>::Get(container, component)...};
    std::apply([&component](auto&&... s) { component.Inject(std::forward<decltype(s)>(s)...); }, services);
}

template <typename T>
concept Injectable = requires { &T::Inject; };

}  // namespace injection
}  // namespace platform
