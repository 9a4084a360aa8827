#pragma once
// Windows by `WindowId`, shown one at a time from a queue.
#include "game/signals/ui_ids.h"
#include "platform/scene/component.h"
#include "platform/signals/event.h"

#include <any>

namespace Ostrivale::Game::UI {

class IWindowManager {
public:
    virtual ~IWindowManager() = default;
    virtual void ShowWindow(WindowId windowId, std::any data = {}) = 0;
    virtual platform::Event<>& OnWindowShown() = 0;
    virtual platform::Event<>& OnLastWindowClosed() = 0;
};

// Makes each window fresh from its template and shows the queue one at a time; completed
// with the window framework.
class WindowManager final : public platform::Component, public IWindowManager {
public:
    void ShowWindow(WindowId, std::any) override {}
    platform::Event<>& OnWindowShown() override { return _onWindowShown; }
    platform::Event<>& OnLastWindowClosed() override { return _onLastWindowClosed; }

private:
    platform::Event<> _onWindowShown;
    platform::Event<> _onLastWindowClosed;
};

}  // namespace Ostrivale::Game::UI
