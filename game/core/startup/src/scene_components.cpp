/*
 * Carries the game from startup into its main scene. StartSetup announces loading, waits for a
 * permission answer if one is needed, then loads the scene "Game"; SceneLoadTrigger reports
 * readiness one frame after its own start, and application quit and pause are passed on as
 * signals. Inject must run before StartSetup's Awake, which uses both pointers.
 */
#include "game/startup/scene_components.h"

#include "game/signals/project_signals.h"
#include "platform/runtime/engine.h"
#include "wexmoorly/sdkpack/sdk_pack.h"
#include "wexmoorly/utils/behaviour_ext.h"

namespace Ostrivale::Game::StartLoad {

using Wexmoorly::Utils::Extensions::BehaviourExt;

void StartSetup::Inject(platform::SignalBus& signalBus, Wexmoorly::SDKPack::SDKPack& sdkPack) {
    _signalBus = &signalBus;
    _sdkPack = &sdkPack;
}

void StartSetup::Awake() {
    _signalBus->Fire<SignalSceneBeginLoading>();
    auto* idfa = _sdkPack->GetUnit<Wexmoorly::SDKPack::IdfaUnit>();
    if (idfa && idfa->NeedToRequestPermission()) {
        // One answer loads the game; the handler goes with it, so a second answer loads nothing.
        _permissionAnswer = idfa->OnStatusChanged.Subscribe([this] {
            _permissionAnswer.Disconnect();
            loadGameScene();
        });
        // Opened only once the handler is in place, so even an immediate answer is caught; the
        // return leaves loading to that handler.
        idfa->ShowRequestPermissionPopup();
        return;
    }
    BehaviourExt::InvokeOnNextFrame(*this, [this] { loadGameScene(); });
}

void StartSetup::loadGameScene() {
    if (_loadStarted) return;
    // Never cleared here, so one StartSetup starts at most one load.
    _loadStarted = true;
    auto operation = GetEngine().LoadSceneAsync("Game");
    _loadObserver = operation->Completed.Subscribe([](const platform::AsyncOperation& op) {
        platform::Log::Info("progress: {}", op.Progress());
        platform::Log::Info("loaded");
    });
}

void SceneLoadTrigger::Start() {
    BehaviourExt::InvokeOnNextFrame(*this, [this] { _signalBus->Fire<SignalSceneReady>(); });
}

}  // namespace Ostrivale::Game::StartLoad

namespace Ostrivale::Game {

void ApplicationEventTranslateToSignals::OnApplicationQuit() {
    if (_signalBus) _signalBus->TryFire<SignalApplicationQuit>();
}

void ApplicationEventTranslateToSignals::OnApplicationPause(bool pauseStatus) {
    if (_signalBus) _signalBus->TryFire(SignalApplicationPause(pauseStatus));
}

}  // namespace Ostrivale::Game
