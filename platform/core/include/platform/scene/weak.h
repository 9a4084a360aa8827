#pragma once
// A weak handle to something that may be destroyed while others hold it (scene objects,
// components). It reports that its target is gone instead of dangling.
#include <memory>

namespace platform {

// Base of everything a weak handle can point at: owns the token that handles observe.
class Trackable {
public:
    Trackable() : _lifetime(std::make_shared<char>(0)) {}
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() = default;

    std::weak_ptr<void> LifetimeToken() const { return _lifetime; }

private:
    std::shared_ptr<void> _lifetime;
};

template <typename T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target) : _target(target), _token(target ? target->LifetimeToken() : std::weak_ptr<void>{}) {}
    template <typename U>
        requires std::is_convertible_v<U*, T*>
    Weak(const Weak<U>& other) : Weak(other.Get()) {}

    T* Get() const { return _token.expired() ? nullptr : _target; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool Expired() const { return Get() == nullptr; }
    void Reset() { *this = Weak{}; }
    friend bool operator==(const Weak& a, const Weak& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Weak& a, const T* b) { return a.Get() == b; }

private:
    T* _target = nullptr;
    std::weak_ptr<void> _token;
};

}  // namespace platform
