/*
 * Owns a tree of objects and, optionally, a container for their services. Every object enters
 * through Adopt, which places it, assigns the scene, injects it and only then wakes it, so
 * components find their services when they wake. Teardown goes the other way, objects before
 * container.
 */
#include "platform/scene/scene.h"

#include "lifecycle.h"
#include "platform/di/container.h"
#include "platform/runtime/engine.h"

namespace platform {

Scene::Scene(Engine& engine, std::string name) : _engine(engine), _name(std::move(name)) {}

Scene::~Scene() { teardown(); }

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    return Adopt(std::make_unique<SceneObject>(std::move(name)), parent);
}

SceneObject& Scene::Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent, const Configure& configure) {
    // Taken before the pointer is moved away; the object itself stays where it is.
    SceneObject& ref = *object;
    if (parent) {
        object->_parent = parent;
        object->_transform.ParentChanged();
        parent->_children.push_back(std::move(object));
    } else {
        _roots.push_back(std::move(object));
    }
    if (configure) {
        // In the scene (so injected from its container) but not live: what configure sets or
        // adds is in place before any component wakes.
        Lifecycle::SetScene(ref, this, false);
        Lifecycle::InjectTree(ref);
        configure(ref);
        // An object that configure marked for destruction is returned without being woken.
        if (ref.IsPendingDestroy()) return ref;
    }
    Lifecycle::SetScene(ref, this);
    // After configure, this reaches the components it added; those injected above are not injected
    // again.
    Lifecycle::InjectTree(ref);
    Lifecycle::EnableTree(ref);
    return ref;
}

// For "A/B/C" the root must be A, which is then searched for "B/C". If that fails, further roots
// named A are tried.
SceneObject* Scene::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& r : _roots) {
        if (r->Name() != rootName) continue;
        if (slash == std::string_view::npos) return r.get();
        if (SceneObject* found = r->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

di::Container& Scene::CreateContainer(di::Container* parent) {
    _container = std::make_unique<di::Container>(parent, _name);
    return *_container;
}

// Can run twice, as when the engine calls it before the destructor does: the second time finds no
// roots and no container.
void Scene::teardown() {
    // Objects first (their OnDisable/OnDestroy may still use services), then the container.
    for (auto& root : _roots) Lifecycle::DestroyTree(*root);
    // Deleted only after each tree has had its callbacks, so an OnDestroy can still reach objects
    // under other roots.
    _roots.clear();
    if (_container) {
        _container->Dispose();
        _container.reset();
    }
}

}  // namespace platform
