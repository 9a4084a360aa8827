#pragma once
// A fixed pool of interface objects (pop-ups, HUD rows, timers) made once from one named
// template under one container, hidden. An object is free while it is inactive; a request
// takes the first free one in pool order, and nothing is made or destroyed after the fill.
#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/weak.h"

#include <functional>
#include <string_view>
#include <vector>

namespace Ostrivale::Game::UI {

template <typename T>
class UiPool {
public:
    // `prepare` runs on each new object, already live and still hidden. Once only.
    bool Fill(platform::Engine& engine, std::string_view templateName, platform::SceneObject& container, int count,
              const std::function<void(T&)>& prepare = {}) {
        if (!_items.empty()) {
            platform::Log::Error("ERROR#uipool1fill: the pool of \"{}\" is filled already", templateName);
            return false;
        }
        for (int i = 0; i < count; ++i) {
            std::unique_ptr<platform::SceneObject> tree = engine.GetTemplates().Build(templateName);
            if (!tree) return false;
            tree->SetActive(false);   // nothing of it wakes before it is first used
            platform::SceneObject& object = container.GetScene()->Adopt(std::move(tree), &container);
            T* item = object.GetComponent<T>();
            if (!item) {
                platform::Log::Error("ERROR#uipool2kind: template \"{}\" has no pooled component", templateName);
                return false;
            }
            _items.emplace_back(item);
            if (prepare) prepare(*item);
        }
        return true;
    }

    // The first free object in pool order, still hidden; null when every one is in use.
    T* FirstFree() const {
        for (const platform::Weak<T>& item : _items)
            if (T* t = item.Get(); t && !t->Object().ActiveSelf()) return t;
        return nullptr;
    }

    // Every object, in pool order (gone ones are skipped).
    std::vector<T*> Items() const {
        std::vector<T*> out;
        for (const platform::Weak<T>& item : _items)
            if (T* t = item.Get()) out.push_back(t);
        return out;
    }
    size_t Size() const { return _items.size(); }

private:
    std::vector<platform::Weak<T>> _items;
};

}  // namespace Ostrivale::Game::UI
