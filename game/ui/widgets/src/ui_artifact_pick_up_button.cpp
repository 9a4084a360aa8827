#include "game/ui/ui_artifact_pick_up_button.h"

#include "game/signals/scene_signals.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"

namespace Ostrivale::Game::UI {

void UIArtifactPickUpButton::SetTemplateParts(platform::ui::Canvas* canvas, Wexmoorly::UI::OVCustomButton* button) {
    _canvas = canvas;
    _button = button;
}

void UIArtifactPickUpButton::Inject(platform::SignalBus& signalBus, Other::ICurrentCameraGetter* cameraGetter) {
    _signalBus = &signalBus;
    _cameraGetter = cameraGetter;
}

void UIArtifactPickUpButton::Initialize(platform::Weak<ArtifactPickUpController> controller) {
    _controller = std::move(controller);
    _connections.Clear();
    if (auto* button = _button.Get()) _connections += button->OnClick.Subscribe([this] { onClick(); });
}

void UIArtifactPickUpButton::Update(float) {
    // The camera may come after the button (the hero sets it) or change; follow it.
    platform::ui::Canvas* canvas = _canvas.Get();
    if (!canvas || !_cameraGetter) return;
    if (platform::Camera* camera = _cameraGetter->Current(); camera != canvas->WorldCamera()) canvas->SetWorldCamera(camera);
}

void UIArtifactPickUpButton::onClick() {
    if (_controller) _signalBus->Fire(Signals::SignalRequestToPickUpArtifact(_controller));
}

}  // namespace Ostrivale::Game::UI
