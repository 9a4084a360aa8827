#pragma once
// The SDK pack: one registry of platform units (app events, advertising identifier ...),
// each wrapping an outside service. Units are registered once, by the pack's constructor.
#include "platform/runtime/log.h"
#include "platform/signals/event.h"

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace Wexmoorly::SDKPack {

class IInitizationCheck {
public:
    virtual ~IInitizationCheck() = default;
    virtual bool IsInitialized() const = 0;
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

    // The unit registered under exactly T, or null.
    template <typename T>
    T* GetUnit() const {
        auto it = _units.find(typeid(T));
        if (it == _units.end() || !it->second) return nullptr;
        return static_cast<T*>(it->second.get());
    }

protected:
    // The first registration of a type wins; later ones are ignored.
    template <typename T>
    void registerSingleUnit(std::unique_ptr<T> unit) {
        _units.try_emplace(typeid(T), std::move(unit));
    }
    template <typename TKey, typename T>
    void registerSingleUnitAs(std::unique_ptr<T> unit) {
        _units.try_emplace(typeid(TKey), std::move(unit));
    }

private:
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
