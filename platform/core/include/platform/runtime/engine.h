#pragma once
// The engine: owns the frame loop, time, scenes, templates, routines, modules and the
// project container. One frame runs in this order:
//   1. input is polled (modules)
//   2. fixed steps from an accumulator: components' FixedUpdate, then modules (physics)
//   3. components' Update, then the containers' tick hooks, then modules
//   4. routines resume; modules animate (timers, tweens)
//   5. components' LateUpdate
//   6. work posted from other threads runs
//   7. modules render; end-of-frame routines resume; deferred destroys; a requested
//      scene change happens
// Tests and headless runs step it with a fixed dt; nothing here reads the wall clock.
#include "platform/di/container.h"
#include "platform/runtime/application.h"
#include "platform/runtime/async_operation.h"
#include "platform/runtime/engine_module.h"
#include "platform/runtime/log.h"
#include "platform/runtime/threads.h"
#include "platform/runtime/time.h"
#include "platform/scene/scene.h"
#include "platform/scene/templates.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace platform {

class RoutineScheduler;
class ComponentSchedule;
class Camera;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // --- time and stepping
    const Time& GetTime() const { return _time; }
    void SetTimeScale(float scale) { _time.timeScale = scale < 0.0f ? 0.0f : scale; }
    void SetFixedDeltaTime(float dt) { _time.fixedDeltaTime = dt > 0.0f ? dt : 0.02f; }
    void SetTargetFrameRate(int fps) { _time.targetFrameRate = fps; }
    void StepFrame(float dt);
    void RunFrames(int count, float dt);
    void RunSeconds(double seconds, float dt = 1.0f / 60.0f);

    // --- scenes
    using SceneBuilder = std::function<void(Scene&)>;
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return _sceneBuilders.count(name) > 0; }
    // Replaces the active scene at the end of this frame.
    void LoadScene(const std::string& name);
    // The same, observed: progress and completion. The new scene is active from the next frame.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Builds the first scene now (start-up).
    void StartWithScene(const std::string& name);
    Scene* ActiveScene() const { return _active.get(); }
    std::string ActiveSceneName() const { return _active ? _active->Name() : std::string{}; }
    // Objects that survive scene loads live here.
    Scene& PersistentScene() { return *_persistent; }
    const Scene& PersistentScene() const { return *_persistent; }
    void DontDestroyOnLoad(SceneObject& rootObject);
    Event<Scene&> SceneLoaded;
    Event<const std::string&> SceneUnloading;

    // --- objects
    // Destroys at the end of the frame (with everything under it).
    void Destroy(SceneObject& object);
    // At once, unless a hold is on (below): then when the last hold ends.
    void DestroyImmediate(SceneObject& object);
    // While a hold is on, DestroyImmediate waits for its end. Event delivery that hands one
    // object to several handlers in turn (trigger and contact events) holds, so a handler
    // that destroys the other object cannot free it under the next handler.
    void HoldImmediateDestroys() { ++_immediateDestroyHolds; }
    void ReleaseImmediateDestroys();
    Templates& GetTemplates() { return _templates; }
    // A new live instance of a named template under `parent` (or a root of the active scene).
    // The whole tree is built and injected, `configure` fills in the caller's data, and only
    // then does it wake (Awake, OnEnable):
    //   engine.Instantiate("Coin", holder, [&](SceneObject& o) { o.GetComponent<Coin>()->SetValue(5); });
    SceneObject* Instantiate(std::string_view templateName, SceneObject* parent = nullptr,
                             const Scene::Configure& configure = {});
    // The same as a root of `scene` (PersistentScene() for what survives scene loads).
    SceneObject* Instantiate(std::string_view templateName, Scene& scene, const Scene::Configure& configure = {});

    // --- project container: built before the first scene and kept for the whole run
    void SetProjectContainer(std::unique_ptr<di::Container> container);
    di::Container* ProjectContainer() const { return _projectContainer.get(); }

    // --- modules
    // The game's code reaches a module through the container: BindModule<T>(container)
    // below binds it there, so a missing module fails when the container is built.
    template <typename T, typename... Args>
    T& AddModule(Args&&... args) {
        auto module = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *module;
        _moduleIndex[typeid(T)] = module.get();
        _modules.push_back(std::move(module));
        return ref;
    }
    template <typename T>
    T* Module() const {
        auto it = _moduleIndex.find(typeid(T));
        return it == _moduleIndex.end() ? nullptr : static_cast<T*>(it->second);
    }

    Application& GetApplication() { return _application; }
    MainThreadDispatcher& Dispatcher() { return _dispatcher; }
    RoutineScheduler& Routines() { return *_routines; }
    ComponentSchedule& Schedule() { return *_schedule; }

    // Cameras between their OnEnable and OnDisable, kept by the cameras themselves, so that
    // finding the main one needs no walk of the scenes' trees (see Camera::Main).
    std::vector<Camera*>& EnabledCameras() { return _enabledCameras; }
    const std::vector<Camera*>& EnabledCameras() const { return _enabledCameras; }

    // Ends the run: raises the application's quit (components, then listeners) once.
    void Quit();
    bool QuitRequested() const { return _quitDone; }

private:
    friend class SceneObject;
    friend class Component;

    void runFixedSteps();
    void runEndOfFrame();
    void switchScene();
    void buildScene(const std::string& name);
    void flushDestroys();
    void deliverPause(bool paused);
    void retire(std::unique_ptr<Component> component) { _retired.push_back(std::move(component)); }

    Time _time;
    double _fixedAccumulator = 0.0;
    std::map<std::string, SceneBuilder> _sceneBuilders;
    std::unique_ptr<Scene> _persistent;
    std::unique_ptr<Scene> _active;
    struct PendingLoad {
        std::string name;
        std::shared_ptr<AsyncOperation> operation;
    };
    std::vector<PendingLoad> _pendingLoads;
    std::vector<Weak<SceneObject>> _pendingDestroys;
    int _immediateDestroyHolds = 0;
    std::vector<Weak<SceneObject>> _heldDestroys;   // asked for immediately while held
    std::vector<std::unique_ptr<Component>> _retired;   // removed components, freed at the frame's end
    Templates _templates;
    std::unique_ptr<di::Container> _projectContainer;
    std::vector<std::unique_ptr<EngineModule>> _modules;
    std::map<std::type_index, EngineModule*> _moduleIndex;
    Application _application;
    MainThreadDispatcher _dispatcher;
    std::unique_ptr<RoutineScheduler> _routines;
    std::unique_ptr<ComponentSchedule> _schedule;
    Connections _applicationConnections;
    std::vector<Camera*> _enabledCameras;
    bool _quitDone = false;
};

// Binds the engine's module T in `container` (which must have the Engine bound). A module
// the engine lacks is a composition error when the container is built, naming T.
template <typename T>
void BindModule(di::Container& container) {
    container.Bind<T>().FromExisting([](di::Container& c) { return c.Resolve<Engine>().Module<T>(); });
}

}  // namespace platform
