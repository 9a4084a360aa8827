/*
 * Shows or hides a bar through its own object's active flag and passes the fill value on to its
 * image.
 */
#include "game/ui/ui_progress_bar_in_game.h"

#include "platform/runtime/log.h"
#include "platform/scene/scene_object.h"

namespace Ostrivale::Game::UI {

bool UIProgressBarInGame::IsVisible() const { return Object().ActiveSelf(); }

void UIProgressBarInGame::SetVisible(bool visible) { Object().SetActive(visible); }

void UIProgressBarInGame::SetValue(float value) {
    platform::ui::Image* filling = _filling.Get();
    // A missing image is logged with the object's name and the value is dropped, so the caller
    // carries on.
    if (!filling) {
        platform::Log::Error("ERROR#UIProgressBarInGame: {} has no filling image", Name());
        return;
    }
    filling->SetFillAmount(value);
}

}  // namespace Ostrivale::Game::UI
