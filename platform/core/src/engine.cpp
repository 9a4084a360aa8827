/*
 * Owns the scenes, modules, routines and component schedule, and drives them one frame at a time.
 * StepFrame advances the clock, then runs input, fixed steps, updates, routines, late updates and
 * rendering in that order. Destroy and LoadScene only queue their work, which runEndOfFrame
 * carries out once the frame's callbacks are over. Objects that outlive scene changes sit in a
 * persistent scene, which also takes new objects when no other scene is there.
 */
#include "platform/runtime/engine.h"

#include "component_schedule.h"
#include "lifecycle.h"
#include "platform/di/container.h"
#include "routine_scheduler.h"

#include <algorithm>

namespace platform {

// The scheduler keeps a reference to _time, not a copy, so its waits follow the clock that
// StepFrame advances.
Engine::Engine()
    : _persistent(std::make_unique<Scene>(*this, "DontDestroyOnLoad")),
      _routines(std::make_unique<RoutineScheduler>(_time)),
      _schedule(std::make_unique<ComponentSchedule>()) {
    _applicationConnections += _application.PauseChanged.Subscribe([this](bool paused) { deliverPause(paused); });
}

Engine::~Engine() {
    // Scenes first (objects, then their containers), then the project container, then modules.
    if (_active) {
        SceneUnloading(_active->Name());
        _active->teardown();
        _active.reset();
    }
    // The persistent scene goes after the active one, and both before the project container, whose
    // services their objects may still use while being destroyed.
    _persistent->teardown();
    _retired.clear();
    if (_projectContainer) {
        _projectContainer->Dispose();
        _projectContainer.reset();
    }
    _routines.reset();
    _modules.clear();
}

void Engine::StepFrame(float dt) {
    if (_quitDone) return;
    if (_application.QuitRequested()) {
        Quit();
        return;
    }
    dt = std::max(0.0f, dt);
    _time.unscaledDeltaTime = dt;
    // The limit applies before the scale: a dt of 0.5 with a maximum of 0.1 and a scale of 2 gives
    // 0.2. The unscaled time takes the full 0.5.
    _time.deltaTime = std::min(dt, _time.maximumDeltaTime) * _time.timeScale;
    _time.unscaledTime += dt;
    _time.time += _time.deltaTime;
    ++_time.frameCount;

    for (auto& m : _modules) m->OnPollInput();
    // Components enabled since the last frame get their Start before their first fixed step; the
    // phases below pass over those that have not started.
    _schedule->RunPendingStarts();
    runFixedSteps();

    _schedule->RunPendingStarts();
    // Copied once, so each component and module gets the same value even if one of them changes
    // the clock.
    const float frameDt = _time.deltaTime;
    _schedule->Each(ComponentSchedule::UpdatePhase, [frameDt](Component& c) {
        if (c._started) c.Update(frameDt);
    });
    if (_projectContainer) _projectContainer->Tick();
    if (_active && _active->Container()) _active->Container()->Tick();
    for (auto& m : _modules) m->OnAfterUpdate(frameDt);

    _routines->ResumeFrameStage();
    for (auto& m : _modules) m->OnAnimate(frameDt);

    _schedule->Each(ComponentSchedule::LateUpdatePhase, [frameDt](Component& c) {
        if (c._started) c.LateUpdate(frameDt);
    });
    _dispatcher.RunPending();
    for (auto& m : _modules) m->OnRender();
    runEndOfFrame();
}

void Engine::runFixedSteps() {
    _fixedAccumulator += _time.deltaTime;
    const float step = _time.fixedDeltaTime;
    // Never fall into a spiral of steps after a long frame.
    const int maxSteps = std::max(1, static_cast<int>(_time.maximumDeltaTime / step + 0.5f));
    int steps = 0;
    // The small margin lets a step run when rounding has left the accumulator a hair short of it.
    while (_fixedAccumulator + 1e-9 >= step && steps < maxSteps) {
        _fixedAccumulator -= step;
        ++steps;
        _time.inFixedStep = true;
        _time.fixedTime += step;
        _schedule->Each(ComponentSchedule::FixedUpdatePhase, [step](Component& c) {
            if (c._started) c.FixedUpdate(step);
        });
        for (auto& m : _modules) m->OnFixedStep(step);
        _time.inFixedStep = false;
        // What a fixed step enabled is started before the next one runs.
        _schedule->RunPendingStarts();
    }
    // At the limit, at most one step is carried over: 0.2 gathered with a limit of 5 steps of 0.02
    // leaves 0.1, which is cut to 0.02.
    if (steps == maxSteps) _fixedAccumulator = std::min<double>(_fixedAccumulator, step);
}

void Engine::runEndOfFrame() {
    // Routines come first, so what they destroy or load here is dealt with in this same frame.
    _routines->ResumeEndOfFrame();
    flushDestroys();
    _retired.clear();
    switchScene();
}

void Engine::RunFrames(int count, float dt) {
    for (int i = 0; i < count && !_quitDone; ++i) StepFrame(dt);
}

void Engine::RunSeconds(double seconds, float dt) {
    // Measured in unscaled time, so neither timeScale nor the frame limit changes the length: 1
    // second at 0.25 is four frames. Needs a dt above zero to get there.
    const double end = _time.unscaledTime + seconds - 1e-9;
    while (_time.unscaledTime < end && !_quitDone) StepFrame(dt);
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { _sceneBuilders[name] = std::move(builder); }

void Engine::LoadScene(const std::string& name) { LoadSceneAsync(name); }

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(const std::string& name) {
    auto operation = std::make_shared<AsyncOperation>();
    if (!HasScene(name)) {
        Log::Error("ERROR#Scenes: no scene named \"{}\"", name);
        return operation;   // never completes, as nothing loads
    }
    _pendingLoads.push_back(PendingLoad{name, operation});
    return operation;
}

// Builds at once instead of at the end of the frame, so the scene is there when this returns.
void Engine::StartWithScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("ERROR#Scenes: no scene named \"{}\"", name);
        return;
    }
    buildScene(name);
}

void Engine::switchScene() {
    if (_pendingLoads.empty()) return;
    // Only the newest request matters: earlier ones are replaced before they show.
    PendingLoad load = std::move(_pendingLoads.back());
    std::vector<PendingLoad> superseded;
    // The queue is emptied before anything is called, so a load requested from here on waits for
    // the next switch. With A, B and C queued, only C is built; the operations of A and B are
    // completed too, so nobody waits on them forever.
    superseded.swap(_pendingLoads);
    superseded.pop_back();
    load.operation->SetProgress(0.9f);
    load.operation->Complete();
    for (auto& s : superseded) s.operation->Complete();
    buildScene(load.name);
}

void Engine::buildScene(const std::string& name) {
    if (_active) {
        SceneUnloading(_active->Name());
        // _active is null during the teardown, so an object instantiated without a parent by a
        // dying one lands in the persistent scene, not in the one going away.
        std::unique_ptr<Scene> old = std::move(_active);
        old->teardown();
        for (auto& m : _modules) m->OnSceneUnloaded(*old);
        old.reset();
        _retired.clear();
    }
    _active = std::make_unique<Scene>(*this, name);
    // Runs with _active already set, so what the builder instantiates without a parent goes into
    // the new scene. An unregistered name throws here; callers check HasScene first.
    _sceneBuilders.at(name)(*_active);
    SceneLoaded(*_active);
}

void Engine::DontDestroyOnLoad(SceneObject& object) {
    if (object.Parent()) {
        Log::Error("ERROR#Scenes: only root objects survive scene loads ({})", object.Name());
        return;
    }
    if (object.GetScene() == _persistent.get()) return;
    // Ownership moves between scenes without disabling or waking the object again.
    std::unique_ptr<SceneObject> owned = object.detach();
    if (!owned) return;
    _persistent->roots().push_back(std::move(owned));
    Lifecycle::SetScene(object, _persistent.get());
}

void Engine::Destroy(SceneObject& object) {
    if (object._pendingDestroy) return;
    // The mark makes a second call do nothing. The object itself lives on until the end of the
    // frame.
    object._pendingDestroy = true;
    _pendingDestroys.push_back(Weak<SceneObject>(&object));
}

void Engine::DestroyImmediate(SceneObject& object) {
    if (_immediateDestroyHolds > 0) {
        // Marked at once, so event delivery skips it from now on.
        object._pendingDestroy = true;
        _heldDestroys.push_back(Weak<SceneObject>(&object));
        return;
    }
    // The callbacks run while the object still has its place in the tree; it is detached and
    // deleted only afterwards.
    Lifecycle::DestroyTree(object);
    std::unique_ptr<SceneObject> owned = object.detach();
    // An object outside any tree is owned by whoever made it.
    owned.reset();
}

void Engine::ReleaseImmediateDestroys() {
    // Holds nest: only the release of the outermost one carries out the destroys.
    if (_immediateDestroyHolds <= 0 || --_immediateDestroyHolds > 0) return;
    while (!_heldDestroys.empty()) {
        auto batch = std::move(_heldDestroys);
        _heldDestroys.clear();
        for (auto& weak : batch)
            if (SceneObject* o = weak.Get()) DestroyImmediate(*o);
    }
}

// Repeats because an OnDestroy may queue more. The weak references skip objects already gone, such
// as a child deleted with its parent earlier in the batch.
void Engine::flushDestroys() {
    while (!_pendingDestroys.empty()) {
        auto batch = std::move(_pendingDestroys);
        _pendingDestroys.clear();
        for (auto& weak : batch)
            if (SceneObject* o = weak.Get()) DestroyImmediate(*o);
    }
}

SceneObject* Engine::Instantiate(std::string_view templateName, SceneObject* parent, const Scene::Configure& configure) {
    std::unique_ptr<SceneObject> tree = _templates.Build(templateName);
    if (!tree) return nullptr;
    // Without a parent the active scene is used; the persistent one steps in when that gives no
    // scene.
    Scene* scene = parent ? parent->GetScene() : _active.get();
    if (!scene) scene = _persistent.get();
    return &scene->Adopt(std::move(tree), parent, configure);
}

SceneObject* Engine::Instantiate(std::string_view templateName, Scene& scene, const Scene::Configure& configure) {
    std::unique_ptr<SceneObject> tree = _templates.Build(templateName);
    if (!tree) return nullptr;
    return &scene.Adopt(std::move(tree), nullptr, configure);
}

void Engine::SetProjectContainer(std::unique_ptr<di::Container> container) { _projectContainer = std::move(container); }

void Engine::deliverPause(bool paused) {
    _schedule->Each(ComponentSchedule::ApplicationPhase, [paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::Quit() {
    if (_quitDone) return;
    // Set first, so a quit requested by a callback does not start over. Nothing is torn down here:
    // that is left to the destructor, and StepFrame does nothing from now on.
    _quitDone = true;
    _schedule->Each(ComponentSchedule::ApplicationPhase, [](Component& c) { c.OnApplicationQuit(); });
    _application.Quitting();
}

}  // namespace platform
