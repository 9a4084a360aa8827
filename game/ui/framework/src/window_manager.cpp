/*
 * Queues windows and shows them one at a time, front first. PushWindow builds a window from a
 * registered template, subscribes to its OnClosed, appends it and shows it if nothing is ahead of
 * it. A close comes back through onWindowClosed, which pops the window and shows the next. When a
 * scene unloads, the queue is destroyed without showing anything more. _queue is the state these
 * steps share.
 */
#include "game/ui/window_manager.h"

#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

namespace Ostrivale::Game::UI {

void WindowManager::Awake() {
    platform::Engine& engine = GetEngine();
    // A root object outside the persistent scene is marked to survive scene loads; a child is left
    // under its parent.
    if (!Object().Parent() && Object().GetScene() != &engine.PersistentScene()) engine.DontDestroyOnLoad(Object());
    for (auto& [id, windowTemplate] : _windowTemplatesToRegister)
        if (WindowBase* t = windowTemplate.Get()) AddWindowTemplate(id, *t);
    _sceneUnloading = engine.SceneUnloading.Subscribe([this](const std::string&) { onSceneUnloading(); });
}

void WindowManager::AddWindowTemplate(WindowId windowId, WindowBase& windowTemplate) {
    // The first template under an id stays; a duplicate is logged and leaves it untouched.
    if (_windowTemplates.contains(windowId)) {
        platform::Log::Error("ERROR#fsd9090df99ffk333");
        return;
    }
    _windowTemplates[windowId] = platform::Weak<WindowBase>(&windowTemplate);
    windowTemplate.Object().SetActive(false);
}

// Windows already queued are separate instances and stay; later pushes of the id fail.
void WindowManager::RemoveWindowTemplate(WindowId windowId) { _windowTemplates.erase(windowId); }

WindowBase* WindowManager::PushWindow(WindowId windowId, std::any data) {
    const auto found = _windowTemplates.find(windowId);
    WindowBase* windowTemplate = found == _windowTemplates.end() ? nullptr : found->second.Get();
    if (!windowTemplate) {
        platform::Log::Error("ERROR#fdss98008sdfljk");
        return nullptr;
    }
    // Built hidden, as its template is, so nothing of it wakes before it is shown.
    std::unique_ptr<platform::SceneObject> tree = GetEngine().GetTemplates().Build(windowTemplate->TemplateName());
    if (!tree) return nullptr;
    tree->SetActive(false);
    platform::SceneObject& templateObject = windowTemplate->Object();
    platform::SceneObject& instance = templateObject.GetScene()->Adopt(std::move(tree), templateObject.Parent());
    instance.GetTransform().SetLocalPosition(templateObject.GetTransform().LocalPosition());
    instance.GetTransform().SetLocalScale(templateObject.GetTransform().LocalScale());
    WindowBase* window = instance.GetComponent<WindowBase>();
    if (!window) {
        platform::Log::Error("ERROR#wm130nowin: template \"{}\" holds no window", windowTemplate->TemplateName());
        GetEngine().DestroyImmediate(instance);
        return nullptr;
    }
    window->SetTemplateName(windowTemplate->TemplateName());
    WindowQueueItem item{platform::Weak<WindowBase>(window), std::move(data), {}};
    // Subscribed before the first attempt to show, so a close raised straight away still reaches
    // the queue.
    item.Closed = window->OnClosed.Subscribe([this](WindowBase& w) { onWindowClosed(w); });
    _queue.push_back(std::move(item));
    tryToShowNextWindow();
    return window;
}

void WindowManager::PopWindow(WindowBase& window) {
    for (auto it = _queue.begin(); it != _queue.end(); ++it) {
        if (it->Window.Get() != &window) continue;
        _queue.erase(it);
        GetEngine().Destroy(window.Object());
        break;
    }
    // Pushing A then B and closing A leaves B queued, so this signal waits until B closes too.
    if (_queue.empty()) _onLastWindowClosed.Invoke();
}

std::vector<WindowBase*> WindowManager::QueuedWindows() const {
    std::vector<WindowBase*> windows;
    for (const WindowQueueItem& item : _queue)
        if (WindowBase* w = item.Window.Get()) windows.push_back(w);
    return windows;
}

void WindowManager::tryToShowNextWindow() {
    if (_queue.empty()) return;
    WindowBase* head = _queue.front().Window.Get();
    // A head already on screen keeps the rest waiting, so pushing B while A is shown displays
    // nothing new.
    if (!head || head->IsShown()) return;
    const std::any data = _queue.front().Data;   // the window may close itself while it fills
    head->Show(data);
    _onWindowShown.Invoke();
}

void WindowManager::onWindowClosed(WindowBase& window) {
    // Popped first, or the closed window would still be the head and be shown again.
    PopWindow(window);
    tryToShowNextWindow();
}

// A queued window's data record holds the services of the scene that asked for it; none
// may outlive that scene.
void WindowManager::onSceneUnloading() {
    if (_queue.empty()) return;
    // Taken out of the member first, so code that runs during the destruction sees an empty queue.
    std::vector<WindowQueueItem> queue = std::move(_queue);
    _queue.clear();
    for (WindowQueueItem& item : queue) {
        // Disconnected before destruction, so a late OnClosed cannot bring up the next window.
        item.Closed.Disconnect();
        if (WindowBase* w = item.Window.Get()) GetEngine().DestroyImmediate(w->Object());
    }
    _onLastWindowClosed.Invoke();
}

}  // namespace Ostrivale::Game::UI
