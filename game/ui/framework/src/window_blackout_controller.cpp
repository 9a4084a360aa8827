/*
 * Fades a CanvasGroup in when the window manager shows a window and out when its queue runs empty.
 * Awake subscribes to both signals and starts the group hidden at alpha 0. Both handlers go
 * through one named routine, so a new fade replaces the running one.
 */
#include "game/ui/window_blackout_controller.h"

#include "game/ui/window_manager.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"

namespace Ostrivale::Game::UI {

void WindowBlackoutController::Awake() {
    _windowManager = GetComponent<WindowManager>();
    if (_windowManager) {
        _connections += _windowManager->OnWindowShown().Subscribe([this] { activateBlackout(); });
        _connections += _windowManager->OnLastWindowClosed().Subscribe([this] { deactivateBlackout(); });
    }
    if (platform::ui::CanvasGroup* blackout = _blackout.Get()) {
        blackout->SetAlpha(0.0f);
        blackout->Object().SetActive(false);
    }
}

void WindowBlackoutController::activateBlackout() { restartFade(true); }

void WindowBlackoutController::deactivateBlackout() { restartFade(false); }

void WindowBlackoutController::restartFade(bool fadeIn) {
    // Stopping the old fade first keeps two routines from writing the alpha in the same frame.
    StopRoutine("doUpdateBlackout");
    StartRoutine("doUpdateBlackout", doUpdateBlackout(fadeIn));
}

platform::Routine WindowBlackoutController::doUpdateBlackout(bool fadeIn) {
    platform::ui::CanvasGroup* blackout = _blackout.Get();
    if (!blackout) co_return;
    if (fadeIn) blackout->Object().SetActive(true);
    // Starts from the current alpha, so a fade reversed at 0.4 goes on from 0.4 with no jump.
    const float start = blackout->Alpha();
    const float target = fadeIn ? 1.0f : 0.0f;
    float t = 0.0f;
    blackout->SetAlpha(start);
    while (true) {
        co_await platform::WaitFrame();
        // Looked up again after the wait, since the object may be destroyed between frames.
        blackout = _blackout.Get();
        if (!blackout) co_return;
        t += GetEngine().GetTime().deltaTime;
        if (t < FadeSeconds) {
            blackout->SetAlpha(start + (target - start) * (t / FadeSeconds));
            continue;
        }
        blackout->SetAlpha(target);
        if (!fadeIn) blackout->Object().SetActive(false);
        co_return;
    }
}

}  // namespace Ostrivale::Game::UI
