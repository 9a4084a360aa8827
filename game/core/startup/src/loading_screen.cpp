/*
 * Keeps one loading screen and switches it by signals: SignalSceneBeginLoading shows it,
 * SignalSceneReady hides it. The manager instantiates the screen from a template and checks its
 * handle before each use, so without a screen both signals simply do nothing.
 */
#include "game/startup/loading_screen.h"

#include "game/signals/project_signals.h"
#include "platform/runtime/engine.h"
#include "platform/ui/image.h"

namespace Ostrivale::Game::StartLoad {

void LoadingScreen::Awake() {
    // Only a root object is kept across scene loads; a screen under a parent shares that parent's
    // fate.
    if (!Object().Parent()) GetEngine().DontDestroyOnLoad(Object());
}

void LoadingScreen::Show() { Object().SetActive(true); }
void LoadingScreen::Hide() { Object().SetActive(false); }
bool LoadingScreen::IsShown() const { return Object().ActiveSelf(); }

void LoadingScreen::SetProgressNormalizedValue(float k) {
    if (_filling) _filling->SetFillAmount(k);
    platform::Log::Error("k = {}", k);
}

LoadingScreenManager::LoadingScreenManager(platform::SignalBus& signalBus, const SceneSettings& sceneSettings,
                                           platform::Engine& engine) {
    if (platform::SceneObject* instance = engine.Instantiate(sceneSettings.LoadingScreenTemplate.Name))
        _loadingScreen = instance->GetComponent<LoadingScreen>();
    if (!_loadingScreen)
        platform::Log::Error("ERROR#LoadingScreen: template \"{}\" has no LoadingScreen", sceneSettings.LoadingScreenTemplate.Name);
    // Hidden before subscribing, so the screen stays out of sight until a load is announced.
    hide();
    _connections += signalBus.Subscribe<SignalSceneBeginLoading>([this] { show(); });
    _connections += signalBus.Subscribe<SignalSceneReady>([this] { hide(); });
}

void LoadingScreenManager::show() {
    if (auto* screen = _loadingScreen.Get()) screen->Show();
}

void LoadingScreenManager::hide() {
    if (auto* screen = _loadingScreen.Get()) screen->Hide();
}

}  // namespace Ostrivale::Game::StartLoad
