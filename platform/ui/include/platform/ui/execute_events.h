#pragma once
// Delivery of one report to the handlers of an element. Only components that are active
// and enabled receive reports. Handlers may add and remove components, or deactivate and
// destroy objects, while a report is delivered: the handler list is taken first and each
// handler is checked again just before it is called.
#include "platform/scene/scene_object.h"
#include "platform/scene/weak.h"

#include <vector>

namespace platform::ui {

template <typename Handler>
std::vector<Weak<Component>> HandlersOn(const SceneObject& target) {
    std::vector<Weak<Component>> out;
    for (const auto& c : target.Components())
        if (dynamic_cast<Handler*>(c.get()) && c->IsActiveAndEnabled()) out.emplace_back(c.get());
    return out;
}

// Calls `call(handler)` on every handler on `target`; true when there was one.
template <typename Handler, typename Call>
bool Execute(SceneObject* target, Call&& call) {
    if (!target) return false;
    Weak<SceneObject> alive(target);
    const auto handlers = HandlersOn<Handler>(*target);
    for (const auto& weak : handlers) {
        Component* c = weak.Get();
        if (!c || !alive || !c->IsActiveAndEnabled()) continue;
        call(*dynamic_cast<Handler*>(c));
    }
    return !handlers.empty();
}

// The element itself or its nearest ancestor that has a handler; null when none does.
template <typename Handler>
SceneObject* GetEventHandler(SceneObject* root) {
    for (SceneObject* o = root; o; o = o->Parent())
        if (!HandlersOn<Handler>(*o).empty()) return o;
    return nullptr;
}

// Delivers to the nearest element from `root` upwards that handles the report; returns it.
template <typename Handler, typename Call>
SceneObject* ExecuteHierarchy(SceneObject* root, Call&& call) {
    SceneObject* handler = GetEventHandler<Handler>(root);
    if (handler) Execute<Handler>(handler, call);
    return handler;
}

}  // namespace platform::ui
