#pragma once

namespace Wexmoorly::Interfaces {

// Read-only view of the current instance of T; it may be null.
template <typename T>
class ICurrent {
public:
    virtual ~ICurrent() = default;
    virtual T* Current() const = 0;
};

}  // namespace Wexmoorly::Interfaces
