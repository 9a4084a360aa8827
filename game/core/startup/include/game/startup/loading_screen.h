#pragma once
// The loading screen view and the project service that shows it while a scene loads.
#include "game/settings/common_settings.h"
#include "platform/scene/component.h"
#include "platform/signals/signal_bus.h"

namespace platform {
class Engine;
namespace ui {
class Image;
}
}  // namespace platform

namespace Ostrivale::Game::StartLoad {

class LoadingScreen final : public platform::Component {
public:
    void Awake() override;
    void Show();
    void Hide();
    bool IsShown() const;
    // The view's fill bar; nothing in the game calls it.
    void SetProgressNormalizedValue(float k);

    platform::ui::Image* _filling = nullptr;   // set by the template
};

class LoadingScreenManager {
public:
    LoadingScreenManager(platform::SignalBus& signalBus, const SceneSettings& sceneSettings, platform::Engine& engine);
    LoadingScreen* Screen() const { return _loadingScreen.Get(); }

private:
    void show();
    void hide();

    platform::Weak<LoadingScreen> _loadingScreen;
    platform::Connections _connections;   // for the whole run
};

}  // namespace Ostrivale::Game::StartLoad
