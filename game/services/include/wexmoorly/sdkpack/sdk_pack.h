#pragma once
// The SDK pack: one registry of platform units (app events, advertising identifier ...),
// each wrapping an outside service. Units are registered once, by the pack's constructor.
#include "platform/runtime/log.h"
#include "platform/runtime/type_name.h"
#include "platform/signals/event.h"

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

namespace Wexmoorly::SDKPack {

class IInitizationCheck {
public:
    virtual ~IInitizationCheck() = default;
    virtual bool IsInitialized() const = 0;
};

// What a unit that starts with parameters is handed; units define their own.
class IInitializationData {
public:
    virtual ~IInitializationData() = default;
};

class IInitializableWithoutParameter : public IInitizationCheck {
public:
    virtual void Initialize() = 0;
};

class IInitializableWithParameter : public IInitizationCheck {
public:
    virtual void Initialize(IInitializationData& initializationData) = 0;
};

class SDKPackUnit : public IInitizationCheck {
public:
    bool IsInitialized() const override { return _isInitialized; }

protected:
    virtual std::string logPrefix() const = 0;
    void setInitialized(bool value) { _isInitialized = value; }
    void log(const std::string& text) const { platform::Log::Info("SDKPackUnit/" + logPrefix() + "/log: " + text); }
    void logError(const std::string& text) const { platform::Log::Error("SDKPackUnit/" + logPrefix() + "/log: " + text); }

private:
    bool _isInitialized = false;
};

class SDKPack {
public:
    virtual ~SDKPack() = default;

    // A pack a non-game host may publish; the game passes its pack by injection and
    // neither sets nor reads this.
    static SDKPack* Instance() { return instanceSlot(); }
    static void SetInstance(SDKPack* pack) { instanceSlot() = pack; }

    // The unit registered under exactly T, or null. A unit stored under T that is not a T
    // is refused with an error line rather than handed out as one.
    template <typename T>
    T* GetUnit() const {
        static_assert(std::is_base_of_v<SDKPackUnit, T>, "units derive from SDKPackUnit");
        auto it = _units.find(typeid(T));
        if (it == _units.end() || !it->second) return nullptr;
        T* unit = dynamic_cast<T*>(it->second.get());
        if (!unit) platform::Log::Error("ERROR#sdk4badcast; the unit under {} is another type", platform::TypeNameOf<T>());
        return unit;
    }

protected:
    // The first registration of a type wins; later ones are ignored.
    template <typename T>
    void registerSingleUnit(std::unique_ptr<T> unit) {
        registerSingleUnitAs<T>(std::move(unit));
    }
    // Under a key type the unit derives from (a platform's subclass under its base).
    template <typename TKey, typename T>
    void registerSingleUnitAs(std::unique_ptr<T> unit) {
        static_assert(std::is_base_of_v<SDKPackUnit, TKey> && std::is_base_of_v<TKey, T>,
                      "a unit is registered under a unit type it derives from");
        _units.try_emplace(typeid(TKey), std::move(unit));
    }

private:
    static SDKPack*& instanceSlot() {
        static SDKPack* instance = nullptr;
        return instance;
    }

    std::unordered_map<std::type_index, std::unique_ptr<SDKPackUnit>> _units;
};

// The advertising-identifier permission. This game never needs to ask; a platform that
// does derives from it.
class IdfaUnit : public SDKPackUnit {
public:
    enum class AuthorizationStatus { NOT_DETERMINED = 0, RESTRICTED = 1, DENIED = 2, AUTHORIZED = 3 };

    IdfaUnit() { setInitialized(true); }
    virtual bool NeedToRequestPermission() const { return false; }
    virtual bool IsAccepted() const { return true; }
    virtual void ShowRequestPermissionPopup() {}
    platform::Event<> OnStatusChanged;

protected:
    std::string logPrefix() const override { return "IdfaUnit"; }
};

}  // namespace Wexmoorly::SDKPack
