#pragma once
// The question at the island's finish point: go on to the next island, or stay.
#include "game/ui/window_base.h"
#include "platform/scene/weak.h"
#include "platform/signals/signal_bus.h"
#include "wexmoorly/ui/ov_custom_button.h"

namespace Ostrivale::Game::UI {

class UiWindowNextIslandQuestion final : public WindowBase {
public:
    struct Data {
        platform::SignalBus* SignalBus = nullptr;
    };

    // Designer data.
    platform::Weak<Wexmoorly::UI::OVCustomButton> _yesButton;
    platform::Weak<Wexmoorly::UI::OVCustomButton> _noButton;

protected:
    void doBeforeShowing(const std::any& data) override;
};

}  // namespace Ostrivale::Game::UI
