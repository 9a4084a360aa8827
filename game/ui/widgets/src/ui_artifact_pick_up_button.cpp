/*
 * Turns a tap on the button over an artifact into a pick-up request on the signal bus, while
 * Update keeps the canvas on the current camera. SetTemplateParts must come before Initialize,
 * which subscribes to the stored button, and Inject before the first tap, which uses the bus.
 */
#include "game/ui/ui_artifact_pick_up_button.h"

#include "game/signals/scene_signals.h"
#include "game/ui/world_canvas_camera.h"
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
    // Drops the earlier subscription, so initializing again for another artifact does not make one
    // tap fire twice.
    _connections.Clear();
    if (auto* button = _button.Get()) _connections += button->OnClick.Subscribe([this] { onClick(); });
}

void UIArtifactPickUpButton::Update(float) { FollowCurrentCamera(_canvas.Get(), _cameraGetter); }

void UIArtifactPickUpButton::onClick() {
    // The reference is weak and checked at tap time: if the artifact's controller is gone, no
    // request is sent.
    if (_controller) _signalBus->Fire(Signals::SignalRequestToPickUpArtifact(_controller));
}

}  // namespace Ostrivale::Game::UI
