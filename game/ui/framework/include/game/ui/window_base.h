#pragma once
// The base of every modal window. A window is made hidden from its template, shown once
// when it reaches the head of the window queue and destroyed after it closes.
#include "platform/scene/component.h"
#include "platform/signals/connection.h"
#include "platform/signals/event.h"

#include <any>
#include <string>

namespace Ostrivale::Game::UI {

class IWindow {
public:
    virtual ~IWindow() = default;
    virtual void Show(const std::any& data) = 0;
    virtual void Close() = 0;
};

class WindowBase : public platform::Component, public IWindow {
public:
    platform::Event<WindowBase&> OnShown;
    platform::Event<WindowBase&> OnClosed;

    bool IsShown() const { return _isShown; }

    // Activates the window, lets it fill itself from `data`, then marks it shown. A shown
    // window ignores a second call.
    void Show(const std::any& data) override;
    // Hides the window and reports it closed; a window that is not shown ignores it.
    void Close() override;

    // The named template new instances of this window are built from (set by its builder).
    const std::string& TemplateName() const { return _templateName; }
    void SetTemplateName(std::string name) { _templateName = std::move(name); }

protected:
    // Where a window checks its record's type, wires its buttons and fills itself.
    virtual void doBeforeShowing(const std::any& data) {}
    virtual void doBeforeClosing() {}

    // Handlers on buttons and records; they end with the window.
    platform::Connections _connections;

private:
    bool _isShown = false;
    std::string _templateName;
};

}  // namespace Ostrivale::Game::UI
