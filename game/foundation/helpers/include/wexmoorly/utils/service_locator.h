#pragma once
// A registry of one shared instance per service type. Prefer handing services over
// through constructors (or the DI container); a locator is for code that cannot be.
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Wexmoorly::Utils {

class ServiceLocator {
public:
    // The process-wide locator, made on first use: the only global state here,
    // kept for code that has no other way in. Everything else can use its own locator.
    static ServiceLocator& Container() {
        static ServiceLocator container;
        return container;
    }

    // Replaces any earlier instance of TService; holders of the earlier one keep it alive.
    template <typename TService>
    void RegisterSingle(std::shared_ptr<TService> implementation) {
        _services[std::type_index(typeid(TService))] = std::move(implementation);
    }

    // nullptr when no TService was registered.
    template <typename TService>
    std::shared_ptr<TService> Single() const {
        const auto it = _services.find(std::type_index(typeid(TService)));
        if (it == _services.end()) return nullptr;
        return std::static_pointer_cast<TService>(it->second);
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> _services;
};

}  // namespace Wexmoorly::Utils
