#pragma once

namespace Wexmoorly::Interfaces {

// Marks a class as a service for the service locator; it has no members.
class IService {
public:
    virtual ~IService() = default;
};

}  // namespace Wexmoorly::Interfaces
