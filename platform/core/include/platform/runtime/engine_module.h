#pragma once
// An engine module (physics, tweens, timers, input, renderer...) plugs into fixed points of
// the frame. The engine owns its modules and calls them in the order they were added.
namespace platform {

class Engine;
class Scene;

class EngineModule {
public:
    virtual ~EngineModule() = default;
    virtual void OnPollInput() {}
    virtual void OnFixedStep(float dt) {}     // after the components' FixedUpdate
    virtual void OnAfterUpdate(float dt) {}   // after Update and the containers' ticks
    virtual void OnAnimate(float dt) {}       // after routines: timers, tweens
    virtual void OnRender() {}                // after LateUpdate and posted work
    virtual void OnSceneUnloaded(Scene& scene) {}
};

}  // namespace platform
