#pragma once
// A component: behaviour attached to a scene object. The frame loop calls its lifecycle in
// this order: Inject (its services, see injection.h), Awake, OnEnable, Start (before its
// first update), FixedUpdate, Update, LateUpdate, OnDisable, OnDestroy. Only the callbacks
// a component overrides are scheduled, so an empty component costs the loop nothing.
//
// Update order: a component type may declare
//   static constexpr int ExecutionOrder = -100;
// FixedUpdate, Update and LateUpdate (and the pause and quit events) call lower values
// first; components of equal value (0 when none is declared) run in the order they were
// enabled.
#include "platform/runtime/routine.h"
#include "platform/scene/weak.h"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Engine;
class SceneObject;
class Scene;
class Transform;
namespace di {
class Container;
}

class Component : public Trackable {
public:
    Component() = default;
    ~Component() override;

    SceneObject& Object() const { return *_object; }
    Transform& GetTransform() const;
    Scene& GetScene() const;
    Engine& GetEngine() const;
    const std::string& Name() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    // Destroyed or removed (its memory may live on until the frame ends).
    bool IsDestroyed() const { return _destroyed; }

    template <typename T>
    T* GetComponent() const;

    // Routines are started and stopped by name; several of one name may run at once.
    RoutineHandle StartRoutine(std::string name, Routine routine);
    RoutineHandle StartRoutine(Routine routine) { return StartRoutine(std::string{}, std::move(routine)); }
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    bool IsRoutineRunning(std::string_view name) const;

    // Lifecycle, called by the loop.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate(float dt) {}
    virtual void Update(float dt) {}
    virtual void LateUpdate(float dt) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

    // Adds a copy of this component's settings to `target`, an object being cloned
    // (SceneObject::Clone). Kinds that do not override it are left out of clones.
    virtual void CloneInto(SceneObject& target) const {}

protected:
    // A component whose FixedUpdate has nothing to do until something wakes it (a dig, a
    // request) sleeps through the physics steps meanwhile. It keeps its place among the
    // others: woken during a step before its turn has come, it still has that turn.
    void SetFixedUpdateAsleep(bool asleep);
    bool FixedUpdateAsleep() const { return _fixedAsleep; }

private:
    friend class SceneObject;
    friend class Engine;
    friend class ComponentSchedule;
    friend struct Lifecycle;

    // Which callbacks a concrete type overrides (decided at compile time by AddComponent).
    struct Callbacks {
        bool fixedUpdate = false, update = false, lateUpdate = false, applicationEvents = false;
    };

    SceneObject* _object = nullptr;
    Callbacks _callbacks;
    void (*_inject)(Component&, di::Container&) = nullptr;   // set when the type declares Inject
    int _executionOrder = 0;
    bool _enabled = true;
    bool _injected = false;
    bool _awake = false;
    bool _started = false;
    bool _enabledCalled = false;   // OnEnable ran and OnDisable has not yet
    bool _destroyed = false;
    bool _fixedAsleep = false;
    int _scheduleSlot[4] = {-1, -1, -1, -1};
    std::vector<std::weak_ptr<struct RoutineState>> _routines;
};

}  // namespace platform
