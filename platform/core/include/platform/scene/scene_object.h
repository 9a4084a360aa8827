#pragma once
// A scene object: name, active flags, a transform, children in sibling order and owned
// components. Objects are owned by their parent, root objects by their scene.
#include "platform/scene/component.h"
#include "platform/scene/injection.h"
#include "platform/scene/transform.h"
#include "platform/scene/weak.h"

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace platform {

class Scene;

class SceneObject final : public Trackable {
public:
    explicit SceneObject(std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name);
    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }

    // Own flag, and whether the object and all its ancestors are active.
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Physics layer 0..31: what its colliders collide with and which queries see them.
    // A value outside that range is ignored.
    int Layer() const { return _layer; }
    void SetLayer(int layer) {
        if (layer < 0 || layer >= 32 || layer == _layer) return;
        _layer = layer;
        _transform.notifyWatches();
    }

    Scene* GetScene() const { return _scene; }
    Engine* GetEngine() const;
    // Live: part of a loaded scene, so its components receive their lifecycle.
    bool IsLive() const { return _live; }
    bool IsPendingDestroy() const { return _pendingDestroy; }

    // Hierarchy.
    SceneObject* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return _children; }
    size_t ChildCount() const { return _children.size(); }
    SceneObject* Child(size_t index) const { return index < _children.size() ? _children[index].get() : nullptr; }
    SceneObject& CreateChild(std::string name);
    // Moves this object under `parent` (nullptr: a root object of its scene). With
    // `keepWorld` the world position, rotation and scale stay as they are.
    void SetParent(SceneObject* parent, bool keepWorld = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(siblingsCount()) - 1); }
    SceneObject* FindChild(std::string_view pathOrName) const;   // '/'-separated path
    bool IsDescendantOf(const SceneObject& ancestor) const;
    // A copy of this object and everything under it, not yet live in any scene (make it
    // live with Scene::Adopt): name, active flag, layer, local transform, children, and
    // every component whose kind copies itself (Component::CloneInto).
    std::unique_ptr<SceneObject> Clone() const;

    // Components.
    template <typename T, typename... Args>
    T& AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    template <typename T>
    bool RemoveComponent();
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class Scene;
    friend class Engine;
    friend class Component;
    friend struct Lifecycle;

    Component& attach(std::unique_ptr<Component> component, Component::Callbacks callbacks);
    void removeComponent(Component& component);
    size_t siblingsCount() const;
    std::vector<std::unique_ptr<SceneObject>>& siblingsList();
    std::unique_ptr<SceneObject> detach();
    // GetComponentsInChildren below an object already known to be active in the hierarchy
    // (or with inactive ones included), into one list.
    template <typename T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const;

    std::string _name;
    Transform _transform;
    bool _activeSelf = true;
    int _layer = 0;
    bool _live = false;
    bool _pendingDestroy = false;
    Scene* _scene = nullptr;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

namespace detail {
// The component as a T, or null. A final T can only be the component's own type, which
// one comparison of types tells, where a cast searches the component's class tree.
template <typename T>
T* componentAs(Component* c) {
    using Plain = std::remove_cv_t<T>;
    if constexpr (std::is_final_v<Plain> && std::is_base_of_v<Component, Plain>)
        return typeid(*c) == typeid(Plain) ? static_cast<T*>(c) : nullptr;
    else
        return dynamic_cast<T*>(c);
}

template <typename T, typename M>
constexpr bool overrides(M Component::*) {
    return false;
}
template <typename T, typename M, typename C>
constexpr bool overrides(M C::*) {
    return true;
}
}  // namespace detail

template <typename T, typename... Args>
T& SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    Component::Callbacks callbacks;
    callbacks.fixedUpdate = detail::overrides<T>(&T::FixedUpdate);
    callbacks.update = detail::overrides<T>(&T::Update);
    callbacks.lateUpdate = detail::overrides<T>(&T::LateUpdate);
    callbacks.applicationEvents = detail::overrides<T>(&T::OnApplicationPause) || detail::overrides<T>(&T::OnApplicationQuit);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    if constexpr (injection::Injectable<T>)
        component->_inject = [](Component& c, di::Container& container) {
            injection::Call(static_cast<T&>(c), container, &T::Inject);
        };
    if constexpr (requires { T::ExecutionOrder; }) component->_executionOrder = T::ExecutionOrder;
    T& ref = *component;
    attach(std::move(component), callbacks);
    return ref;
}

template <typename T>
T* SceneObject::GetComponent() const {
    for (const auto& c : _components)
        if (!c->_destroyed)
            if (auto* t = detail::componentAs<T>(c.get())) return t;
    return nullptr;
}

template <typename T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (const auto& child : _children)
        if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <typename T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !ActiveInHierarchy()) return out;
    collectInChildren(out, includeInactive);
    return out;
}

template <typename T>
void SceneObject::collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    for (const auto& c : _components)
        if (!c->_destroyed)
            if (auto* t = detail::componentAs<T>(c.get())) out.push_back(t);
    for (const auto& child : _children)
        if (includeInactive || child->_activeSelf) child->collectInChildren(out, includeInactive);
}

template <typename T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->_parent)
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
}

template <typename T>
bool SceneObject::RemoveComponent() {
    if (auto* t = GetComponent<T>()) {
        removeComponent(*t);
        return true;
    }
    return false;
}

template <typename T>
T* Component::GetComponent() const {
    return _object->GetComponent<T>();
}

// The children of `parent` now, as handles. A walk whose calls may move an object among
// its siblings, or destroy or move one elsewhere, goes through these rather than through
// indices, which would then skip or repeat a sibling: it visits each one that still
// exists and still hangs under `parent` when its turn comes.
std::vector<Weak<SceneObject>> ChildHandles(const SceneObject& parent);
inline bool StillChildOf(const Weak<SceneObject>& child, const SceneObject& parent) {
    return child && child->Parent() == &parent;
}

// Calls f on root and then on every object below it, depth first in sibling order (the
// order when each level is reached; f may reorder, add or destroy objects).
template <typename F>
void ForEachInTree(SceneObject& root, F&& f) {
    f(root);
    for (const Weak<SceneObject>& child : ChildHandles(root))
        if (StillChildOf(child, root)) ForEachInTree(*child, f);
}

}  // namespace platform
