#pragma once
// The upgrade stall's behaviour: every entry into the open stall's zone asks for its
// window (the window manager queues what it is asked for). Leaving does nothing.
#include "game/signals/ui_ids.h"
#include "platform/scene/component.h"
#include "platform/signals/connection.h"
#include "platform/signals/signal_bus.h"

namespace Ostrivale::Game {

class StallShowWindowController final : public platform::Component {
public:
    void SetWindowId(UI::WindowId windowId) { _windowId = windowId; }
    void Initailize(platform::SignalBus& signalBus);

private:
    UI::WindowId _windowId = UI::WindowId::InventoryUpgrade;
    platform::SignalBus* _signalBus = nullptr;
    platform::Connections _connections;
};

}  // namespace Ostrivale::Game
