/*
 * Runs a window's show and close steps in order: object toggled, subclass hook, flag, signal; a
 * repeated Show or Close returns at once.
 */
#include "game/ui/window_base.h"

#include "platform/scene/scene_object.h"

namespace Ostrivale::Game::UI {

void WindowBase::Show(const std::any& data) {
    if (_isShown) return;
    Object().SetActive(true);
    doBeforeShowing(data);
    _isShown = true;
    OnShown.Invoke(*this);
}

void WindowBase::Close() {
    if (!_isShown) return;
    Object().SetActive(false);
    doBeforeClosing();
    _isShown = false;
    OnClosed.Invoke(*this);
}

}  // namespace Ostrivale::Game::UI
