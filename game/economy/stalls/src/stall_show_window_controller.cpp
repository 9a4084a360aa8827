/*
 * Passes each OnHeroInZone event on as a request for the configured window; without a Stall on the
 * same object it stays idle.
 */
#include "game/stalls/stall_show_window_controller.h"

#include "game/signals/project_signals.h"
#include "game/stalls/stall.h"
#include "platform/scene/scene_object.h"

namespace Ostrivale::Game {

void StallShowWindowController::Initailize(platform::SignalBus& signalBus) {
    _signalBus = &signalBus;
    if (Stall* stall = GetComponent<Stall>())
        _connections += stall->OnHeroInZone.Subscribe([this] { _signalBus->Fire(UI::SignalRequestToShowWindow(_windowId)); });
}

}  // namespace Ostrivale::Game
