#pragma once
// A loaded scene: its root objects and, optionally, its own DI container (a child of the
// project container). Tearing a scene down destroys its objects first, then its container
// (dispose hooks, then the subscriptions made through its signal bus).
#include "platform/scene/scene_object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Engine;
namespace di {
class Container;
}

class Scene {
public:
    Scene(Engine& engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    Engine& GetEngine() const { return _engine; }

    // A new, live root object (or a child of `parent`).
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // Fills in a tree before it goes live: a factory's data for the new object.
    using Configure = std::function<void(SceneObject& root)>;
    // Makes an object tree built off-scene live in this scene, under `parent` (or as a root).
    // Its components are injected, then `configure` runs, and only then do they wake.
    SceneObject& Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent = nullptr,
                       const Configure& configure = {});
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return _roots; }
    SceneObject* Find(std::string_view path) const;

    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& r : _roots)
            if (auto* t = r->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& r : _roots)
            if (includeInactive || r->ActiveSelf()) r->collectInChildren(out, includeInactive);
        return out;
    }

    // Counts every time an object tree or a component came into the scene. While it stands
    // still, a walk of the scene finds nothing that an earlier walk did not (only less, as
    // things go).
    uint64_t Arrivals() const { return _arrivals; }
    // Counts arrivals and, besides, every rename and every move of an object within or out
    // of the scene's tree (to another parent or place among its siblings, or away as it is
    // destroyed). While it stands still, every object has the name and the place, parent
    // and sibling index up to its root, that it had.
    uint64_t Reshapes() const { return _reshapes; }

    // The scene's container; components of this scene are injected from it.
    di::Container* Container() const { return _container.get(); }
    di::Container& CreateContainer(di::Container* parent);

private:
    friend class SceneObject;
    friend class Engine;
    friend struct Lifecycle;

    void teardown();
    std::vector<std::unique_ptr<SceneObject>>& roots() { return _roots; }
    void arrived() {
        ++_arrivals;
        ++_reshapes;
    }
    void reshaped() { ++_reshapes; }

    Engine& _engine;
    std::string _name;
    std::vector<std::unique_ptr<SceneObject>> _roots;
    std::unique_ptr<di::Container> _container;
    uint64_t _arrivals = 0;
    uint64_t _reshapes = 0;
};

}  // namespace platform
