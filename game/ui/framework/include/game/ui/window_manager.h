#pragma once
// Windows by `WindowId`, made fresh from their templates and shown one at a time from a
// queue. The manager lives for the whole run, across scene loads.
#include "game/signals/ui_ids.h"
#include "game/ui/window_base.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"
#include "platform/signals/connection.h"
#include "platform/signals/event.h"
#include "wexmoorly/collections/dictionary_serializable.h"

#include <any>
#include <map>
#include <string>
#include <vector>

namespace Ostrivale::Game::UI {

class IWindowManager {
public:
    virtual ~IWindowManager() = default;
    // Raised each time a window is shown, and once when the last queued window has closed.
    virtual platform::Event<>& OnWindowShown() = 0;
    virtual platform::Event<>& OnLastWindowClosed() = 0;
    virtual void AddWindowTemplate(WindowId windowId, WindowBase& windowTemplate) = 0;
    virtual void RemoveWindowTemplate(WindowId windowId) = 0;
    // A new hidden window queued with its data record; null when the id has no template.
    virtual WindowBase* PushWindow(WindowId windowId, std::any data) = 0;
    virtual void PopWindow(WindowBase& window) = 0;
};

class WindowManager final : public platform::Component, public IWindowManager {
public:
    using SerializableDictionary_Id_WindowBase =
        Wexmoorly::Collections::DictionarySerializable<WindowId, platform::Weak<WindowBase>>;

    struct WindowQueueItem {
        platform::Weak<WindowBase> Window;
        std::any Data;
        platform::Connection Closed;   // the manager's handler on the window's OnClosed
    };

    // Designer data: the templates registered when the manager wakes, in table order.
    SerializableDictionary_Id_WindowBase _windowTemplatesToRegister;

    void Awake() override;

    platform::Event<>& OnWindowShown() override { return _onWindowShown; }
    platform::Event<>& OnLastWindowClosed() override { return _onLastWindowClosed; }
    void AddWindowTemplate(WindowId windowId, WindowBase& windowTemplate) override;
    void RemoveWindowTemplate(WindowId windowId) override;
    WindowBase* PushWindow(WindowId windowId, std::any data) override;
    void PopWindow(WindowBase& window) override;

    // Queued windows, the shown one first.
    std::vector<WindowBase*> QueuedWindows() const;

private:
    void tryToShowNextWindow();
    void onWindowClosed(WindowBase& window);
    void onSceneUnloading();

    std::map<WindowId, platform::Weak<WindowBase>> _windowTemplates;
    std::vector<WindowQueueItem> _queue;
    platform::Event<> _onWindowShown;
    platform::Event<> _onLastWindowClosed;
    platform::Connection _sceneUnloading;
};

}  // namespace Ostrivale::Game::UI
