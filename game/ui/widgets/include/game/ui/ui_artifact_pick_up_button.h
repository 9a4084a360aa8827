#pragma once
// The world-space button over a dug-out artifact. It is hit-tested through the current
// camera, taken as soon as there is one, and a tap asks for the artifact to be picked up.
#include "game/services/camera_controller.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"
#include "platform/signals/connection.h"
#include "platform/signals/signal_bus.h"
#include "wexmoorly/ui/ov_custom_button.h"

namespace platform::ui {
class Canvas;
}

namespace Ostrivale::Game {
class ArtifactPickUpController;
}

namespace Ostrivale::Game::UI {

class UIArtifactPickUpButton final : public platform::Component {
public:
    // Template parts: the world-space canvas and the button on it.
    void SetTemplateParts(platform::ui::Canvas* canvas, Wexmoorly::UI::OVCustomButton* button);
    void Inject(platform::SignalBus& signalBus, Other::ICurrentCameraGetter* cameraGetter);
    // The artifact this button picks up.
    void Initialize(platform::Weak<ArtifactPickUpController> controller);
    void Update(float dt) override;

    void Show() { Object().SetActive(true); }
    void Hide() { Object().SetActive(false); }
    bool IsShown() const { return Object().ActiveSelf(); }

private:
    void onClick();

    platform::SignalBus* _signalBus = nullptr;
    Other::ICurrentCameraGetter* _cameraGetter = nullptr;
    platform::Weak<platform::ui::Canvas> _canvas;
    platform::Weak<Wexmoorly::UI::OVCustomButton> _button;
    platform::Weak<ArtifactPickUpController> _controller;
    platform::Connections _connections;
};

}  // namespace Ostrivale::Game::UI
