/*
 * Keeps the object tree together: a parent, or the scene for a root, owns each object through a
 * unique_ptr, and the links back to parent and scene are plain pointers. Methods that change the
 * tree edit the owning list first, mark the transform as changed, and report to the scene through
 * reshaped() or arrived(). Only then do they call Lifecycle, which injects, enables or disables
 * what is live. Objects that are not live just store their state, so the same calls can build a
 * tree before it enters a scene.
 */
#include "platform/scene/scene_object.h"

#include "lifecycle.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene.h"

#include <algorithm>

namespace platform {

SceneObject::SceneObject(std::string name) : _name(std::move(name)), _transform(*this) {}

SceneObject::~SceneObject() {
    // Children first, then own components, so nothing outlives what it hangs under.
    _children.clear();
    _components.clear();
}

void SceneObject::SetName(std::string name) {
    _name = std::move(name);
    if (_scene) _scene->reshaped();
}

Engine* SceneObject::GetEngine() const { return _scene ? &_scene->GetEngine() : nullptr; }

// One inactive object anywhere on the way up makes the answer false, so a child whose own flag is
// set still counts as inactive under an inactive parent.
bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->_parent)
        if (!o->_activeSelf) return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    // The effective state is taken before and after the flag changes, because the flag alone does
    // not decide it: under an inactive parent both readings are false and no lifecycle call
    // follows.
    const bool wasActive = ActiveInHierarchy();
    _activeSelf = active;
    const bool isActive = ActiveInHierarchy();
    if (!_live || wasActive == isActive || _pendingDestroy) return;
    if (isActive)
        Lifecycle::EnableTree(*this);
    else
        Lifecycle::DisableTree(*this);
}

// Builds a separate copy, subtree included, that the caller owns and that has no parent. Destroyed
// components and children waiting for destruction are left out.
std::unique_ptr<SceneObject> SceneObject::Clone() const {
    auto copy = std::make_unique<SceneObject>(_name);
    copy->_activeSelf = _activeSelf;
    copy->_layer = _layer;
    copy->_transform.SetLocalPosition(_transform.LocalPosition());
    copy->_transform.SetLocalRotation(_transform.LocalRotation());
    copy->_transform.SetLocalScale(_transform.LocalScale());
    for (size_t i = 0; i < _components.size(); ++i) {
        const Component& c = *_components[i];
        if (c._destroyed) continue;
        // CloneInto adds to the copy's list itself, so the size beforehand marks where its
        // additions start, and those take over the source's enabled flag.
        const size_t before = copy->_components.size();
        c.CloneInto(*copy);
        for (size_t k = before; k < copy->_components.size(); ++k) copy->_components[k]->_enabled = c._enabled;
    }
    for (const auto& child : _children) {
        if (child->_pendingDestroy) continue;
        auto childCopy = child->Clone();
        childCopy->_parent = copy.get();
        copy->_children.push_back(std::move(childCopy));
    }
    return copy;
}

SceneObject& SceneObject::CreateChild(std::string name) {
    auto child = std::make_unique<SceneObject>(std::move(name));
    // The reference stays valid after the move below, which hands over the pointer and leaves the
    // object where it is.
    SceneObject& ref = *child;
    child->_parent = this;
    child->_transform.ParentChanged();
    _children.push_back(std::move(child));
    if (_scene) _scene->reshaped();   // a tree not live yet counts its arrival when it goes live
    if (_live) {
        // The new child gets its scene first, then injection, then enabling, so that enabling
        // finds both in place.
        Lifecycle::SetScene(ref, _scene);
        Lifecycle::InjectTree(ref);
        Lifecycle::EnableTree(ref);
    }
    return ref;
}

// The handles are a snapshot: a caller can walk them while the parent's own child list changes.
std::vector<Weak<SceneObject>> ChildHandles(const SceneObject& parent) {
    std::vector<Weak<SceneObject>> out;
    out.reserve(parent.ChildCount());
    for (const auto& child : parent.Children()) out.emplace_back(child.get());
    return out;
}

// Needs a parent or a scene, as a root's list is reached through the scene unchecked.
// SetSiblingIndex and detach test for this before calling.
std::vector<std::unique_ptr<SceneObject>>& SceneObject::siblingsList() {
    if (_parent) return _parent->_children;
    return _scene->roots();
}

// The object counts itself, so one with neither parent nor scene gives 1.
size_t SceneObject::siblingsCount() const {
    if (_parent) return _parent->_children.size();
    return _scene ? _scene->Roots().size() : 1;
}

int SceneObject::SiblingIndex() const {
    if (!_parent && !_scene) return 0;
    const auto& list = _parent ? _parent->_children : _scene->Roots();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!_parent && !_scene) return;
    auto& list = siblingsList();
    const int from = SiblingIndex();
    // Out-of-range indices go to the nearest end: in a list of four, 9 becomes 3 and -2 becomes 0.
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to) return;
    if (_scene) _scene->reshaped();
    // `to` is the final position, counted after the removal. Moving A from 0 to 2 in A B C D
    // leaves B C D, and inserting at 2 gives B C A D.
    auto self = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(self));
}

// Hands ownership to the caller, so dropping the result destroys the object. `_scene` is left
// unchanged, and SetParent later compares it with the target scene. Null means no list holds the
// object.
std::unique_ptr<SceneObject> SceneObject::detach() {
    if (!_parent && !_scene) return nullptr;
    auto& list = siblingsList();
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    if (it == list.end()) return nullptr;
    auto self = std::move(*it);
    list.erase(it);
    if (_scene) _scene->reshaped();
    _parent = nullptr;
    _transform.ParentChanged();
    return self;
}

// A null parent makes the object a root of the scene it is already in.
void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
    // Moving an object under itself or its own descendant would close a loop that nothing outside
    // owns, and the upward walks would never end.
    if (parent == _parent || parent == this || (parent && parent->IsDescendantOf(*this))) return;
    // These depend on the old parent chain, so they must be read before detach cuts it.
    const Vector3 worldPos = _transform.Position();
    const Quaternion worldRot = _transform.Rotation();
    const Vector3 worldScale = _transform.LossyScale();
    const bool wasActive = ActiveInHierarchy();
    Scene* scene = parent ? parent->_scene : _scene;

    std::unique_ptr<SceneObject> self = detach();
    if (!self) return;   // not in a tree: nothing owns it to move
    if (parent) {
        _parent = parent;
        _transform.ParentChanged();
        parent->_children.push_back(std::move(self));
    } else {
        scene->roots().push_back(std::move(self));
    }
    if (scene != _scene) Lifecycle::SetScene(*this, scene);
    if (keepWorld) {
        _transform.SetPosition(worldPos);
        _transform.SetRotation(worldRot);
        // SetPosition and SetRotation convert to local values themselves, but scale is divided
        // here per axis: world scale 6 under a parent scale of 2 becomes local 3. An axis where
        // the parent's scale is 0 takes the world value, which avoids dividing by zero.
        const Vector3 parentScale = parent ? parent->_transform.LossyScale() : Vector3{1.0f};
        _transform.SetLocalScale(Vector3{parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                                         parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
                                         parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z});
    }
    // A move can change the effective state without touching the object's own flag, for example
    // from an active parent to an inactive one.
    const bool isActive = ActiveInHierarchy();
    if (_live && wasActive != isActive) {
        if (isActive)
            Lifecycle::EnableTree(*this);
        else
            Lifecycle::DisableTree(*this);
    }
}

// The walk starts at the parent, so an object is not its own descendant. SetParent therefore tests
// for itself separately.
bool SceneObject::IsDescendantOf(const SceneObject& ancestor) const {
    for (const SceneObject* o = _parent; o; o = o->_parent)
        if (o == &ancestor) return true;
    return false;
}

// Follows names separated by slashes, one level per round: "arm/hand" finds "arm" here, then
// "hand" below it. Among children with equal names the first wins, and a missing step gives null.
SceneObject* SceneObject::FindChild(std::string_view path) const {
    const SceneObject* current = this;
    while (!path.empty() && current) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const auto& c : current->_children)
            if (c->_name == part) {
                next = c.get();
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // `current` is still this object only when the path was empty, which counts as finding
    // nothing.
    return const_cast<SceneObject*>(current == this ? nullptr : current);
}

// The component's owner and callbacks are set before anything else can reach it. On a live object
// injection happens even while inactive, but enabling waits until the object is active in the
// hierarchy.
Component& SceneObject::attach(std::unique_ptr<Component> component, Component::Callbacks callbacks) {
    Component& ref = *component;
    ref._object = this;
    ref._callbacks = callbacks;
    _components.push_back(std::move(component));
    if (_scene) _scene->arrived();
    if (_live) {
        Lifecycle::InjectComponent(ref);
        if (ActiveInHierarchy()) Lifecycle::EnableComponent(ref);
    }
    return ref;
}

void SceneObject::removeComponent(Component& component) {
    Lifecycle::DestroyComponent(component);
    // The position is looked up after DestroyComponent, so a change to the list during that call
    // cannot leave a stale iterator.
    auto it = std::find_if(_components.begin(), _components.end(), [&](const auto& p) { return p.get() == &component; });
    if (it == _components.end()) return;
    // Without an engine to take it, the component is freed when this function returns.
    std::unique_ptr<Component> owned = std::move(*it);
    _components.erase(it);
    // It may be running right now (removing itself): the engine frees it at the frame's end.
    if (Engine* engine = GetEngine())
        engine->retire(std::move(owned));
}

}  // namespace platform
