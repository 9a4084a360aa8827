/*
 * Carries a component from injection through waking, enabling and disabling to destruction, and
 * ties its routines to that life. Component's own methods work on the single component, while
 * Lifecycle's tree functions walk an object and its descendants and apply the per-component steps.
 * Injection has to come before enabling, because a component that takes services is not woken
 * until it has them. The flags _injected, _awake, _enabledCalled and _destroyed record how far
 * each component has come, so repeated or nested calls do not run a step twice.
 */
#include "platform/scene/component.h"

#include "component_schedule.h"
#include "lifecycle.h"
#include "platform/di/container.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"
#include "routine_scheduler.h"

namespace platform {

Component::~Component() { StopAllRoutines(); }

Transform& Component::GetTransform() const { return _object->GetTransform(); }
// Needs an object that is in a scene, as does GetEngine; neither checks for null.
Scene& Component::GetScene() const { return *_object->GetScene(); }
Engine& Component::GetEngine() const { return _object->GetScene()->GetEngine(); }
const std::string& Component::Name() const { return _object->Name(); }

void Component::SetFixedUpdateAsleep(bool asleep) {
    if (_fixedAsleep == asleep) return;
    if (_object && _object->GetScene())
        GetEngine().Schedule().SetFixedAsleep(*this, asleep);
    else
        _fixedAsleep = asleep;   // out of any scene, so out of the schedule: taken along when it comes in
}

bool Component::IsActiveAndEnabled() const { return _enabled && _object && _object->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Off a live, active object only the flag changes; EnableComponent reads it when the object's
    // tree is enabled.
    if (!_object || !_object->IsLive() || !_object->ActiveInHierarchy() || _destroyed) return;
    if (enabled)
        Lifecycle::EnableComponent(*this);
    else
        Lifecycle::DisableComponent(*this);
}

RoutineHandle Component::StartRoutine(std::string name, Routine routine) {
    if (!routine.Valid()) return {};
    // The component's own _enabled flag is not tested, so a disabled component on a live, active
    // object can still start routines.
    if (!_object || !_object->IsLive() || !_object->ActiveInHierarchy() || _destroyed) {
        Log::Error("ERROR#Routine: cannot start \"{}\" on inactive object {}", name, _object ? _object->Name() : "?");
        return {};
    }
    auto state = GetEngine().Routines().Start(this, std::move(name), std::move(routine));
    // Finished routines leave expired entries behind; sweeping them at each start keeps the list
    // from growing with every routine ever run.
    std::erase_if(_routines, [](const std::weak_ptr<RoutineState>& w) { return w.expired(); });
    if (state) _routines.push_back(state);
    return RoutineHandle(state);
}

// Cancels every routine of that name, since several may run under the same one.
void Component::StopRoutine(std::string_view name) {
    for (auto& weak : _routines)
        if (auto s = weak.lock())
            if (s->name == name) s->Cancel();
}

void Component::StopAllRoutines() {
    for (auto& weak : _routines)
        if (auto s = weak.lock()) s->Cancel();
    _routines.clear();
}

bool Component::IsRoutineRunning(std::string_view name) const {
    for (const auto& weak : _routines)
        if (auto s = weak.lock())
            if (s->name == name && s->Running()) return true;
    return false;
}

namespace {
// The scene's own container wins over the project's; null when the object is in no scene or
// neither container exists.
di::Container* injectionContainer(SceneObject& o) {
    Scene* scene = o.GetScene();
    if (!scene) return nullptr;
    if (scene->Container()) return scene->Container();
    return scene->GetEngine().ProjectContainer();
}
}  // namespace

void* injection::Resolve(di::Container& container, const std::type_index& type, bool optional,
                         const Component& forComponent) {
    void* found = container.TryResolve(type);
    if (found || optional) return found;
    const std::string message = "ERROR#DI: no binding for " + TypeName(type) + " (needed by component " +
                                TypeName(typeid(forComponent)) + " on " + forComponent.Name() + ")";
    Log::Error(message);
    throw di::ResolveError(message);
}

void Lifecycle::InjectComponent(Component& c) {
    if (c._injected || c._destroyed) return;
    if (!c._inject) {
        c._injected = true;
        return;
    }
    di::Container* container = injectionContainer(*c._object);
    if (!container) {
        Log::Error("ERROR#DI: component {} on {} takes services, but its scene has no container",
                   TypeName(typeid(c)), c._object->Name());
        // _injected stays false, so EnableComponent refuses the component and a later injection
        // can try again.
        return;
    }
    c._injected = true;
    c._inject(c, *container);
}

void Lifecycle::InjectTree(SceneObject& root) {
    ForEachInTree(root, [](SceneObject& o) {
        for (size_t i = 0; i < o.Components().size(); ++i) InjectComponent(*o.Components()[i]);
    });
}

void Lifecycle::EnableComponent(Component& c) {
    if (c._destroyed || !c._object || !c._object->IsLive()) return;
    if (c._inject && !c._injected) return;   // without its services it never wakes (logged)
    if (!c._awake) {
        // Set before the call so that a nested enable does not wake it twice. If Awake switches
        // the component off and on again, the nested call goes on to OnEnable, and this one then
        // stops at the _enabledCalled test.
        c._awake = true;
        c.Awake();
        if (c._destroyed || !c._object->ActiveInHierarchy()) return;   // Awake may deactivate or destroy
    }
    // Awake has run even for a component that is switched off; only scheduling and OnEnable wait
    // for _enabled.
    if (!c._enabled || c._enabledCalled) return;
    c._enabledCalled = true;
    Engine& engine = c.GetEngine();
    engine.Schedule().Add(c);
    // Queued at each enable until _started is set, so a component disabled before its start is
    // queued again next time.
    if (!c._started) engine.Schedule().QueueStart(c);
    c.OnEnable();
}

void Lifecycle::DisableComponent(Component& c) {
    // Pairs OnDisable with an earlier OnEnable: a component that was never enabled gets neither
    // call. Routines are left running here; DisableTree and DestroyComponent stop them first.
    if (!c._enabledCalled) return;
    c._enabledCalled = false;
    c.GetEngine().Schedule().Remove(c);
    c.OnDisable();
}

void Lifecycle::EnableTree(SceneObject& root) {
    if (!root.ActiveInHierarchy()) return;
    // Components by index (a call may add one, which is then enabled too); children by
    // handle (an Awake may move its object among its siblings or destroy one).
    for (size_t i = 0; i < root.Components().size(); ++i) EnableComponent(*root.Components()[i]);
    for (const Weak<SceneObject>& child : ChildHandles(root))
        if (StillChildOf(child, root)) EnableTree(*child);
}

void Lifecycle::DisableTree(SceneObject& root) {
    for (size_t i = 0; i < root.Components().size(); ++i) {
        Component& c = *root.Components()[i];
        c.StopAllRoutines();
        DisableComponent(c);
    }
    for (const Weak<SceneObject>& child : ChildHandles(root))
        if (StillChildOf(child, root) && child->ActiveSelf()) DisableTree(*child);
}

void Lifecycle::DestroyComponent(Component& c) {
    if (c._destroyed) return;
    c.StopAllRoutines();
    if (c._object && c._object->IsLive()) {
        // Must precede setting _destroyed, so OnDisable comes before OnDestroy. The flag is then
        // set ahead of OnDestroy, which makes a nested destroy return at once.
        DisableComponent(c);
        c._destroyed = true;
        // A component that never woke gets no OnDestroy.
        if (c._awake) c.OnDestroy();
    }
    c._destroyed = true;
}

// Descendants are destroyed before the root's own components, so a parent's OnDestroy runs after
// those of its children.
void Lifecycle::DestroyTree(SceneObject& root) {
    root._pendingDestroy = true;
    for (const Weak<SceneObject>& child : ChildHandles(root))
        if (StillChildOf(child, root)) DestroyTree(*child);
    for (size_t i = 0; i < root.Components().size(); ++i) DestroyComponent(*root.Components()[i]);
}

void Lifecycle::SetScene(SceneObject& root, Scene* scene, bool live) {
    if (scene) scene->arrived();
    ForEachInTree(root, [scene, live](SceneObject& o) {
        o._scene = scene;
        o._live = live && scene != nullptr;
    });
}

}  // namespace platform
